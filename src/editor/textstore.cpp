/*
 * Keeps UTF-8 text in one buffer with a movable gap, so that edits near each other move few bytes,
 * and beside it a sparse index of running totals of UTF-16 units, line breaks and characters. A
 * lookup takes the nearest entry at or before its goal and counts on from there. Edits first make
 * room, then move the gap, then shift the entries behind the change and split a stretch that grew
 * too long. Positions are offsets in the text; those at or past the gap have its length added to
 * reach the buffer.
 */
#include "editor/textstore.h"

#include "editor/utf8.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Room left in the gap after the buffer grows: at least the least, else an eighth of the text up
// to the most (more would be memory the gap's moves pass through for nothing).
constexpr qint64 kSlack = qint64(64) << 10;
constexpr qint64 kMostSlack = qint64(4) << 20;

bool Continuation(unsigned char c)
{
    return utf8::IsContinuation(char(c));
}

qint64 CountUnits(const char *text, qint64 length)
{
    return utf8::Units(text, length);
}

qint64 CountCharacters(const char *text, qint64 length)
{
    return utf8::Characters(text, length);
}

qint64 CountBreaks(const char *text, qint64 length)
{
    return utf8::Count(text, length).breaks;
}

} // namespace

CharClass ClassOf(char byte)
{
    // std::isalnum is undefined for negative values, which a plain char may hold.
    const auto c = static_cast<unsigned char>(byte);
    if (c == '\n')
        return CharClass::LineBreak;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v')
        return CharClass::Space;
    if (std::isalnum(c) || c == '_')
        return CharClass::Word;
    return CharClass::Punctuation;
}

CharClass TextStore::classAt(qint64 byte) const
{
    const auto lead = static_cast<unsigned char>(at(byte));
    if (lead < 0x80)
        return ClassOf(char(lead));
    // byte may lie inside a character, and the gap may split it, so its bytes are gathered one by
    // one from its start.
    const qint64 start = characterStart(byte);
    char character[4] = {};
    const qint64 available = std::min<qint64>(4, size() - start);
    for (qint64 i = 0; i < available; ++i)
        character[i] = at(start + i);
    return ClassOfCharacter(character, available);
}

CharClass ClassOfCharacter(const char *utf8, qint64 available)
{
    if (available <= 0)
        return CharClass::Space;
    const auto first = static_cast<unsigned char>(utf8[0]);
    if (first < 0x80)
        return ClassOf(char(first));
    // The character's code point, from its lead byte on.
    const int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : 2;
    // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For C3 A9 that is 0x03, then 0x03 << 6 | 0x29 = 0xE9, a letter and so Word.
    char32_t code = first & (0x7F >> length);
    for (int i = 1; i < length && i < available; ++i)
        code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    switch (QChar::category(code)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    // Combining marks count as Word so that an accent does not cut a word off from its letter.
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return CharClass::Word;
    case QChar::Separator_Space:
        return CharClass::Space;
    // These are breaks for classing only: lineStart looks for '\n' alone.
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return CharClass::LineBreak;
    default:
        return CharClass::Punctuation;
    }
}

qint64 Utf8LengthOf(QStringView text)
{
    qint64 bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Each half of a surrogate pair counts 2, which gives the pair its 4 bytes; "aé€" gives 1
        // + 2 + 3 = 6.
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isSurrogate(u) ? 2 : 3;
    }
    return bytes;
}

TextStore::TextStore(qint64 spacing)
    : m_spacing(std::max<qint64>(spacing, 1))
{
    // The entry at zero always stays: the lookups step back one from a binary search and rely on
    // there being an entry to land on.
    m_entries.push_back({0, 0, 0, 0});
}

// Hands piece the text from start to end without moving the gap: in one part, or in two when the
// gap lies between. Bounds are clamped to the text. A part may be empty, and the second may begin
// inside a character, so callers must cope with both.
template <typename Piece> void TextStore::scan(qint64 start, qint64 end, Piece piece) const
{
    start = std::clamp<qint64>(start, 0, size());
    end = std::clamp<qint64>(end, start, size());
    const char *data = m_buffer.constData();
    if (start < m_gapStart)
        piece(data + start, std::min(end, m_gapStart) - start);
    if (end > m_gapStart) {
        const qint64 from = std::max(start, m_gapStart);
        piece(data + from + m_gapLength, end - from);
    }
}

