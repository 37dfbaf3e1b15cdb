#include "editor/scintillaview.h"

#include "editor/foldlevels.h"

#include "editor/utf8.h"

#include "editor/htmlstyler.h"
#include "editor/linebreaks.h"
#include "editor/mimetext.h"
#include "editor/problemmarks.h"
#include "editor/queuedonce.h"
#include "editor/textkeys.h"
#include "editor/textstore.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <string_view>
#include <vector>

namespace {

constexpr int kUtf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
constexpr int kUtf32Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32;

// The styles a document read from rich-text source has for its formats (see htmlstyler.h), and
// the indicator that strikes text through.
constexpr int kFirstFormatStyle = htmlstyle::kFirstFormat;
constexpr int kLastFormatStyle = htmlstyle::kFirstFormat + htmlstyle::kFormatCount - 1;
constexpr int kStrikeIndicator = 8;
// The indicator that marks problems, and the sign in the margin of their lines.
constexpr int kProblemIndicator = 9;
constexpr int kProblemMarker = 2;
constexpr int kProblemMargin = 1;
// The margin of fold signs, on the right of the others.
constexpr int kFoldMargin = 2;
constexpr int kPairIndicator = 10;

// How far around the caret input methods see the text of a long line, in bytes.
constexpr long kAroundCaret = 4096;
// How much text goes into the view at a time while loading.
constexpr qsizetype kLoadPiece = qsizetype(1) << 20;
// Room left after a text loaded, for what is typed and pasted into it. Scintilla makes room
// by copying the whole text (and its styles) into a buffer a sixth larger: without this the
// first key in a text of 200 MB would copy 400 MB and keep 130 MB more.
constexpr qsizetype kLeastRoom = qsizetype(64) << 10;
constexpr qsizetype kMostRoom = qsizetype(8) << 20;

} // namespace

ScintillaView::ScintillaView(QWidget *parent)
    : QsciScintillaBase(parent)
{
    setObjectName(QStringLiteral("text1"));
    setAccessibleName(tr("Document text"));
    call(SCI_SETCODEPAGE, SC_CP_UTF8);
    call(SCI_SETEOLMODE, SC_EOL_LF);
    call(SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    // Of the notifications for each change only those before one: QScintilla answers those
    // after one for screen readers, counting from the start of the document (170 ms a key at
    // 50 MB). Changes are told to screen readers by the update that follows them.
    call(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE);
    // The view colours its text itself (with highlighting off, in one colour): its short runs
    // are what keeps a long line quick to lay out (see styleShown).
    call(SCI_SETLEXER, SCLEX_CONTAINER);
    // Ctrl+A is the window's Save As; the menus have it.
    call(SCI_CLEARCMDKEY, 'A' + (SCMOD_CTRL << 16));
    // Scintilla's own keys that no menu names (a line deleted, cut, copied or moved, the
    // selection duplicated, letter case changed) do nothing, as in the long-line view: a key
    // does what the help says in every document, or nothing.
    for (const int key : {int('L'), int('D'), int('T'), int('U')})
        call(SCI_CLEARCMDKEY, key + (SCMOD_CTRL << 16));
    for (const int key : {int('L'), int('T'), int('U'), int(SCK_BACK), int(SCK_DELETE)})
        call(SCI_CLEARCMDKEY, key + ((SCMOD_CTRL | SCMOD_SHIFT) << 16));
    // Undo and redo are the editor's, whichever view shows the text: Scintilla collects no
    // history, and its keys for them are the editor's (see keyPressEvent).
    call(SCI_SETUNDOCOLLECTION, 0);
    for (const int key : {int('Z'), int('Y')})
        call(SCI_CLEARCMDKEY, key + (SCMOD_CTRL << 16));
    call(SCI_CLEARCMDKEY, 'Z' + ((SCMOD_CTRL | SCMOD_SHIFT) << 16));
    call(SCI_CLEARCMDKEY, SCK_BACK + (SCMOD_ALT << 16));
    call(SCI_CLEARCMDKEY, SCK_BACK + ((SCMOD_ALT | SCMOD_SHIFT) << 16));
    call(SCI_SETSCROLLWIDTHTRACKING, 1);
    call(SCI_SETSCROLLWIDTH, 1);
    call(SCI_SETMARGINWIDTHN, 0, 0);
    call(SCI_SETMARGINWIDTHN, 1, 0);
    call(SCI_SETVSCROLLBAR, 1);
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &ScintillaView::tellAccessibility);
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, [this] { styleShown(); });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (SC_UPDATE_V_SCROLL | SC_UPDATE_H_SCROLL))
            styleShown();
        if (updated & SC_UPDATE_CONTENT) {
            tellInserted();
            if (m_lineNumbers)
                fitLineNumbers();
        }
        if ((updated & SC_UPDATE_SELECTION) && m_client)
            m_client->viewSelectionMoved();
    });
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length) {
                changing(position, type, length);
            });
    applyColours();
}

