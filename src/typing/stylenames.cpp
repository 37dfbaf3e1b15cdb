/*
 * Gathers the class names that a page's CSS uses, in steps the caller joins. StylesOf scans the
 * page's bytes from one "<" to the next and yields the text of style elements and the hrefs of
 * stylesheet links. LocalSheet turns such an href into a file path, or an empty string, and
 * SheetNames::classesOf reads the file at a path. Both kinds of CSS text end in ClassesOf, a
 * single pass that keeps no syntax tree. What lasts between calls is the table in SheetNames,
 * which spares an unchanged file a second read.
 */
#include "typing/stylenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cstring>

namespace stylenames {
namespace {

bool IsIdentifierStart(QChar c)
{
    // The 0x80 test also lets through each half of a surrogate pair, so a character that takes two
    // QChars does not cut a name short.
    return c.isLetter() || c == QLatin1Char('_') || c.unicode() >= 0x80;
}

bool IsIdentifierCharacter(QChar c)
{
    return IsIdentifierStart(c) || c.isDigit() || c == QLatin1Char('-');
}

// The classes a selector list names: a "." and an identifier, outside the strings of
// attribute selectors.
void AddClassesOfSelector(QStringView selector, QSet<QString> &seen, QStringList &classes)
{
    for (qsizetype i = 0; i + 1 < selector.size(); ++i) {
        if (selector.at(i) != QLatin1Char('.'))
            continue;
        qsizetype start = i + 1;
        qsizetype end = start;
        // One leading hyphen may come before the first letter, as in ".-note". In "12.5%" the
        // digit after the dot cannot start a name, so nothing is taken.
        if (end < selector.size() && selector.at(end) == QLatin1Char('-'))
            ++end;
        if (end >= selector.size() || !IsIdentifierStart(selector.at(end)))
            continue;
        while (end < selector.size() && IsIdentifierCharacter(selector.at(end)))
            ++end;
        const QString name = selector.mid(start, end - start).toString();
        if (!seen.contains(name)) {
            seen.insert(name);
            classes << name;
        }
        // The loop's own step then lands on end, so in ".a.b" the second dot is seen.
        i = end - 1;
    }
}

} // namespace

QStringList ClassesOf(QStringView sheet)
{
    // The text since the last "{", "}" or ";", strings and comments left out: when a "{"
    // follows it, it is a rule's selectors or an at-rule's prelude.
    QString prelude;
    QSet<QString> seen;
    QStringList classes;
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const QChar c = sheet.at(i);
        if (c == QLatin1Char('/') && i + 1 < sheet.size() && sheet.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sheet.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                break;
            i = end + 1;
            prelude += QLatin1Char(' ');
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            qsizetype end = i + 1;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string. A bare line break does, which limits an unclosed quote to its own line.
            while (end < sheet.size() && sheet.at(end) != c && sheet.at(end) != QLatin1Char('\n'))
                end += sheet.at(end) == QLatin1Char('\\') ? 2 : 1;
            i = end;
            // With the contents gone, a[href="x.png"] cannot pass "png" off as a class.
            prelude += QLatin1String("\"\"");
        } else if (c == QLatin1Char('{')) {
            // An at-rule's prelude ("@media (min-width: 40em)") has no selectors; the rules in
            // its block have theirs.
            const QStringView selectors = QStringView(prelude).trimmed();
            if (!selectors.startsWith(QLatin1Char('@')))
                AddClassesOfSelector(selectors, seen, classes);
            prelude.clear();
        } else if (c == QLatin1Char('}') || c == QLatin1Char(';')) {
            // Dropping finished declarations lets nested rules work: in ".a { color: red; .b {"
            // the second brace sees only ".b".
            prelude.clear();
        } else {
            prelude += c;
        }
    }
    return classes;
}

namespace {

// Whether the tag at lt in page has the name name (lower case), whatever its case.
bool TagNamed(QByteArrayView page, qsizetype lt, QByteArrayView name)
{
    const qsizetype end = lt + 1 + name.size();
    if (end >= page.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char c = page.at(lt + 1 + i);
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
        if (c != name.at(i))
            return false;
    }
    // The name must end here, or "<styles>" would pass for "style".
    const char after = page.at(end);
    return after == '>' || after == '/' || after == ' ' || after == '\t' || after == '\n'
           || after == '\r' || after == '\f';
}

// Where the next "<" at or after from is, or -1.
qsizetype NextTag(QByteArrayView page, qsizetype from)
{
    // Reached for an empty page, or when the last "<" was the final byte.
    if (from >= page.size())
        return -1;
    const void *found = std::memchr(page.data() + from, '<', std::size_t(page.size() - from));
    return found ? static_cast<const char *>(found) - page.data() : -1;
}

} // namespace

