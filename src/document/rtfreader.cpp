/*
 * Turns RTF bytes into plain text with format runs and paragraphs in one forward pass. The main
 * loop sends braces to the group stack, backslashes to the control word parser and other bytes
 * through the code page to text(), which adds a character to the document, to a font name or to
 * nothing, as the current group's destination says. Formatting words change that group's state,
 * which an opening brace saves and its closing brace restores. Fonts, colours and the code page
 * belong to the whole document and must be read before the text that uses them.
 */
#include "document/rtfreader.h"

#include "document/cp1252.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

namespace rtf {

namespace {

// Bounds that damaged source cannot push past.
constexpr int kDeepest = 512;      // groups deeper are read as part of the one above
constexpr int kLongestWord = 32;   // letters of a control word
constexpr int kMostDigits = 10;    // of a control word's number
constexpr int kMostEntries = 4096; // fonts, colours
constexpr int kMostFontName = 256; // characters
constexpr double kLargestPoints = 1638;

enum class Destination { Text, FontTable, ColourTable, Skip };

// What a brace saves and restores. An inner group starts with a copy of the outer one's state, so
// a destination such as Skip reaches down into the groups inside it.
struct State {
    TextFormat format;
    Alignment alignment = Alignment::Left;
    Destination destination = Destination::Text;
    int skipCount = 1; // characters that stand in for each \u character
};

// Destinations whose content is not text.
bool SkippedDestination(QByteArrayView word)
{
    // These words can open a group without \* before it, so they have to be listed or their
    // content would show as text. A field's instructions (fldinst) are listed but its result is
    // not, so the result is read.
    static const char *const kSkipped[] = {"annotation",
                                           "atnid",
                                           "author",
                                           "bkmkend",
                                           "bkmkstart",
                                           "buptim",
                                           "comment",
                                           "creatim",
                                           "datastore",
                                           "doccomm",
                                           "fldinst",
                                           "footer",
                                           "footerf",
                                           "footerl",
                                           "footerr",
                                           "footnote",
                                           "ftncn",
                                           "ftnsep",
                                           "ftnsepc",
                                           "header",
                                           "headerf",
                                           "headerl",
                                           "headerr",
                                           "info",
                                           "keywords",
                                           "listtable",
                                           "listoverridetable",
                                           "object",
                                           "operator",
                                           "pict",
                                           "printim",
                                           "private",
                                           "revtbl",
                                           "revtim",
                                           "rxe",
                                           "stylesheet",
                                           "subject",
                                           "tc",
                                           "title",
                                           "txe",
                                           "xe",
                                           "themedata",
                                           "colorschememapping",
                                           "latentstyles",
                                           "rsidtbl",
                                           "generator",
                                           "xmlnstbl",
                                           "pgdsctbl",
                                           "filetbl",
                                           "mmathPr",
                                           "shpinst",
                                           "nonshppict"};
    return std::any_of(std::begin(kSkipped), std::end(kSkipped),
                       [word](const char *skipped) { return word == QByteArrayView(skipped); });
}

// The control words that stand for one character.
QChar SymbolOf(QByteArrayView word)
{
    static const std::pair<const char *, char16_t> kSymbols[] = {
        {"line", u'\n'},       {"tab", u'\t'},     {"emdash", 0x2014}, {"endash", 0x2013},
        {"bullet", 0x2022},    {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C},
        {"rdblquote", 0x201D}, {"emspace", u' '},  {"enspace", u' '},  {"qmspace", u' '}};
    for (const auto &[name, c] : kSymbols)
        if (word == QByteArrayView(name))
            return QChar(c);
    return QChar();
}

class Reader
{
public:
    // Keeps only a view, so the bytes must outlive the reader. One paragraph is there from the
    // start, which lets paragraph() and finish() take back() without a check.
    explicit Reader(QByteArrayView in)
        : m_in(in)
    {
        m_document.paragraphs.push_back({});
    }