void ScintillaView::changing(long position, int type, long length)
{
    // Told before each change (the only notifications the view asks for): the one before has
    // been made by now.
    tellInserted();
    if (m_loading)
        return;
    if (m_folding)
        m_refold->start();
    unmarkLines(position, type & SC_MOD_BEFOREDELETE ? length : 0);
    // While an input method's event is handled, what Scintilla collects no undo for is the
    // text being composed.
    const bool tentative = m_composing && call(SCI_GETUNDOCOLLECTION) == 0;
    if (type & SC_MOD_BEFOREINSERT) {
        // What goes in is not told before it is there: it is read once it is, before the next
        // change, or when the events of this one are handled.
        m_inserting = {position, length, tentative};
        // One call waiting is enough, however many changes a command makes.
        QueueOnce(this, m_tellQueued, [this] { tellInserted(); });
    } else if ((type & SC_MOD_BEFOREDELETE) && m_client) {
        m_client->viewReplaced(position, QByteArray(pointer(position, length), length),
                               QByteArray(), tentative);
    }
}

void ScintillaView::tellInserted()
{
    const Inserting inserting = std::exchange(m_inserting, Inserting());
    if (inserting.at < 0 || !m_client)
        return;
    m_client->viewReplaced(inserting.at, QByteArray(),
                           QByteArray(pointer(inserting.at, inserting.length), inserting.length),
                           inserting.tentative);
}

void ScintillaView::load(const QString &text, const std::vector<FormattedRun> *formats)
{
    // By pieces, so that no second copy of the whole text is ever held.
    load(Utf8LengthOf(text), formats, [this, &text] {
        for (qsizetype at = 0; at < text.size();) {
            qsizetype length = std::min(kLoadPiece, text.size() - at);
            // A piece ends between characters, never inside a surrogate pair.
            if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
                --length;
            const QByteArray piece = QStringView(text).mid(at, length).toUtf8();
            callText(SCI_APPENDTEXT, piece.size(), piece.constData());
            at += length;
        }
    });
}

void ScintillaView::load(QByteArrayView utf8)
{
    load(utf8.size(), nullptr, [this, utf8] {
        callText(SCI_APPENDTEXT, utf8.size(), utf8.isEmpty() ? "" : utf8.constData());
    });
}

void ScintillaView::load(qsizetype bytes, const std::vector<FormattedRun> *formats,
                         const std::function<void()> &fill)
{
    tellInserted();
    const bool formatted = formats != nullptr;
    if (m_formatted != formatted) {
        setFormatted(formatted);
        if (!formatted)
            restyle();
    }
    markProblems({}); // a new text has none
    m_pair.clear();
    // Room is made for all of it at once.
    m_loading = true;
    call(SCI_CLEARALL);
    call(SCI_ALLOCATE, long(bytes + std::clamp(bytes / 32, kLeastRoom, kMostRoom)));
    fill();
    m_loading = false;
    if (formatted)
        applyFormats(*formats);
    else
        styleShown();
    call(SCI_GOTOPOS, 0);
    if (m_folding)
        m_refold->start();
}

QByteArray ScintillaView::bytes(qint64 start, qint64 length) const
{
    const qint64 total = byteLength();
    start = std::clamp<qint64>(start, 0, total);
    length = std::clamp<qint64>(length, 0, total - start);
    if (length == 0)
        return QByteArray();
    return QByteArray(pointer(long(start), long(length)), length);
}

const char *ScintillaView::range(qint64 start, qint64 length) const
{
    const qint64 total = byteLength();
    start = std::clamp<qint64>(start, 0, total);
    length = std::clamp<qint64>(length, 0, total - start);
    return pointer(long(start), long(length));
}

qint64 ScintillaView::lineLengthAt(qint64 byte) const
{
    const long line = call(SCI_LINEFROMPOSITION, long(byte));
    return call(SCI_GETLINEENDPOSITION, line) - call(SCI_POSITIONFROMLINE, line);
}

qint64 ScintillaView::lineCount() const
{
    return call(SCI_GETLINECOUNT);
}

qint64 ScintillaView::lineOf(qint64 byte) const
{
    return call(SCI_LINEFROMPOSITION, long(std::clamp<qint64>(byte, 0, byteLength())));
}

qint64 ScintillaView::lineStart(qint64 line) const
{
    if (line >= lineCount())
        return byteLength();
    return call(SCI_POSITIONFROMLINE, long(std::max<qint64>(line, 0)));
}

qint64 ScintillaView::charactersBetween(qint64 start, qint64 end) const
{
    return call(SCI_COUNTCHARACTERS, long(start), long(end));
}

void ScintillaView::setSelection(qint64 anchor, qint64 caret)
{
    call(SCI_SETSEL, long(anchor), long(caret));
}

void ScintillaView::setTextFont(const QFont &font)
{
    const QByteArray family = font.family().toUtf8();
    callText(SCI_STYLESETFONT, STYLE_DEFAULT, family.constData());
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    call(SCI_STYLESETSIZEFRACTIONAL, STYLE_DEFAULT, long(points * int(SC_FONT_SIZE_MULTIPLIER)));
    call(SCI_STYLESETBOLD, STYLE_DEFAULT, long(font.bold()));
    call(SCI_STYLESETITALIC, STYLE_DEFAULT, long(font.italic()));
    call(SCI_STYLECLEARALL);
    setFont(font);
    restyle();
}

