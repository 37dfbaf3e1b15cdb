/*
 * Turns the bytes of a settings file into sections of key and value pairs, and back again. Parsing
 * decodes the whole text first, then walks it line by line with a pointer to the section that is
 * open; serializing writes the same lists out in their order. The two directions must mirror each
 * other: what escape() puts behind a backslash, trimUnescaped(), findSeparator() and unescape()
 * have to respect, or a name or value changes on its way through the file. Comments and blank
 * lines are not held in memory, so they do not come back out.
 */
#include "settings/inifile.h"

#include <QStringDecoder>

namespace {

// Backslash, line breaks and the characters that would end a name are written escaped; so are
// blanks at either end of a key, which reading would trim, and a ";" or "#" that begins one,
// which would make its line a comment.
QString escape(const QString &text, QLatin1String special, bool key = false)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool end = i == 0 || i + 1 == text.size();
        // A line break at the end of a key is a space too, yet it must fall through to the
        // branches below: a backslash in front of a real line break would still split the line in
        // two.
        if (key
            && ((end && c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
                || (i == 0 && (c == QLatin1Char(';') || c == QLatin1Char('#')))))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (special.contains(c))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out;
}

// Undoes escape(). A backslash before anything but n or r yields just that character, so "\="
// gives "=", while "\\n" gives a backslash and an n.
QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A lone backslash at the very end has nothing to escape and is kept as it stands.
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text[++i];
        out += next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
               : next == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
                                          : next;
    }
    return out;
}

// Without the blanks at either end, but for one a backslash escapes.
QStringView trimUnescaped(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    qsizetype end = start;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size())
            end = ++i + 1;
        else if (!text[i].isSpace())
            end = i + 1;
    }
    return text.sliced(start, end - start);
}

// The first '=' that no backslash escapes.
qsizetype findSeparator(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        // The character behind a backslash is passed over: in "a\=b=c" the '=' at 2 is ignored and
        // 4 is returned.
        if (line[i] == QLatin1Char('\\'))
            ++i;
        else if (line[i] == QLatin1Char('='))
            return i;
    }
    return -1;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<IniData> IniData::parse(const QByteArray &bytes, int *skipped)
{
    if (skipped)
        *skipped = 0;
    // A zero byte is valid UTF-8, so the decoder would let it pass; here it marks the file as
    // binary.
    if (bytes.contains('\0'))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;

    IniData data;
    // Points into data.m_sections. Appending can move the elements of the list, so the append
    // below sets it afresh. It is null until the first section line.
    Section *current = nullptr;
    const QList<QStringView> lines = QStringView(text).split(QLatin1Char('\n'));
    for (QStringView line : lines) {
        // Takes the \r of a CRLF line end. A value that really ends in \r survives, as serialize()
        // writes it as a backslash and an r.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))
            || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString name = unescape(trimmed.sliced(1, trimmed.size() - 2));
            // A section that turns up again is continued, so the parsed list holds no two names
            // that differ only in case.
            auto it = std::find_if(data.m_sections.begin(), data.m_sections.end(),
                                   [&](const Section &s) { return sameName(s.name, name); });
            if (it == data.m_sections.end()) {
                data.m_sections.append(Section{name, {}});
                current = &data.m_sections.last();
            } else {
                current = &*it;
            }
            continue;
        }
        const qsizetype eq = findSeparator(line);
        if (eq < 0 || !current) {
            if (skipped)
                ++*skipped;
            continue;
        }
        // Values keep their blanks: " on " is not "ON".
        const QString key = unescape(trimUnescaped(line.first(eq)));
        const QString value = unescape(line.sliced(eq + 1));
        auto it = std::find_if(current->entries.begin(), current->entries.end(),
                               [&](const Entry &e) { return sameName(e.key, key); });
        // A repeated key keeps its first place and spelling but takes the last value: "a=1" and
        // then "A=2" leave one entry, a with 2.
        if (it == current->entries.end())
            current->entries.append(Entry{key, value});
        else
            it->value = value;
    }
    return data;
}

QByteArray IniData::serialize() const
{
    QString out;
    for (const Section &section : m_sections) {
        if (!out.isEmpty())
            out += QLatin1Char('\n');
        out += QLatin1Char('[') + escape(section.name, QLatin1String("[]")) + QLatin1String("]\n");
        for (const Entry &entry : section.entries) {
            // Brackets are escaped in keys because a line such as "[x=y]" would be read as a
            // section. An '=' in a value needs no escape, since reading splits at the first one:
            // "a=b=c" is key a with value "b=c".
            out += escape(entry.key, QLatin1String("=[]"), true) + QLatin1Char('=')
                   + escape(entry.value, QLatin1String()) + QLatin1Char('\n');
        }
    }
    return out.toUtf8();
}

std::optional<QString> IniData::value(const QString &section, const QString &key) const
{
    for (const Section &s : m_sections) {
        if (!sameName(s.name, section))
            continue;
        for (const Entry &e : s.entries) {
            if (sameName(e.key, key))
                return e.value;
        }
    }
    return std::nullopt;
}

bool IniData::setValue(const QString &section, const QString &key, const QString &value)
{
    auto sit = std::find_if(m_sections.begin(), m_sections.end(),
                            [&](const Section &s) { return sameName(s.name, section); });
    if (sit == m_sections.end()) {
        m_sections.append(Section{section, {Entry{key, value}}});
        return true;
    }
    auto eit = std::find_if(sit->entries.begin(), sit->entries.end(),
                            [&](const Entry &e) { return sameName(e.key, key); });
    if (eit == sit->entries.end()) {
        sit->entries.append(Entry{key, value});
        return true;
    }
    // Values are compared exactly, unlike names, so going from "on" to "ON" is a change.
    if (eit->value == value)
        return false;
    eit->value = value;
    return true;
}