// Moves the gap without changing the text, which is why it may be const. With a gap of 4 at 10 and
// to = 6, bytes 6 to 9 go to 10 to 13. Source and destination can overlap, hence memmove. data()
// detaches a buffer that is still shared.
void TextStore::moveGap(qint64 to) const
{
    if (to == m_gapStart)
        return;
    char *data = m_buffer.data();
    if (to < m_gapStart)
        std::memmove(data + to + m_gapLength, data + to, std::size_t(m_gapStart - to));
    else if (to > m_gapStart)
        std::memmove(data + m_gapStart, data + m_gapStart + m_gapLength,
                     std::size_t(to - m_gapStart));
    m_gapStart = to;
}

void TextStore::makeRoom(qint64 bytes)
{
    if (m_gapLength >= bytes)
        return;
    // The allocator may grow a large buffer of its own where it is (a shared one is copied);
    // the bytes after the gap then move to the new end.
    const qint64 after = size() - m_gapStart;
    // The slack is 64 KB up to a text of 512 KB, 1 MB for 8 MB, and 4 MB from 32 MB on. As replace
    // asks only for the net growth, just this slack is left once the new text is in.
    const qint64 gap = bytes + std::clamp(size() / 8, kSlack, kMostSlack);
    const qint64 oldAfterStart = m_gapStart + m_gapLength;
    m_buffer.resize(qsizetype(size() + gap));
    char *data = m_buffer.data();
    std::memmove(data + m_gapStart + gap, data + oldAfterStart, std::size_t(after));
    m_gapLength = gap;
}

void TextStore::assign(std::string_view utf8)
{
    // The new buffer is filled before the old one is let go, so utf8 may be a view into the
    // present text.
    QByteArray buffer(qsizetype(utf8.size()) + qsizetype(kSlack), Qt::Uninitialized);
    std::memcpy(buffer.data(), utf8.data(), utf8.size());
    m_buffer.swap(buffer);
    m_gapStart = qint64(utf8.size());
    m_gapLength = kSlack;
    indexAll();
}

void TextStore::assignShared(const QByteArray &utf8)
{
    // Shared until either changes; the first edit makes room.
    m_buffer = utf8;
    m_gapStart = utf8.size();
    // Without a gap the buffer is exactly the text, and the first edit that lengthens it goes
    // through makeRoom.
    m_gapLength = 0;
    indexAll();
}

// Rebuilds entries, totals and the longest line from nothing. It reads the buffer straight
// through, so callers must have put the gap at the end.
void TextStore::indexAll()
{
    ++m_version;
    // One pass over the text for the entries and the totals, the gap being at its end.
    const char *text = m_buffer.constData();
    const qint64 length = size();
    m_entries.assign(1, {0, 0, 0, 0});
    m_entries.reserve(std::size_t(length / m_spacing + 1));
    Entry entry{0, 0, 0, 0};
    while (entry.byte < length) {
        const qint64 end = std::min(length, entry.byte + m_spacing);
        const utf8::Counts counts = utf8::Count(text + entry.byte, end - entry.byte);
        entry.byte = end;
        entry.unit += counts.units;
        entry.line += counts.breaks;
        entry.character += counts.characters;
        // No entry is made for the end of the text; the last sums become the totals. With a
        // spacing of 4 and 10 bytes, the entries are at 0, 4 and 8.
        if (end < length)
            m_entries.push_back(entry);
    }
    m_units = entry.unit;
    m_breaks = entry.line;
    // A line has no more UTF-16 units than bytes: only one longer in bytes than the longest so
    // far is counted.
    m_longest = 0;
    // from may equal length, which covers an empty text and the empty line after a final '\n'.
    for (qint64 from = 0; from <= length;) {
        const auto *found = static_cast<const char *>(
            std::memchr(text + from, '\n', std::size_t(length - from)));
        const qint64 end = found ? found - text : length;
        if (end - from > m_longest)
            m_longest = std::max(m_longest, CountUnits(text + from, end - from));
        from = end + 1;
    }
}