    Document read()
    {
        while (m_at < m_in.size()) {
            const char c = m_in[m_at++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break;
            case '\t':
                text(QChar(u'\t'));
                break;
            default:
                byte(static_cast<unsigned char>(c));
                break;
            }
        }
        finish();
        return std::move(m_document);
    }

private:
    void openGroup()
    {
        m_skipping = 0;
        // Past the limit groups are only counted, so closeGroup() can pair their closing braces
        // with them and not pop a state that belongs to a group further up.
        if (m_stack.size() >= std::size_t(kDeepest)) {
            ++m_tooDeep;
            return;
        }
        m_stack.push_back(m_state);
    }

    void closeGroup()
    {
        m_skipping = 0;
        if (m_tooDeep > 0) {
            --m_tooDeep;
            return;
        }
        if (m_stack.empty())
            return; // a brace too many: nothing to close
        // This looks at the state before it is restored, so a font entry without a semicolon is
        // stored when its group closes, while a skipped group inside an entry leaves the name
        // gathered so far alone.
        if (m_state.destination == Destination::FontTable)
            endFont();
        m_state = m_stack.back();
        m_stack.pop_back();
    }

    // A control word or symbol after its backslash.
    void control()
    {
        if (m_at >= m_in.size())
            return;
        const char c = m_in[m_at];
        if (!isLetter(c)) {
            ++m_at;
            symbol(c);
            return;
        }
        const qsizetype start = m_at;
        while (m_at < m_in.size() && isLetter(m_in[m_at]))
            ++m_at;
        const QByteArrayView word = m_in.sliced(start,
                                                std::min<qsizetype>(m_at - start, kLongestWord));
        std::optional<int> number;
        bool negative = false;
        if (m_at < m_in.size() && m_in[m_at] == '-' && m_at + 1 < m_in.size()
            && isDigit(m_in[m_at + 1])) {
            negative = true;
            ++m_at;
        }
        if (m_at < m_in.size() && isDigit(m_in[m_at])) {
            qint64 value = 0;
            int digits = 0;
            while (m_at < m_in.size() && isDigit(m_in[m_at])) {
                // Further digits are consumed but not counted in, so value cannot overflow.
                if (digits++ < kMostDigits)
                    value = value * 10 + (m_in[m_at] - '0');
                ++m_at;
            }
            value = std::min<qint64>(value, INT_MAX);
            number = int(negative ? -value : value);
        }
        // One space ends the word and is part of it; a second one is text. \fs24 and a space give
        // the word fs, the number 24 and no character.
        if (m_at < m_in.size() && m_in[m_at] == ' ')
            ++m_at;
        // Binary data can hold braces and backslashes, so it is jumped over before the main loop
        // could take them for RTF.
        word == QByteArrayView("bin") ? skipBinary(number.value_or(0)) : controlWord(word, number);
    }