const char *ScintillaView::pointer(long start, long length) const
{
    return reinterpret_cast<const char *>(call(SCI_GETRANGEPOINTER, start, length));
}

qint64 ScintillaView::textLength() const
{
    // The index has an entry for the end of the last line too.
    return call(SCI_INDEXPOSITIONFROMLINE, call(SCI_GETLINECOUNT), kUtf16Index);
}

bool ScintillaView::singleBytes(long line) const
{
    return call(SCI_INDEXPOSITIONFROMLINE, line + 1, kUtf16Index)
               - call(SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index)
           == call(SCI_POSITIONFROMLINE, line + 1) - call(SCI_POSITIONFROMLINE, line);
}

qint64 ScintillaView::byteAt(qint64 position) const
{
    if (position <= 0)
        return 0;
    const long line = call(SCI_LINEFROMINDEXPOSITION, long(position), kUtf16Index);
    const long start = call(SCI_POSITIONFROMLINE, line);
    const long end = call(SCI_POSITIONFROMLINE, line + 1);
    const qint64 within = position - call(SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index);
    // A line of single bytes: the count is the offset.
    if (singleBytes(line))
        return start + long(std::min<qint64>(within, end - start));
    return start + long(utf8::ByteAfterUnits(pointer(start, end - start), end - start, within));
}

long ScintillaView::characterStart(long byte) const
{
    // Back over the continuation bytes of a character.
    const long length = byteLength();
    for (int i = 0; i < 3 && byte > 0 && byte < length
                    && (static_cast<unsigned char>(*pointer(byte, 1)) & 0xC0) == 0x80;
         ++i)
        --byte;
    return byte;
}

qint64 ScintillaView::positionAt(long byte) const
{
    byte = std::clamp(byte, 0L, byteLength());
    const long line = call(SCI_LINEFROMPOSITION, byte);
    const long start = call(SCI_POSITIONFROMLINE, line);
    return call(SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index)
           + (singleBytes(line) ? byte - start
                                : utf8::Units(pointer(start, byte - start), byte - start));
}

QString ScintillaView::textBetween(long start, long end) const
{
    if (end <= start)
        return QString();
    return QString::fromUtf8(pointer(start, end - start), end - start);
}

QString ScintillaView::wholeText() const
{
    const long length = byteLength();
    const auto *text = static_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(text, length);
}

void ScintillaView::replace(qint64 start, qint64 end, QByteArrayView utf8)
{
    call(SCI_SETTARGETRANGE, long(start), long(end));
    callText(SCI_REPLACETARGET, utf8.size(), utf8.isEmpty() ? "" : utf8.constData());
    tellInserted();
    // Styled before the caret moves: placing the caret lays its line out, and styling it
    // afterwards would lay out a long line a second time.
    styleShown();
}

namespace {

// How many bytes two texts in UTF-8 have in common at their starts and at their ends, counting
// whole characters only and leaving each end's part to itself.
std::pair<long, long> CommonEnds(QByteArrayView one, QByteArrayView other)
{
    const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    const long shorter = long(std::min(one.size(), other.size()));
    long same = 0;
    while (same < shorter && one[same] == other[same])
        ++same;
    // Back to the start of a character on both sides.
    while (same > 0
           && ((same < one.size() && continues(one[same]))
               || (same < other.size() && continues(other[same]))))
        --same;
    long ahead = 0;
    while (ahead < shorter - same && one[one.size() - 1 - ahead] == other[other.size() - 1 - ahead])
        ++ahead;
    while (ahead > 0
           && (continues(one[one.size() - ahead]) || continues(other[other.size() - ahead])))
        --ahead;
    return {same, ahead};
}

} // namespace

void ScintillaView::replaceRanges(const std::vector<Replacement> &replacements)
{
    // Each replacement is told here, as it is made, not by a notification before each half of
    // it (hundreds of thousands of them in a Replace All).
    tellInserted();
    const long notified = call(SCI_GETMODEVENTMASK);
    call(SCI_SETMODEVENTMASK, 0);
    // From the last to the first: the places of those before stay as they were.
    for (auto each = replacements.rbegin(); each != replacements.rend(); ++each) {
        unmarkLines(long(each->start), long(each->length));
        // Only what differs is changed: adding an attribute to a tag is an insertion, not a
        // deletion and an insertion, which halves what the view does for each.
        long start = long(each->start);
        long end = long(each->start + each->length);
        const QByteArrayView old(pointer(start, end - start), end - start);
        QByteArrayView text(each->text);
        const auto [same, ahead] = CommonEnds(old, text);
        start += same;
        end -= ahead;
        text = text.sliced(same, text.size() - same - ahead);
        // What changes is told, not the whole stretch: the history keeps only that.
        const QByteArray removed(pointer(start, end - start), end - start);
        call(SCI_SETTARGETRANGE, start, end);
        callText(SCI_REPLACETARGET, text.size(), text.isEmpty() ? "" : text.constData());
        if (m_client)
            m_client->viewReplaced(start, removed, text.toByteArray(), false);
    }
    call(SCI_SETMODEVENTMASK, notified);
    styleShown();
}