PageStyles StylesOf(QByteArrayView page)
{
    PageStyles styles;
    static const QRegularExpression attribute(
        QStringLiteral("([A-Za-z-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
    for (qsizetype lt = NextTag(page, 0); lt >= 0; lt = NextTag(page, lt + 1)) {
        const bool style = TagNamed(page, lt, "style");
        if (!style && !TagNamed(page, lt, "link"))
            continue;
        const qsizetype gt = page.indexOf('>', lt);
        if (gt < 0)
            break;
        if (style) {
            // Its text, up to its end tag.
            qsizetype end = NextTag(page, gt);
            // The slice starts at the "/", which stands where TagNamed expects "<", so the name is
            // compared from the byte after it. Any other "<" in the text is passed over.
            while (end >= 0
                   && !(end + 1 < page.size() && page.at(end + 1) == '/'
                        && TagNamed(page.sliced(end + 1), 0, "style")))
                end = NextTag(page, end + 1);
            if (end < 0)
                break;
            // For "<style>p{}</style>" gt is 6 and end is 10, so three bytes are taken from 7.
            styles.written += QString::fromUtf8(page.sliced(gt + 1, end - gt - 1));
            styles.written += QLatin1Char('\n');
            lt = end;
            continue;
        }
        const QString tag = QString::fromUtf8(page.sliced(lt, gt - lt));
        QString rel;
        QString href;
        for (auto each = attribute.globalMatch(tag); each.hasNext();) {
            const QRegularExpressionMatch match = each.next();
            // At most one of the three alternatives matched (double quotes, single quotes, none);
            // the others are empty, so joining them gives the value.
            const QString value = match.captured(2) + match.captured(3) + match.captured(4);
            if (match.captured(1).compare(QLatin1String("rel"), Qt::CaseInsensitive) == 0)
                rel = value;
            else if (match.captured(1).compare(QLatin1String("href"), Qt::CaseInsensitive) == 0)
                href = value;
        }
        // rel is a list of words, so "alternate stylesheet" counts too.
        const QStringList kinds = rel.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (kinds.contains(QLatin1String("stylesheet")) && !href.isEmpty())
            styles.linked << href;
        lt = gt;
    }
    return styles;
}

QString LocalSheet(const QString &pagePath, const QString &href)
{
    if (pagePath.isEmpty())
        return QString();
    const QUrl url(href.trimmed());
    if (!url.isValid() || url.isEmpty())
        return QString();
    if (url.scheme() == QLatin1String("file"))
        return url.toLocalFile();
    // "https:", "//host/...", and "/..." (from a site's root, which the page does not say)
    if (!url.scheme().isEmpty() || !url.host().isEmpty() || url.path().startsWith(QLatin1Char('/')))
        return QString();
    // An href such as "?v=2" has no path and would otherwise name the page's own folder.
    if (url.path().isEmpty())
        return QString();
    // path() leaves out query and fragment: "../css/main.css?v=2" on /site/a/index.html gives
    // /site/css/main.css.
    return QDir::cleanPath(QFileInfo(pagePath).absoluteDir().filePath(url.path()));
}

QStringList SheetNames::classesOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargest) {
        m_read.remove(path);
        return {};
    }
    // A new entry has size -1, which no file has, so the first request for a path always reads it.
    Read &read = m_read[path];
    if (read.size == info.size() && read.modified == info.lastModified())
        return read.classes;
    QFile file(path);
    // Time and size are those taken before reading, so a later write shows as a difference on the
    // next call. If the file does not open, the empty list stands until either changes.
    read = Read{info.lastModified(), info.size(), {}};
    if (file.open(QIODevice::ReadOnly))
        read.classes = ClassesOf(QString::fromUtf8(file.read(kLargest)));
    return read.classes;
}

} // namespace stylenames
