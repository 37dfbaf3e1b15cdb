#pragma once

#include "editor/editor.h"
#include "platform/diskfile.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class Editor;

// How a document's bytes were encoded, so that saving writes them back the same way.
// Named: any other encoding Qt's converters know (through ICU), by DocumentFormat::codec.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252, Utf16LE, Utf16BE, Named };

// How lines end in a document file. A file with more than one kind is written back with the
// kind it has most of (the user is asked first: see MixedLineBreaks).
enum class LineBreak { CrLf, Lf, Cr };
// A kind of line break as a bit of DocumentFormat::lineBreaksFound.
constexpr unsigned LineBreakKind(LineBreak lineBreak)
{
    return 1u << unsigned(lineBreak);
}

// What a document file looked like apart from its text, so that saving keeps it.
struct DocumentFormat {
    TextEncoding encoding = TextEncoding::Utf8;
    bool finalLineBreak = true;            // the last line ends with a line break
    LineBreak lineBreak = LineBreak::CrLf; // new documents are written with CR LF
    QByteArray codec{}; // the encoding's name when it is Named ("windows-1251", "Shift_JIS")
    // Characters a single-byte or named encoding cannot hold are written as character
    // references ("&#8364;") instead of the whole file going to UTF-8.
    bool characterReferences{false};
    // A UTF-16 file that had no byte-order mark is written back without one.
    bool withoutByteOrderMark{false};
    // The kinds of line break the file had when read (LineBreakKind bits); a save writes them
    // all as lineBreak.
    unsigned lineBreaksFound{0};
};

// Whether a document read from a file in format has lines that end in more than one way, which
// a save would make all alike; the kinds, named ("CR LF, LF"), or empty when it has not.
QString MixedLineBreaks(const DocumentFormat &format);
// The name of a kind of line break: "CR LF", "LF", "CR".
QString LineBreakName(LineBreak lineBreak);

// The encoding's name as a page declares it ("UTF-8", "windows-1252", the codec's own).
QByteArray EncodingName(const DocumentFormat &format);

// Where a page's <meta> in its first 4 KB names its encoding (<meta charset="..."> or
// http-equiv's "charset=..."): the name and its place in text, in UTF-16 units; an empty name
// when it names none.
struct EncodingDeclaration {
    QByteArray name;
    qsizetype at = 0;
    qsizetype length = 0;
};
EncodingDeclaration DeclaredEncodingIn(QStringView text);
// Whether a page declaring name is read by browsers as written in format: names of one
// encoding are the same ("utf8" and "UTF-8"; "iso-8859-1" and Windows-1252, as browsers take
// it); a UTF-16 file's byte-order mark says what it is, whatever it declares.
bool DeclarationFits(const QByteArray &name, const DocumentFormat &format);

struct ReadResult {
    bool ok = false;
    QString text; // line breaks as "\n"; the one that ends the last line is not part of it
    // The same text in UTF-8, in place of text, when it was asked for and the file is UTF-8:
    // a large file then reaches the editor without a UTF-16 copy of it.
    QByteArray utf8;

    // The text, whichever form it came in.
    QString plainText() const { return utf8.isEmpty() ? text : QString::fromUtf8(utf8); }
    DocumentFormat format;
    diskfile::Stamp stamp; // the file as it was read
    // The file held rich-text source: text is the plain text it shows, runs its formats.
    bool richText = false;
    std::vector<FormattedRun> runs;
    QString error; // why the file could not be read, for a message
};

struct WriteResult {
    bool ok = false;
    DocumentFormat format; // what was written
    diskfile::Stamp stamp; // the file as it was written
    QString error;
};

// The largest document the editor takes, in bytes: as many as positions in a text can count
// (UTF-16 units in an int; a text has no more units than bytes), and no more than a quarter of
// the machine's memory (an open document holds about its size, and a copy, a search without
// case or a paste may want as much again), never under 256 MB.
qint64 MaxDocumentBytes();

// Reads a document file whole: by a byte-order mark (UTF-8, UTF-16), else by the encoding a
// <meta> in its first 4 KB declares, else as UTF-8 when it is valid UTF-8, else in the
// encoding uchardet finds, else Windows-1252. CR LF, LF and CR all end a line; the kind the file
// has most of, and whether the last line ends with one (that break is not part of the text), are
// noted in the format, so a file read and written unchanged keeps its bytes. Refuses folders, pipes
// and devices, binary files and files over maxBytes. The form the text of a file is wanted in.
enum class TextForm {
    Utf16,            // always text
    Utf8WhenPossible, // utf8 for a UTF-8 file, text for any other
};
ReadResult ReadDocumentFile(const QString &path, qint64 maxBytes = MaxDocumentBytes(),
                            TextForm form = TextForm::Utf16);
// The same for bytes already read (the result has no stamp).
ReadResult DecodeDocument(QByteArray bytes, TextForm form = TextForm::Utf16);

// Reads a document file in the encoding named (as EncodingName gives them), whatever its
// bytes suggest; fails, saying so, when its bytes are not text in that encoding.
ReadResult ReadDocumentFileAs(const QString &path, const QByteArray &encoding);
// The format for writing in the encoding named, the rest of format kept.
DocumentFormat WithEncoding(DocumentFormat format, const QByteArray &encoding);
// The encodings offered by name, the common ones of the web first.
QList<QByteArray> OfferedEncodings();

// Loads what was read into an editor as a fresh start, from whichever form it came in.
void LoadRead(Editor &editor, const ReadResult &read);

// Writes text with the format's line breaks (and one at the end when the format asks for it),
// in the format's encoding, so that a failure leaves the old file whole (see diskfile::WriteFile).
// Text that Windows-1252 cannot hold is written as UTF-8 instead, so no character is lost.
WriteResult WriteDocumentBytes(const QString &path, const QString &text,
                               const DocumentFormat &format = {});

// Text handed over in pieces, so that writing a large document needs no copy of all of it:
// piece(from, count) is the text from from, count characters long (a piece ends between
// characters; the next one starts where it ended).
struct TextSource {
    qsizetype length;
    std::function<QString(qsizetype from, qsizetype count)> piece;
};
WriteResult WriteDocumentBytes(const QString &path, const TextSource &text,
                               const DocumentFormat &format = {});

// Where in text the first character is that the format's encoding cannot hold, in UTF-16
// units; -1 when it holds every one (UTF-8 and UTF-16 always do).
qsizetype FirstUnencodable(const TextSource &text, const DocumentFormat &format);
