#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string_view>
#include <vector>

// The kinds of character for moving, selecting and finding by words, as Scintilla's view tells
// them: letters, digits, marks and "_" make words; blanks are spaces; the rest (punctuation,
// symbols, emoji) stand apart from words.
enum class CharClass { Space, LineBreak, Word, Punctuation };
// The kind of an ASCII byte, and of the character UTF-8 text starts with (of available bytes).
CharClass ClassOf(char byte);
CharClass ClassOfCharacter(const char *utf8, qint64 available);

// The bytes of UTF-8 text takes.
qint64 Utf8LengthOf(QStringView text);

// The text of a document in UTF-8 bytes (line breaks "\n"), held in one buffer with a gap where
// the last edit was, and a sparse index of where the text stands every few kilobytes: its
// UTF-16 units and its line breaks so far. Any position, line start or UTF-16 offset is found
// from the nearest entry with a scan of a few kilobytes, however long the line; an edit moves
// the gap and shifts the entries after it. Owns nothing but its bytes: no undo, no view.
class TextStore
{
public:
    // spacing: the bytes between index entries (small in tests).
    explicit TextStore(qint64 spacing = 4096);

    // The whole text anew.
    void assign(std::string_view utf8);
    // The same, holding utf8's own bytes (shared until either changes): no copy of a text read
    // from a file.
    void assignShared(const QByteArray &utf8);
    // Replaces the bytes from start to end (ends of characters) with utf8.
    void replace(qint64 start, qint64 end, std::string_view utf8);

    qint64 size() const { return qint64(m_buffer.size()) - m_gapLength; }
    qint64 units() const { return m_units; } // UTF-16 units of the whole text
    qint64 lineCount() const { return m_breaks + 1; }
    // The longest line's length in UTF-16 units that the text has had since it was assigned
    // (a line that got shorter still counts).
    qint64 longestLine() const { return m_longest; }
    // Grows with every change: what was worked out from the text at one version holds while
    // the version is the same.
    quint64 version() const { return m_version; }

    char at(qint64 byte) const;
    // The kind of the character that holds byte (every byte of a character is of its kind).
    CharClass classAt(qint64 byte) const;
    // length bytes from start, clipped to the text, in one piece: the gap moves out of the way.
    const char *range(qint64 start, qint64 length) const;
    QByteArray bytes(qint64 start, qint64 length) const;
    QString text(qint64 start, qint64 end) const; // between two byte positions

    // UTF-16 offsets and byte positions. A UTF-16 offset inside a surrogate pair, or past the
    // end, rounds down to the character that holds it.
    qint64 byteAt(qint64 unit) const;
    qint64 unitAt(qint64 byte) const;
    // Characters (code points) and byte positions, as screen readers count: a character beyond
    // 16 bits is one character and two UTF-16 units.
    qint64 characterAt(qint64 byte) const;
    qint64 byteAtCharacter(qint64 character) const;

    qint64 lineOf(qint64 byte) const;
    qint64 lineStart(qint64 line) const; // a line past the last gives the end
    qint64 lineEnd(qint64 line) const;   // before its "\n"

    // The first byte of the character that holds byte, and the byte after that character.
    qint64 characterStart(qint64 byte) const;
    qint64 characterAfter(qint64 byte) const;

private:
    struct Entry {
        qint64 byte;
        qint64 unit;      // UTF-16 units before byte
        qint64 line;      // line breaks before byte
        qint64 character; // characters before byte
    };

    void moveGap(qint64 to) const;
    void makeRoom(qint64 bytes);
    // The entry at or before byte, and the last whose line breaks are fewer than line.
    const Entry &entryAtByte(qint64 byte) const;
    const Entry &entryBeforeLine(qint64 line) const;
    // The byte of the character that holds count, counted as the entries' counted field counts
    // (UTF-16 units when a character beyond 16 bits counts twice, else characters).
    qint64 byteOfCount(qint64 count, qint64 Entry::*counted, bool pairsTwice) const;
    // Calls piece(pointer, length) for the bytes from start to end: at most two pieces.
    template <typename Piece> void scan(qint64 start, qint64 end, Piece piece) const;
    // Gives the stretch between two entries that holds from entries every m_spacing bytes,
    // when it has grown to more than twice that.
    void index(qint64 from);
    // The entries and totals of the whole text, the gap being at its end.
    void indexAll();
    // After utf8 went in from the start of firstLine to the end of lastLine.
    void growLongest(std::string_view utf8, qint64 firstLine, qint64 lastLine);

    qint64 m_spacing;
    // The bytes before the gap, the gap, the bytes after it. Read through constData(): a
    // buffer shared with the text it was loaded from is copied only when it changes.
    mutable QByteArray m_buffer;
    mutable qint64 m_gapStart = 0;
    qint64 m_gapLength = 0;
    std::vector<Entry> m_entries; // by byte; the first is at 0
    qint64 m_units = 0;
    qint64 m_breaks = 0;
    qint64 m_longest = 0;
    quint64 m_version = 0;
};