// Splits the stretch around from when it exceeds twice the spacing, which bounds what a lookup has
// to count. With a spacing of 100 and entries at 0 and 350, it adds 100, 200 and 300. Deletions
// can leave entries closer together than the spacing; those are not merged.
void TextStore::index(qint64 from)
{
    auto at = std::upper_bound(m_entries.begin(), m_entries.end(), from,
                               [](qint64 byte, const Entry &e) { return byte < e.byte; });
    Entry last = *(at - 1);
    const qint64 next = at == m_entries.end() ? size() : at->byte;
    if (next - last.byte <= 2 * m_spacing)
        return;
    std::vector<Entry> added;
    while (last.byte + m_spacing < next) {
        Entry entry = last;
        entry.byte = last.byte + m_spacing;
        scan(last.byte, entry.byte, [&entry](const char *p, qint64 length) {
            const utf8::Counts counts = utf8::Count(p, length);
            entry.unit += counts.units;
            entry.line += counts.breaks;
            entry.character += counts.characters;
        });
        added.push_back(entry);
        // The next entry counts on from this one, so each byte is counted once.
        last = entry;
    }
    m_entries.insert(at, added.begin(), added.end());
}

// Replaces the bytes from start to end, clamped to the text, and brings index, totals and longest
// line up to date. utf8 must not point into this store's buffer, whose bytes move before utf8 is
// copied.
void TextStore::replace(qint64 start, qint64 end, std::string_view utf8)
{
    ++m_version;
    start = std::clamp<qint64>(start, 0, size());
    end = std::clamp<qint64>(end, start, size());
    qint64 removedUnits = 0;
    qint64 removedBreaks = 0;
    qint64 removedCharacters = 0;
    // What goes is counted now, because the gap swallows it below.
    scan(start, end, [&](const char *p, qint64 length) {
        const utf8::Counts counts = utf8::Count(p, length);
        removedUnits += counts.units;
        removedBreaks += counts.breaks;
        removedCharacters += counts.characters;
    });
    const qint64 inserted = qint64(utf8.size());
    const utf8::Counts insertedCounts = utf8::Count(utf8.data(), inserted);
    const qint64 insertedUnits = insertedCounts.units;
    const qint64 insertedBreaks = insertedCounts.breaks;
    const qint64 insertedCharacters = insertedCounts.characters;

    // Room first, while the gap may still be at the end of the text just loaded.
    makeRoom(inserted - (end - start));
    moveGap(start);
    // Removing is only widening: the bytes after the gap's start become part of it.
    m_gapLength += end - start;
    std::memcpy(m_buffer.data() + m_gapStart, utf8.data(), utf8.size());
    m_gapStart += inserted;
    m_gapLength -= inserted;

    // Entries inside what went are dropped; those after it move with the text.
    auto first = std::upper_bound(m_entries.begin(), m_entries.end(), start,
                                  [](qint64 byte, const Entry &e) { return byte < e.byte; });
    // An entry at start counts only what lies before it and stays as it is; one at end is kept and
    // shifted. When 10 to 20 becomes 3 bytes, entries at 12 and 18 go, and the one at 20 moves to
    // 13.
    auto kept = std::lower_bound(first, m_entries.end(), end,
                                 [](const Entry &e, qint64 byte) { return e.byte < byte; });
    auto after = m_entries.erase(first, kept);
    for (auto it = after; it != m_entries.end(); ++it) {
        it->byte += inserted - (end - start);
        it->unit += insertedUnits - removedUnits;
        it->line += insertedBreaks - removedBreaks;
        it->character += insertedCharacters - removedCharacters;
    }
    // A pure deletion can bring the entry from end onto one at start. The later one is dropped, so
    // positions stay strictly rising and the entry at zero survives.
    if (after != m_entries.end() && after->byte == (after - 1)->byte)
        m_entries.erase(after);
    m_units += insertedUnits - removedUnits;
    m_breaks += insertedBreaks - removedBreaks;
    // Only the stretch holding start can have grown; the others were merely shifted.
    index(start);

    // Entries and totals must be right by now, since the line lookups here and in growLongest use
    // them.
    const qint64 firstLine = lineOf(start);
    growLongest(utf8, firstLine, firstLine + insertedBreaks);
}