namespace {

// Scintilla measures a line in runs of one style and keeps the measures of short runs in a
// cache (runs of fewer than 30 bytes). Once the runs of a long line are all short and all in
// the cache, laying the line out again after a change costs little: the view grows the cache
// to a run for every few bytes of the longest line it has shown. Its size is a power of two,
// which its hashing needs: at other sizes lookups collide (a key in a 5 MB line took 60%
// longer).
constexpr long kBytesPerRun = 8;
constexpr long kSmallestCache = 1024; // Scintilla's own size
constexpr long kLargestCache = 1L << 21;

// Scintilla's colours are BGR.
long bgr(QColor colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace

void ScintillaView::applyColours()
{
    const QPalette colours = palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    call(SCI_STYLESETBACK, STYLE_DEFAULT, bgr(base));
    call(SCI_STYLESETFORE, STYLE_DEFAULT, bgr(text));
    const bool dark = base.lightness() < 128;
    for (int style = 0; style < htmlstyle::kStyleCount; ++style) {
        const QColor colour = style == htmlstyle::Text || !m_highlighting
                                  ? text
                                  : QColor(dark ? htmlstyle::kDarkColours[style]
                                                : htmlstyle::kLightColours[style]);
        const long italic = m_highlighting && style == htmlstyle::Comment
                                ? 1
                                : call(SCI_STYLEGETITALIC, STYLE_DEFAULT);
        for (int alike = style; alike < htmlstyle::kTwin * htmlstyle::kLookAlikes;
             alike += htmlstyle::kTwin) {
            call(SCI_STYLESETBACK, alike, bgr(base));
            call(SCI_STYLESETFORE, alike, bgr(colour));
            call(SCI_STYLESETITALIC, alike, italic);
        }
    }
    call(SCI_SETCARETFORE, bgr(text));
    call(SCI_SETSELBACK, 1, bgr(colours.color(QPalette::Highlight)));
    call(SCI_SETSELFORE, 1, bgr(colours.color(QPalette::HighlightedText)));
    call(SCI_STYLESETBACK, STYLE_LINENUMBER, bgr(colours.color(QPalette::Window)));
    call(SCI_STYLESETFORE, STYLE_LINENUMBER, bgr(colours.color(QPalette::PlaceholderText)));
    for (std::size_t i = 0; i < m_formats.size(); ++i) {
        const TextFormat &format = m_formats[i];
        for (int look = 0; look < htmlstyle::kLookAlikes; ++look) {
            const int style = kFirstFormatStyle + int(i) + look * htmlstyle::kFormatTwin;
            if (!format.font.isEmpty())
                callText(SCI_STYLESETFONT, style, format.font.toUtf8().constData());
            if (format.points > 0) {
                const long size = long(format.points * int(SC_FONT_SIZE_MULTIPLIER));
                call(SCI_STYLESETSIZEFRACTIONAL, style, size);
            }
            call(SCI_STYLESETBOLD, style, format.bold);
            call(SCI_STYLESETITALIC, style, format.italic);
            call(SCI_STYLESETUNDERLINE, style, format.underline);
            call(SCI_STYLESETBACK, style, bgr(base));
            call(SCI_STYLESETFORE, style, bgr(format.coloured ? QColor(format.colour) : text));
        }
    }
    call(SCI_INDICSETSTYLE, kStrikeIndicator, INDIC_STRIKE);
    call(SCI_INDICSETFORE, kStrikeIndicator, bgr(text));
    call(SCI_INDICSETSTYLE, kProblemIndicator, INDIC_SQUIGGLE);
    call(SCI_INDICSETFORE, kProblemIndicator, bgr(QColor(kProblemColour)));
    call(SCI_INDICSETSTYLE, kPairIndicator, INDIC_ROUNDBOX);
    call(SCI_INDICSETFORE, kPairIndicator, bgr(QColor(kTagPairColour)));
    call(SCI_INDICSETALPHA, kPairIndicator, 40);
    call(SCI_INDICSETOUTLINEALPHA, kPairIndicator, 160);
    call(SCI_INDICSETUNDER, kPairIndicator, 1);
    call(SCI_MARKERDEFINE, kProblemMarker, SC_MARK_CIRCLE);
    call(SCI_MARKERSETFORE, kProblemMarker, bgr(QColor(kProblemColour)));
    call(SCI_MARKERSETBACK, kProblemMarker, bgr(QColor(kProblemColour)));
}

void ScintillaView::setFormatted(bool formatted)
{
    m_formatted = formatted;
    m_styledFrom = -1;
    if (!formatted) {
        m_formats.clear();
        call(SCI_SETINDICATORCURRENT, kStrikeIndicator);
        call(SCI_INDICATORCLEARRANGE, 0, byteLength());
        call(SCI_STARTSTYLING, 0, 0);
    }
}

void ScintillaView::applyFormats(const std::vector<FormattedRun> &runs)
{
    m_formats.clear();
    std::vector<int> styles;
    for (const FormattedRun &run : runs) {
        auto found = std::find(m_formats.begin(), m_formats.end(), run.format);
        if (found == m_formats.end()
            && kFirstFormatStyle + int(m_formats.size()) <= kLastFormatStyle)
            found = m_formats.insert(m_formats.end(), run.format);
        styles.push_back(found == m_formats.end()
                             ? htmlstyle::Text
                             : kFirstFormatStyle + int(found - m_formats.begin()));
    }
    applyColours();
    // Styled whole, in short runs as the HTML colours are: a long line is measured once.
    const long length = byteLength();
    std::vector<std::uint8_t> bytesStyles(std::size_t(length), htmlstyle::Text);
    call(SCI_SETINDICATORCURRENT, kStrikeIndicator);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const long from = long(std::clamp<qint64>(byteAt(runs[i].start), 0, length));
        const long to = long(
            std::clamp<qint64>(byteAt(qint64(runs[i].start) + runs[i].length), from, length));
        std::fill(bytesStyles.begin() + from, bytesStyles.begin() + to, std::uint8_t(styles[i]));
        if (runs[i].format.strike)
            call(SCI_INDICATORFILLRANGE, from, to - from);
    }
    htmlstyle::ShortRuns(pointer(0, length), length, bytesStyles.data());
    call(SCI_STARTSTYLING, 0, 0);
    SendScintilla(SCI_SETSTYLINGEX, uintptr_t(bytesStyles.size()),
                  reinterpret_cast<const char *>(bytesStyles.data()));
    call(SCI_STARTSTYLING, length, 0);
    viewport()->update();
}

void ScintillaView::setHighlighting(bool on)
{
    if (m_formatted) {
        m_highlighting = on; // for after the formats
        return;
    }
    m_highlighting = on;
    m_styledFrom = -1;
    applyColours();
    styleShown();
    viewport()->update();
}

// Styles the lines shown, from a state guessed from the text just before them: never the
// document from its start. With highlighting off every byte is text, still in short runs.
void ScintillaView::styleShown()
{
    if (m_formatted) {
        // The formats stay as given; new text is plain. Nothing is left to style.
        call(SCI_STARTSTYLING, byteLength(), 0);
        return;
    }
    const long lines = call(SCI_GETLINECOUNT);
    const long first = call(SCI_DOCLINEFROMVISIBLE, call(SCI_GETFIRSTVISIBLELINE));
    const long last = std::min(first + call(SCI_LINESONSCREEN) + 1, lines - 1);
    const long from = call(SCI_POSITIONFROMLINE, first);
    const long to = last + 1 < lines ? call(SCI_POSITIONFROMLINE, last + 1) : byteLength();
    const long wanted = long(std::bit_ceil(
        std::uint64_t(std::clamp((to - from) / kBytesPerRun, kSmallestCache, kLargestCache))));
    if (wanted > m_positionCache) {
        m_positionCache = wanted;
        call(SCI_SETPOSITIONCACHE, wanted);
    }
    // Styles from the line's start stay good up to where Scintilla says they end: it moves
    // that back to the first change. An edit before these lines moves it before them.
    long start = from;
    if (m_styledFrom == from)
        start = std::clamp(call(SCI_GETENDSTYLED), from, to);
    m_styledFrom = from;
    if (start == to)
        return;
    const char *text = pointer(start, to - start);
    std::vector<std::uint8_t> styles(std::size_t(to - start), htmlstyle::Text);
    if (m_highlighting) {
        const long back = std::min(start, htmlstyle::kStateLookBack);
        const htmlstyle::State state = htmlstyle::StateAfter(pointer(start - back, back), back);
        htmlstyle::StyleBytes(text, to - start, state, styles.data());
    }
    htmlstyle::ShortRuns(text, to - start, styles.data());
    call(SCI_STARTSTYLING, start, 0);
    SendScintilla(SCI_SETSTYLINGEX, uintptr_t(styles.size()),
                  reinterpret_cast<const char *>(styles.data()));
}

void ScintillaView::setLineNumbers(bool on)
{
    m_lineNumbers = on;
    m_numberDigits = 0;
    call(SCI_SETMARGINTYPEN, 0, SC_MARGIN_NUMBER);
    if (on)
        fitLineNumbers();
    else
        call(SCI_SETMARGINWIDTHN, 0, 0);
}

bool ScintillaView::setFolding(bool on)
{
    const bool was = m_folding;
    m_folding = on;
    if (!m_refold) {
        // Every line's level is read from the whole text: once typing pauses, not at each key.
        m_refold = new QTimer(this);
        m_refold->setSingleShot(true);
        m_refold->setInterval(250);
        connect(m_refold, &QTimer::timeout, this, &ScintillaView::refold);
    }
    call(SCI_SETMARGINTYPEN, kFoldMargin, SC_MARGIN_SYMBOL);
    call(SCI_SETMARGINMASKN, kFoldMargin, long(SC_MASK_FOLDERS));
    call(SCI_SETMARGINSENSITIVEN, kFoldMargin, 1);
    call(SCI_SETMARGINWIDTHN, kFoldMargin, on ? fontMetrics().height() : 0);
    call(SCI_SETAUTOMATICFOLD,
         SC_AUTOMATICFOLD_SHOW | SC_AUTOMATICFOLD_CLICK | SC_AUTOMATICFOLD_CHANGE);
    const std::pair<int, int> signs[] = {
        {SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
        {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
        {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
        {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
        {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
        {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
        {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER},
    };
    for (const auto &[marker, sign] : signs)
        call(SCI_MARKERDEFINE, marker, sign);
    if (on) {
        refold();
    } else if (was) {
        // Everything shown again, and no level left to fold by.
        m_refold->stop();
        call(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
        const long lines = call(SCI_GETLINECOUNT);
        for (long line = 0; line < lines; ++line)
            call(SCI_SETFOLDLEVEL, line, SC_FOLDLEVELBASE);
        m_foldLevels.clear();
    }
    return true;
}

bool ScintillaView::setWrapping(bool on)
{
    // Lines broken on go on at the indentation they start with.
    call(SCI_SETWRAPINDENTMODE, SC_WRAPINDENT_SAME);
    call(SCI_SETWRAPMODE, on ? SC_WRAP_WORD : SC_WRAP_NONE);
    return true;
}

void ScintillaView::refold()
{
    if (!m_folding)
        return;
    const long length = byteLength();
    const std::vector<foldlevels::Line> levels = foldlevels::Of(
        std::string_view(pointer(0, length), std::size_t(length)));
    const long lines = call(SCI_GETLINECOUNT);
    // Those set last time, while no line came or went: a change within lines leaves the rest
    // as they were, and only lines whose level is another are told.
    const bool same = long(m_foldLevels.size()) == lines;
    m_foldLevels.resize(std::size_t(lines));
    for (long line = 0; line < lines && line < long(levels.size()); ++line) {
        const foldlevels::Line &each = levels[std::size_t(line)];
        const int level = (SC_FOLDLEVELBASE + std::min(each.level, 4000))
                          | (each.header ? SC_FOLDLEVELHEADERFLAG : 0);
        int &known = m_foldLevels[std::size_t(line)];
        if (same ? known != level : call(SCI_GETFOLDLEVEL, line) != level)
            call(SCI_SETFOLDLEVEL, line, level);
        known = level;
    }
}

void ScintillaView::fold(Fold what)
{
    if (!m_folding)
        return;
    switch (what) {
    case Fold::All:
        call(SCI_FOLDALL, SC_FOLDACTION_CONTRACT);
        return;
    case Fold::None:
        call(SCI_FOLDALL, SC_FOLDACTION_EXPAND);
        return;
    case Fold::Here:
    case Fold::Unfold: {
        // The element the caret's line opens, or the innermost one the caret is in.
        long line = call(SCI_LINEFROMPOSITION, call(SCI_GETCURRENTPOS));
        if (!(call(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELHEADERFLAG))
            line = call(SCI_GETFOLDPARENT, line);
        if (line < 0)
            return;
        if (what == Fold::Here && call(SCI_GETCURRENTPOS) != call(SCI_POSITIONFROMLINE, line))
            call(SCI_GOTOLINE, line);
        call(SCI_FOLDLINE, line,
             what == Fold::Here ? SC_FOLDACTION_CONTRACT : SC_FOLDACTION_EXPAND);
        return;
    }
    }
}

void ScintillaView::fitLineNumbers()
{
    const int digits = std::max(4, int(QString::number(call(SCI_GETLINECOUNT)).size()));
    if (digits == m_numberDigits)
        return;
    m_numberDigits = digits;
    const QByteArray sample = "_" + QByteArray(digits, '9');
    call(SCI_SETMARGINWIDTHN, 0, callText(SCI_TEXTWIDTH, STYLE_LINENUMBER, sample.constData()));
}

void ScintillaView::restyle()
{
    applyColours();
    if (m_lineNumbers) {
        m_numberDigits = 0;
        fitLineNumbers();
    }
    styleShown();
}

// Screen readers hear of changes, the caret and the selection in characters. Without
// a notification for each change, what changed is read from the length and the caret: text
// typed or inserted ends at the caret, text deleted went from there.
void ScintillaView::tellAccessibility(int updated)
{
    if (!QAccessible::isActive())
        return;
    const qint64 caret = positionAt(call(SCI_GETCURRENTPOS));
    if (updated & SC_UPDATE_CONTENT) {
        const qint64 length = textLength();
        // A screen reader that came later starts from the text as it is now.
        const qint64 delta = m_toldLength < 0 ? 0 : length - m_toldLength;
        if (delta > 0) {
            const long from = byteAt(caret - delta);
            QAccessibleTextInsertEvent inserted(this, int(charactersBefore(caret - delta)),
                                                textBetween(from, call(SCI_GETCURRENTPOS)));
            QAccessible::updateAccessibility(&inserted);
        } else if (delta < 0) {
            QAccessibleTextRemoveEvent removed(this, int(charactersBefore(caret)), QString());
            QAccessible::updateAccessibility(&removed);
        }
        m_toldLength = length;
    }
    if (updated & SC_UPDATE_SELECTION) {
        QAccessibleTextCursorEvent moved(this, int(charactersBefore(caret)));
        QAccessible::updateAccessibility(&moved);
        const long start = call(SCI_GETSELECTIONSTART);
        const long end = call(SCI_GETSELECTIONEND);
        if (start != end) {
            QAccessibleTextSelectionEvent selected(this, int(charactersBefore(positionAt(start))),
                                                   int(charactersBefore(positionAt(end))));
            QAccessible::updateAccessibility(&selected);
        }
    }
}

bool ScintillaView::event(QEvent *event)
{
    if (AnswerShortcutOverride(event))
        return true;
    const bool handled = QsciScintillaBase::event(event);
    // A new palette (the desktop turned dark or light): the text's colours follow it.
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    tellInserted();
    if (m_client)
        m_client->viewEventHandled();
    return handled;
}

void ScintillaView::keyPressEvent(QKeyEvent *event)
{
    if (IsMenuMnemonic(event) || IsCtrlWithSign(event)) {
        event->ignore();
        return;
    }
    if (event == QKeySequence::Undo && m_client)
        m_client->viewUndoAsked();
    else if (event == QKeySequence::Redo && m_client)
        m_client->viewRedoAsked();
    else if (event == QKeySequence::Paste && m_client)
        m_client->viewPasteAsked();
    else
        QsciScintillaBase::keyPressEvent(event);
    tellInserted();
    if (m_client)
        m_client->viewKeyHandled(event);
}

void ScintillaView::contextMenuEvent(QContextMenuEvent *event)
{
    // The editor's menu: Scintilla's own would undo with a history it does not keep.
    if (m_client)
        m_client->viewMenuAsked(event->globalPos());
}

void ScintillaView::inputMethodEvent(QInputMethodEvent *event)
{
    // Scintilla shows the text being composed in the text itself, put in and taken out with
    // no undo collected; what is committed goes in with undo collected, as typing. The editor
    // keeps the history, so Scintilla's is on only for as long as the event is handled, and
    // emptied after it.
    m_composing = true;
    call(SCI_SETUNDOCOLLECTION, 1);
    QsciScintillaBase::inputMethodEvent(event);
    tellInserted();
    call(SCI_SETUNDOCOLLECTION, 0);
    call(SCI_EMPTYUNDOBUFFER);
    m_composing = false;
}

// Files dropped on the text go up to the frame, which opens them.
void ScintillaView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        QsciScintillaBase::dragEnterEvent(event);
}

void ScintillaView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        QsciScintillaBase::dragMoveEvent(event);
}

void ScintillaView::dropEvent(QDropEvent *event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->ignore();
    else
        QsciScintillaBase::dropEvent(event);
}

bool ScintillaView::canInsertFromMimeData(const QMimeData *source) const
{
    return CarriesPastableText(source);
}

QByteArray ScintillaView::fromMimeData(const QMimeData *source, bool &rectangular) const
{
    rectangular = false;
    return NormaliseLineBreaks(PastableText(source)).toUtf8();
}

QVariant ScintillaView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Input methods count in UTF-16 units within the text around the caret: the caret's line,
    // or of a long line the stretch of it around the caret.
    const long caret = call(SCI_GETCURRENTPOS);
    const long line = call(SCI_LINEFROMPOSITION, caret);
    const long start = characterStart(
        std::max<long>(call(SCI_POSITIONFROMLINE, line), caret - kAroundCaret));
    const long end = characterStart(
        std::min<long>(call(SCI_GETLINEENDPOSITION, line), caret + kAroundCaret));
    switch (query) {
    case Qt::ImSurroundingText:
        return textBetween(start, end);
    case Qt::ImCursorPosition:
        return int(positionAt(caret) - positionAt(start));
    case Qt::ImAnchorPosition: {
        const long anchor = std::clamp(long(call(SCI_GETANCHOR)), start, end);
        return int(positionAt(anchor) - positionAt(start));
    }
    case Qt::ImCurrentSelection: {
        const long from = std::clamp(long(call(SCI_GETSELECTIONSTART)), start, end);
        const long to = std::clamp(long(call(SCI_GETSELECTIONEND)), start, end);
        return textBetween(from, to);
    }
    default:
        return QsciScintillaBase::inputMethodQuery(query);
    }
}

QString ScintillaView::textIn(qint64 start, qint64 end) const
{
    return textBetween(byteAt(start), byteAt(end));
}

qint64 ScintillaView::caretOffset() const
{
    return positionAt(call(SCI_GETCURRENTPOS));
}

std::pair<qint64, qint64> ScintillaView::selectionOffsets() const
{
    return {positionAt(call(SCI_GETSELECTIONSTART)), positionAt(call(SCI_GETSELECTIONEND))};
}

void ScintillaView::selectOffsets(qint64 anchor, qint64 caret)
{
    call(SCI_SETSEL, byteAt(anchor), byteAt(caret));
}

void ScintillaView::replaceOffsets(qint64 start, qint64 end, const QString &text)
{
    const QByteArray utf8 = NormaliseLineBreaks(text).toUtf8();
    const qint64 from = byteAt(start);
    replace(from, byteAt(end), utf8);
    setSelection(from + utf8.size(), from + utf8.size());
}

std::pair<qint64, qint64> ScintillaView::lineOffsets(qint64 offset) const
{
    const long line = call(SCI_LINEFROMPOSITION, byteAt(offset));
    return {call(SCI_INDEXPOSITIONFROMLINE, line, kUtf16Index),
            positionAt(call(SCI_GETLINEENDPOSITION, line))};
}

QRect ScintillaView::characterBox(qint64 offset) const
{
    const long byte = byteAt(offset);
    const int x = int(call(SCI_POINTXFROMPOSITION, 0, byte));
    const int y = int(call(SCI_POINTYFROMPOSITION, 0, byte));
    const int right = int(call(SCI_POINTXFROMPOSITION, 0, call(SCI_POSITIONAFTER, byte)));
    const int height = int(call(SCI_TEXTHEIGHT, call(SCI_LINEFROMPOSITION, byte)));
    return QRect(x, y, std::max(right - x, 1), height);
}

void ScintillaView::indexCharacters() const
{
    if (!(call(SCI_GETLINECHARACTERINDEX) & kUtf32Index))
        call(SCI_ALLOCATELINECHARACTERINDEX, kUtf32Index);
}

qint64 ScintillaView::charactersBefore(qint64 offset) const
{
    indexCharacters();
    const long byte = byteAt(std::clamp<qint64>(offset, 0, textLength()));
    const long line = call(SCI_LINEFROMPOSITION, byte);
    const long start = call(SCI_POSITIONFROMLINE, line);
    return call(SCI_INDEXPOSITIONFROMLINE, line, kUtf32Index)
           + call(SCI_COUNTCHARACTERS, start, byte);
}

qint64 ScintillaView::offsetOfCharacter(qint64 character) const
{
    indexCharacters();
    const long lines = call(SCI_GETLINECOUNT);
    if (character <= 0)
        return 0;
    if (character >= call(SCI_INDEXPOSITIONFROMLINE, lines, kUtf32Index))
        return textLength();
    const long line = call(SCI_LINEFROMINDEXPOSITION, long(character), kUtf32Index);
    const long start = call(SCI_POSITIONFROMLINE, line);
    const long within = long(character) - call(SCI_INDEXPOSITIONFROMLINE, line, kUtf32Index);
    return positionAt(call(SCI_POSITIONRELATIVE, start, within));
}

qint64 ScintillaView::offsetAtPoint(QPoint point) const
{
    const long byte = call(SCI_POSITIONFROMPOINTCLOSE, point.x(), point.y());
    return byte < 0 ? -1 : positionAt(byte);
}

void ScintillaView::showOffsets(qint64 start, qint64 end)
{
    call(SCI_SCROLLRANGE, byteAt(end), byteAt(start));
}

void ScintillaView::markProblems(const std::vector<std::pair<qint64, qint64>> &ranges)
{
    call(SCI_SETINDICATORCURRENT, kProblemIndicator);
    call(SCI_INDICATORCLEARRANGE, 0, byteLength());
    call(SCI_MARKERDELETEALL, kProblemMarker);
    for (const auto &[start, end] : ranges) {
        call(SCI_INDICATORFILLRANGE, long(start), long(std::max<qint64>(end - start, 1)));
        call(SCI_MARKERADD, call(SCI_LINEFROMPOSITION, long(start)), kProblemMarker);
    }
    m_marked = !ranges.empty();
    call(SCI_SETMARGINTYPEN, kProblemMargin, SC_MARGIN_SYMBOL);
    call(SCI_SETMARGINMASKN, kProblemMargin, 1 << kProblemMarker);
    call(SCI_SETMARGINWIDTHN, kProblemMargin, m_marked ? kProblemMarginWidth : 0);
}

std::vector<std::pair<qint64, qint64>> ScintillaView::problemMarks() const
{
    std::vector<std::pair<qint64, qint64>> ranges;
    if (!m_marked)
        return ranges;
    const long length = byteLength();
    for (long at = 0; at < length;) {
        const long end = call(SCI_INDICATOREND, kProblemIndicator, at);
        if (call(SCI_INDICATORVALUEAT, kProblemIndicator, at))
            ranges.push_back({at, end});
        if (end <= at)
            break;
        at = end;
    }
    return ranges;
}

void ScintillaView::markPair(const std::vector<std::pair<qint64, qint64>> &ranges)
{
    if (ranges.empty() && m_pair.empty())
        return;
    call(SCI_SETINDICATORCURRENT, kPairIndicator);
    // Only where the last pair was: clearing the whole text would cost a walk over it.
    const qint64 length = byteLength();
    for (const auto &[start, end] : m_pair) {
        if (start < length)
            call(SCI_INDICATORCLEARRANGE, long(start), long(std::min(end, length) - start));
    }
    m_pair = ranges;
    for (const auto &[start, end] : m_pair)
        call(SCI_INDICATORFILLRANGE, long(start), long(end - start));
}

void ScintillaView::unmarkLines(long at, long length)
{
    if (!m_marked)
        return;
    const long first = call(SCI_LINEFROMPOSITION, at);
    const long last = call(SCI_LINEFROMPOSITION, at + length);
    const long from = call(SCI_POSITIONFROMLINE, first);
    const long to = call(SCI_GETLINEENDPOSITION, last);
    call(SCI_SETINDICATORCURRENT, kProblemIndicator);
    call(SCI_INDICATORCLEARRANGE, from, to - from);
    for (long line = first; line <= last; ++line)
        call(SCI_MARKERDELETE, line, kProblemMarker);
}