    void symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            byte(static_cast<unsigned char>(c));
            return;
        case '~':
            text(QChar(0x00A0));
            return;
        case '_':
            text(QChar(0x2011));
            return;
        case '*':
            m_state.destination = Destination::Skip;
            return;
        // \'e9 gives 14 * 16 + 9 = 233, which is then decoded in the code page. The escaped flag
        // keeps \'3b, a semicolon, from ending a font or colour entry.
        case '\'': {
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_at < m_in.size() && hexValue(m_in[m_at]) >= 0)
                value = value * 16 + hexValue(m_in[m_at++]), ++digits;
            if (digits > 0)
                byte(static_cast<unsigned char>(value), true);
            return;
        }
        // A backslash before a line break means \par. With CR LF the CR makes the paragraph and
        // the main loop drops the LF.
        case '\r':
        case '\n':
            paragraph();
            return;
        default:
            return; // \- (an optional hyphen) and symbols we do not know
        }
    }

    void controlWord(QByteArrayView word, std::optional<int> number)
    {
        const int n = number.value_or(1);
        // A switch without a number is on and with 0 it is off: \b starts bold, \b0 ends it.
        const bool on = !number || *number != 0;
        TextFormat &format = m_state.format;
        if (word == "fonttbl")
            m_state.destination = Destination::FontTable;
        else if (word == "colortbl")
            m_state.destination = Destination::ColourTable;
        else if (SkippedDestination(word))
            m_state.destination = Destination::Skip;
        else if (m_state.destination == Destination::FontTable) {
            if (word == "f") {
                // Stores the entry before, in case no semicolon ended it, since the name gathered
                // next belongs to the new number.
                endFont();
                m_fontNumber = n;
            }
        } else if (m_state.destination == Destination::ColourTable) {
            if (word == "red")
                m_red = std::clamp(n, 0, 255), m_colourSet = true;
            else if (word == "green")
                m_green = std::clamp(n, 0, 255), m_colourSet = true;
            else if (word == "blue")
                m_blue = std::clamp(n, 0, 255), m_colourSet = true;
        } else if (word == "par" || word == "sect")
            paragraph();
        else if (const QChar c = SymbolOf(word); !c.isNull())
            text(c);
        else if (word == "u") {
            // A character in UTF-16, then as many stand-ins for readers that do not know \u.
            text(QChar(char16_t(number.value_or(0) < 0 ? number.value_or(0) + 65536
                                                       : number.value_or(0))));
            m_skipping = m_state.skipCount;
        } else if (word == "uc")
            m_state.skipCount = std::clamp(n, 0, 16);
        else if (word == "ansicpg")
            setCodePage(n);
        else if (word == "b")
            format.bold = on;
        else if (word == "i")
            format.italic = on;
        else if (word == "ulnone")
            format.underline = false;
        else if (word.startsWith("ul") && word.size() <= 6)
            format.underline = on;
        else if (word == "strike" || word == "striked")
            format.strike = on;
        else if (word == "f")
            format.font = m_fonts.count(n) ? m_fonts[n] : QString();
        else if (word == "fs")
            format.points = n > 0 ? std::min(n / 2.0, kLargestPoints) : 0;
        else if (word == "cf") {
            // Number 0 and empty entries mean no colour of their own. With the table
            // ;\red255\green0\blue0; the first semicolon makes the empty entry 0 and the second
            // the red entry 1, so \cf1 gives red.
            format.coloured = n > 0 && n < int(m_colours.size()) && m_colours[std::size_t(n)];
            format.colour = format.coloured ? *m_colours[std::size_t(n)] : 0;
        } else if (word == "plain")
            format = TextFormat();
        else if (word == "pard")
            m_state.alignment = Alignment::Left;
        else if (word == "ql")
            m_state.alignment = Alignment::Left;
        else if (word == "qc")
            m_state.alignment = Alignment::Centre;
        else if (word == "qr")
            m_state.alignment = Alignment::Right;
        else if (word == "qj")
            m_state.alignment = Alignment::Justified;
    }

    // A byte of text in the document's code page (from \'hh when escaped).
    void byte(unsigned char b, bool escaped = false)
    {
        if (m_skipping > 0) {
            --m_skipping;
            return;
        }
        if (!escaped && b == ';') {
            if (m_state.destination == Destination::FontTable) {
                endFont();
                return;
            }
            if (m_state.destination == Destination::ColourTable) {
                // An entry that names no colour is stored as empty rather than left out, because
                // \cf counts entries by position. m_colourSet tells it from black, whose parts are
                // zero too.
                if (m_colours.size() < std::size_t(kMostEntries))
                    m_colours.push_back(m_colourSet
                                            ? std::optional<QRgb>(qRgb(m_red, m_green, m_blue))
                                            : std::nullopt);
                m_red = m_green = m_blue = 0;
                m_colourSet = false;
                return;
            }
        }
        if (b < 0x20 && b != '\t')
            return; // control bytes are no text

        text(decode(b));
    }

    QChar decode(unsigned char b)
    {
        if (b < 0x80)
            return QChar(b);
        if (m_decoder) {
            const char one = char(b);
            const QString decoded = m_decoder->decode(QByteArrayView(&one, 1));
            if (decoded.size() == 1)
                return decoded.front();
        }
        return Cp1252Char(b);
    }

    void setCodePage(int page)
    {
        // Without a decoder decode() reads Windows-1252, which serves that page itself, numbers
        // that are no page and pages the decoder does not know.
        m_decoder.reset();
        if (page == 1252 || page <= 0)
            return;
        auto decoder = std::make_unique<QStringDecoder>(
            QByteArray("windows-" + QByteArray::number(page)).constData(),
            QStringDecoder::Flag::Stateless);
        if (decoder->isValid())
            m_decoder = std::move(decoder);
    }

    void text(QChar c)
    {
        switch (m_state.destination) {
        case Destination::FontTable:
            if (m_fontName.size() < kMostFontName)
                m_fontName += c;
            return;
        case Destination::ColourTable:
        case Destination::Skip:
            return;
        case Destination::Text:
            break;
        }
        const int at = int(m_document.text.size());
        m_document.text += c;
        const TextFormat &format = m_state.format;
        if (format == TextFormat())
            return;
        std::vector<FormattedRun> &runs = m_document.runs;
        // A run grows only when it ends right where this character stands and has the same format.
        // Bold ab, plain c and bold d give runs at 0 and 3, of lengths 2 and 1; plain text gets
        // none.
        if (!runs.empty() && runs.back().start + runs.back().length == at
            && runs.back().format == format)
            ++runs.back().length;
        else
            runs.push_back({at, 1, format});
    }

    void paragraph()
    {
        if (m_state.destination != Destination::Text)
            return;
        // The alignment is taken when the paragraph ends, because \qc may come anywhere before its
        // \par. It stays in m_state for the next paragraph until a word such as \pard or the end
        // of the group changes it.
        m_document.paragraphs.back().alignment = m_state.alignment;
        text(QChar(u'\n'));
        m_document.paragraphs.push_back({int(m_document.text.size()), Alignment::Left});
    }

    void endFont()
    {
        const QString name = m_fontName.trimmed();
        // Entries without a number or a name are dropped, so this can be called at each place
        // where an entry may end. A number given twice takes the later name while the table has
        // room.
        if (m_fontNumber >= 0 && !name.isEmpty() && m_fonts.size() < std::size_t(kMostEntries))
            m_fonts[m_fontNumber] = name;
        m_fontName.clear();
        m_fontNumber = -1;
    }

    void skipBinary(int count)
    {
        // The count comes from the source: a negative one skips nothing and one past the end stops
        // at the end.
        m_at = std::min<qsizetype>(m_in.size(), m_at + std::max(count, 0));
    }

    void finish()
    {
        m_document.paragraphs.back().alignment = m_state.alignment;
        // A surrogate left without its other half becomes the replacement character.
        QString &text = m_document.text;
        // A pair is stepped over whole, or its second half would be taken for a stray. Each
        // replacement is one unit for one, so the offsets in runs and paragraphs stay right.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (c.isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    QByteArrayView m_in;
    qsizetype m_at = 0;
    State m_state;
    std::vector<State> m_stack;
    int m_tooDeep = 0;  // groups opened past kDeepest and not closed
    int m_skipping = 0; // stand-ins still to skip after a \u character
    std::map<int, QString> m_fonts;
    int m_fontNumber = -1;
    QString m_fontName;
    std::vector<std::optional<QRgb>> m_colours; // the colour table; empty entries are "auto"
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourSet = false;
    std::unique_ptr<QStringDecoder> m_decoder; // the code page, when not Windows-1252
    Document m_document;
};

} // namespace

bool IsRichText(QByteArrayView bytes)
{
    return bytes.startsWith("{\\rtf");
}

// Does not ask for the signature that IsRichText() looks for. Empty input gives an empty text with
// one paragraph.
Document Read(QByteArrayView bytes)
{
    return Reader(bytes).read();
}

} // namespace rtf