// Raises the longest length where the change made a longer line. It never lowers it, so after
// deletions the value may exceed the true longest until indexAll runs again.
void TextStore::growLongest(std::string_view utf8, qint64 firstLine, qint64 lastLine)
{
    // The lines in the middle are all in utf8; the first and the last hold text from before.
    // A line has no more UTF-16 units than bytes: only one longer in bytes is counted.
    for (std::size_t from = utf8.find('\n'); from != std::string_view::npos;) {
        const std::size_t end = utf8.find('\n', from + 1);
        if (end == std::string_view::npos)
            break;
        if (qint64(end - from - 1) > m_longest)
            m_longest = std::max(m_longest,
                                 CountUnits(utf8.data() + from + 1, qint64(end - from - 1)));
        from = end;
    }
    // Measured in the store, as these lines join new text with old; this also catches two lines
    // joined by a deletion.
    for (const qint64 line : {firstLine, lastLine})
        m_longest = std::max(m_longest, unitAt(lineEnd(line)) - unitAt(lineStart(line)));
}

char TextStore::at(qint64 byte) const
{
    if (byte < 0 || byte >= size())
        return 0;
    return m_buffer.constData()[byte < m_gapStart ? byte : byte + m_gapLength];
}

// Gives the range as one run of memory, moving the gap out of it if need be. The pointer holds
// only until the gap moves again or the text changes, which a later call of range may bring about,
// and no terminating zero follows the range.
const char *TextStore::range(qint64 start, qint64 length) const
{
    start = std::clamp<qint64>(start, 0, size());
    length = std::clamp<qint64>(length, 0, size() - start);
    const qint64 end = start + length;
    if (start < m_gapStart && end > m_gapStart) {
        // The gap goes to whichever end of the range moves fewer bytes.
        moveGap(m_gapStart - start < end - m_gapStart ? start : end);
    }
    return m_buffer.constData() + (start < m_gapStart ? start : start + m_gapLength);
}

// Copies around the gap, so unlike range it leaves the gap where it is.
QByteArray TextStore::bytes(qint64 start, qint64 length) const
{
    QByteArray out;
    scan(start, start + std::max<qint64>(length, 0),
         [&out](const char *p, qint64 n) { out.append(p, n); });
    return out;
}

QString TextStore::text(qint64 start, qint64 end) const
{
    if (end <= start)
        return QString();
    // Decoded from one run of memory: a character split by the gap would not survive decoding in
    // two parts.
    return QString::fromUtf8(range(start, end - start), std::min(end, size()) - start);
}

const TextStore::Entry &TextStore::entryAtByte(qint64 byte) const
{
    auto it = std::upper_bound(m_entries.begin(), m_entries.end(), byte,
                               [](qint64 b, const Entry &e) { return b < e.byte; });
    return *(it - 1);
}

// The last entry with fewer breaks than line, which must be at least 1. An entry with exactly that
// many may already lie past the line's start, so it would be too late to search from.
const TextStore::Entry &TextStore::entryBeforeLine(qint64 line) const
{
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), line,
                               [](const Entry &e, qint64 l) { return e.line < l; });
    return *(it - 1);
}

qint64 TextStore::unitAt(qint64 byte) const
{
    byte = std::clamp<qint64>(byte, 0, size());
    const Entry &entry = entryAtByte(byte);
    qint64 units = entry.unit;
    scan(entry.byte, byte, [&units](const char *p, qint64 n) { units += CountUnits(p, n); });
    return units;
}

qint64 TextStore::characterAt(qint64 byte) const
{
    byte = std::clamp<qint64>(byte, 0, size());
    const Entry &entry = entryAtByte(byte);
    qint64 characters = entry.character;
    scan(entry.byte, byte,
         [&characters](const char *p, qint64 n) { characters += CountCharacters(p, n); });
    return characters;
}

qint64 TextStore::byteAtCharacter(qint64 character) const
{
    return byteOfCount(character, &Entry::character, false);
}

qint64 TextStore::byteAt(qint64 unit) const
{
    if (unit >= m_units)
        return size();
    return byteOfCount(unit, &Entry::unit, true);
}

// Finds the byte where the character holding the given count starts, counting UTF-16 units when
// pairsTwice is set, else characters. In "a😀b" units 1 and 2 both give byte 1, as a pair is not
// split, and unit 3 gives byte 5.
qint64 TextStore::byteOfCount(qint64 count, qint64 Entry::*counted, bool pairsTwice) const
{
    if (count <= 0)
        return 0;
    auto it = std::upper_bound(m_entries.begin(), m_entries.end(), count,
                               [counted](qint64 c, const Entry &e) { return c < e.*counted; });
    const Entry &entry = *(it - 1);
    const qint64 limit = it == m_entries.end() ? size() : it->byte;
    qint64 before = entry.*counted;
    qint64 found = -1;
    qint64 byte = entry.byte;
    scan(entry.byte, limit, [&](const char *text, qint64 n) {
        const auto *p = reinterpret_cast<const unsigned char *>(text);
        qint64 i = 0;
        // Whole stretches that end before the count are passed over in one go: within one,
        // nothing before it plus its own count goes past count.
        constexpr qint64 kStretch = 64;
        for (; found < 0 && n - i >= kStretch; i += kStretch, byte += kStretch) {
            const utf8::Counts counts = utf8::Count(text + i, kStretch);
            const qint64 width = pairsTwice ? counts.units : counts.characters;
            // A stretch ending exactly at count is still passed over, since the wanted character
            // starts after it.
            if (before + width > count)
                break;
            before += width;
        }
        for (; i < n && found < 0; ++i, ++byte) {
            // Entries are placed by bytes alone, so a stretch can begin inside a character; those
            // bytes start none and cannot be the answer.
            if (Continuation(p[i]))
                continue;
            const int width = pairsTwice && p[i] >= 0xF0 ? 2 : 1;
            if (before + width > count)
                found = byte;
            before += width;
        }
    });
    // Nothing found means the count is past the last character: the result is the end of the text.
    return found < 0 ? std::min(byte, size()) : found;
}

// Lines count from 0, and a '\n' belongs to the line it ends.
qint64 TextStore::lineOf(qint64 byte) const
{
    byte = std::clamp<qint64>(byte, 0, size());
    const Entry &entry = entryAtByte(byte);
    qint64 line = entry.line;
    scan(entry.byte, byte, [&line](const char *p, qint64 n) { line += CountBreaks(p, n); });
    return line;
}

qint64 TextStore::lineStart(qint64 line) const
{
    if (line <= 0)
        return 0;
    if (line > m_breaks)
        return size();
    const Entry &entry = entryBeforeLine(line);
    qint64 breaks = entry.line;
    qint64 byte = entry.byte;
    qint64 found = -1;
    scan(entry.byte, size(), [&](const char *p, qint64 n) {
        if (found >= 0) {
            return;
        }
        for (const char *q = p; q < p + n;) {
            const auto *hit = static_cast<const char *>(
                std::memchr(q, '\n', std::size_t(p + n - q)));
            if (!hit)
                break;
            if (++breaks == line) {
                found = byte + (hit - p) + 1;
                return;
            }
            q = hit + 1;
        }
        // Carries the text position over the gap, so a hit in the second part is offset correctly.
        byte += n;
    });
    return found < 0 ? size() : found;
}

qint64 TextStore::lineEnd(qint64 line) const
{
    if (line >= m_breaks)
        return size();
    return lineStart(line + 1) - 1;
}

qint64 TextStore::characterStart(qint64 byte) const
{
    byte = std::clamp<qint64>(byte, 0, size());
    // A character has at most three continuation bytes, so malformed text cannot send this further
    // back.
    for (int i = 0;
         i < 3 && byte > 0 && byte < size() && Continuation(static_cast<unsigned char>(at(byte)));
         ++i)
        --byte;
    return byte;
}

// Even from inside a character the result lies past byte, unless the text ends there, so stepping
// with it always advances.
qint64 TextStore::characterAfter(qint64 byte) const
{
    byte = characterStart(byte);
    if (byte >= size())
        return size();
    ++byte;
    while (byte < size() && Continuation(static_cast<unsigned char>(at(byte))))
        ++byte;
    return byte;
}
