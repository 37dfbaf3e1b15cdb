#include "document/documentfile.h"

#include "document/cp1252.h"
#include "document/rtfreader.h"

#include "editor/editor.h"
#include "editor/linebreaks.h"
#include "editor/utf8.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <uchardet/uchardet.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

QString decodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = Cp1252Char(b);
    }
    return text;
}

// The Windows-1252 byte of a character, or -1 when it has none.
int cp1252Byte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    const auto *it = std::find(kCp1252High.begin(), kCp1252High.end(), u);
    return it == kCp1252High.end() ? -1 : int(0x80 + (it - kCp1252High.begin()));
}

bool fitsCp1252(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return cp1252Byte(c.unicode()) >= 0; });
}

// Only for text that fitsCp1252.
QByteArray encodeCp1252(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text)
        *out++ = char(cp1252Byte(c.unicode()));
    return bytes;
}

// Text with each "\n" written as the file's line break, into out (whose room is reused chunk
// after chunk).
void toFileLines(QString &out, QStringView text, LineBreak lineBreak)
{
    out.resize(text.size() * 2);
    QChar *o = out.data();
    for (const QChar c : text) {
        if (c != QLatin1Char('\n')) {
            *o++ = c;
            continue;
        }
        if (lineBreak != LineBreak::Lf)
            *o++ = QLatin1Char('\r');
        if (lineBreak != LineBreak::Cr)
            *o++ = c;
    }
    out.truncate(o - out.constData());
}

QStringView lineBreakText(LineBreak lineBreak)
{
    return lineBreak == LineBreak::CrLf ? u"\r\n" : lineBreak == LineBreak::Lf ? u"\n" : u"\r";
}

// The kind of line break a text (bytes or UTF-16) has most of (CR LF when it has none, or as
// many of it as of another), and the kinds it has.
struct LineBreaksFound {
    LineBreak most = LineBreak::CrLf;
    unsigned kinds = 0;
};

LineBreaksFound lineBreaksOf(qsizetype crlf, qsizetype lf, qsizetype cr)
{
    LineBreaksFound found;
    found.kinds = (crlf ? LineBreakKind(LineBreak::CrLf) : 0)
                  | (lf ? LineBreakKind(LineBreak::Lf) : 0)
                  | (cr ? LineBreakKind(LineBreak::Cr) : 0);
    if (crlf >= lf && crlf >= cr)
        found.most = LineBreak::CrLf;
    else
        found.most = lf >= cr ? LineBreak::Lf : LineBreak::Cr;
    return found;
}

template <class Char> LineBreaksFound lineBreaksIn(const Char *c, const Char *end)
{
    qsizetype crlf = 0, lf = 0, cr = 0;
    for (; c != end; ++c) {
        if (*c == Char('\n')) {
            ++lf;
        } else if (*c == Char('\r')) {
            if (c + 1 != end && c[1] == Char('\n')) {
                ++crlf;
                ++c;
            } else {
                ++cr;
            }
        }
    }
    return lineBreaksOf(crlf, lf, cr);
}

// Notes in format how the lines of bytes end and makes every break "\n", in one pass in place:
// what a large file's bytes go through before they are the document's. The LF are counted
// sixteen bytes at a time; between two CR the bytes move in one stretch.
void normaliseNotingLineBreaks(DocumentFormat &format, QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    const qsizetype allLf = qsizetype(utf8::Count(bytes.constData(), size).breaks);
    qsizetype crlf = 0;
    qsizetype cr = 0;
    if (const void *first = std::memchr(bytes.constData(), '\r', std::size_t(size))) {
        const qsizetype firstAt = static_cast<const char *>(first) - bytes.constData();
        char *data = bytes.data();
        qsizetype out = firstAt;
        for (qsizetype at = firstAt; at < size;) {
            // at is a CR.
            data[out++] = '\n';
            if (at + 1 < size && data[at + 1] == '\n') {
                ++crlf;
                at += 2;
            } else {
                ++cr;
                ++at;
            }
            const auto *next = static_cast<const char *>(
                std::memchr(data + at, '\r', std::size_t(size - at)));
            const qsizetype runEnd = next ? next - data : size;
            std::memmove(data + out, data + at, std::size_t(runEnd - at));
            out += runEnd - at;
            at = runEnd;
        }
        bytes.truncate(out);
    }
    const LineBreaksFound found = lineBreaksOf(crlf, allLf - crlf, cr);
    format.lineBreak = found.most;
    format.lineBreaksFound = found.kinds;
}

// Notes in format how the lines of a text end.
template <class Text> void noteLineBreaks(DocumentFormat &format, const Text &text)
{
    const LineBreaksFound found = [&text] {
        if constexpr (std::is_same_v<Text, QString>)
            return lineBreaksIn(text.utf16(), text.utf16() + text.size());
        else
            return lineBreaksIn(text.constData(), text.constData() + text.size());
    }();
    format.lineBreak = found.most;
    format.lineBreaksFound = found.kinds;
}

// Characters converted and written at a time, so that a save needs little memory beside the
// document; large enough that a page on one long line is taken in few pieces (finding where
// a piece starts in a line costs in proportion to how far into the line it is).
constexpr qsizetype kWriteChunk = qsizetype(1) << 21;

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom("\xFF\xFE");
const QByteArray kUtf16BEBom("\xFE\xFF");

// The text of bytes that carry a UTF-16 byte-order mark; false when they are not UTF-16.
bool decodeUtf16(const QByteArray &bytes, ReadResult &result)
{
    const bool little = bytes.startsWith(kUtf16LEBom);
    if (!little && !bytes.startsWith(kUtf16BEBom))
        return false;
    QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless);
    result.text = decoder.decode(QByteArrayView(bytes).sliced(2));
    result.format.encoding = little ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
    return !decoder.hasError() && bytes.size() % 2 == 0;
}

// Whether bytes without a byte-order mark are UTF-16, as a text of markup and Latin letters is:
// a zero byte in at least every second character, always on the same side of its pair (the
// high byte of a character below U+0100), never on the other. Little-endian in little.
bool looksLikeUtf16(const QByteArray &bytes, bool &little)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return false;
    const qsizetype looked = std::min<qsizetype>(bytes.size(), 64 * 1024);
    qsizetype zeroFirst = 0;
    qsizetype zeroSecond = 0;
    for (qsizetype at = 0; at + 1 < looked; at += 2) {
        zeroFirst += bytes[at] == '\0';
        zeroSecond += bytes[at + 1] == '\0';
    }
    const qsizetype pairs = looked / 2;
    if (zeroSecond * 2 >= pairs && zeroFirst == 0) {
        little = true;
        return true;
    }
    if (zeroFirst * 2 >= pairs && zeroSecond == 0) {
        little = false;
        return true;
    }
    return false;
}

// The text decoded: its line breaks noted in the format and made "\n", the one that ends the
// last line taken off.
void FinishText(ReadResult &result)
{
    noteLineBreaks(result.format, result.text);
    result.text = NormaliseLineBreaks(std::move(result.text));
    result.format.finalLineBreak = result.text.endsWith(QLatin1Char('\n'));
    if (result.format.finalLineBreak)
        result.text.chop(1);
    result.ok = true;
}

} // namespace

qint64 MaxDocumentBytes()
{
    static const qint64 most = [] {
        constexpr qint64 kLeast = qint64(256) << 20;
        constexpr qint64 kCounted = (qint64(2) << 30) - (qint64(1) << 20); // 2047 MB
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long page = ::sysconf(_SC_PAGESIZE);
        const qint64 memory = pages > 0 && page > 0 ? qint64(pages) * page : 0;
        return std::clamp(memory / 4, kLeast, kCounted);
    }();
    return most;
}

ReadResult ReadDocumentFile(const QString &path, qint64 maxBytes, TextForm form)
{
    diskfile::ReadBytes read = diskfile::ReadRegularFile(path, maxBytes);
    if (!read.ok) {
        ReadResult result;
        result.error = read.error;
        return result;
    }
    ReadResult result = DecodeDocument(std::move(read.bytes), form);
    result.stamp = read.stamp;
    return result;
}

namespace {

// The encoding a page declares in a <meta> in its first 4 KB: <meta charset="..."> or
// <meta http-equiv="Content-Type" content="text/html; charset=...">; empty when none.
QByteArray DeclaredEncoding(const QByteArray &bytes)
{
    // Most pages declare none: those without the word, in any case, are not read further.
    const QByteArrayView head(bytes.constData(), std::min<qsizetype>(bytes.size(), 4096));
    constexpr std::string_view word = "charset";
    const auto folded = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (std::search(head.begin(), head.end(), word.begin(), word.end(),
                    [folded](char a, char b) { return folded(a) == b; })
        == head.end())
        return QByteArray();
    return DeclaredEncodingIn(QString::fromLatin1(head)).name;
}

bool IsUtf8Name(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    return lower == "utf-8" || lower == "utf8";
}

// Names that mean Windows-1252 to a browser, which the program reads and writes as it always
// has.
bool IsWindows1252Name(const QByteArray &name)
{
    const QByteArray lower = name.toLower();
    return lower == "windows-1252" || lower == "cp1252" || lower == "iso-8859-1"
           || lower == "latin1" || lower == "us-ascii" || lower == "ascii";
}

// What uchardet makes of bytes that are not UTF-8; empty when it has no answer. A text with
// few bytes past ASCII says too little to tell code pages apart: that is left to Windows-1252.
QByteArray DetectedEncoding(const QByteArray &bytes)
{
    constexpr int kFewest = 16;
    int high = 0;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80 && ++high >= kFewest)
            break;
    }
    if (high < kFewest)
        return QByteArray();
    uchardet_t detector = uchardet_new();
    // A megabyte tells as well as the whole of a large file.
    uchardet_handle_data(detector, bytes.constData(),
                         std::size_t(std::min<qsizetype>(bytes.size(), 1 << 20)));
    uchardet_data_end(detector);
    QByteArray name(uchardet_get_charset(detector));
    uchardet_delete(detector);
    // uchardet's names for code pages ICU knows by others.
    if (name == "UHC")
        name = "CP949"; // a superset of EUC-KR
    return name;
}

// Decodes bytes in the encoding named (as EncodingName gives them; a byte-order mark of it
// is passed over); false when Qt knows no such encoding or the bytes are not text in it.
bool DecodeAs(const QByteArray &bytes, const QByteArray &encoding, ReadResult &result)
{
    const DocumentFormat format = WithEncoding(result.format, encoding);
    if (format.encoding == TextEncoding::Windows1252) {
        result.text = decodeCp1252(bytes);
        result.format = format;
        return true;
    }
    QByteArrayView body(bytes);
    const char *name = format.codec.constData();
    QByteArray bom;
    if (format.encoding == TextEncoding::Utf8) {
        name = "UTF-8";
        bom = kUtf8Bom;
    } else if (format.encoding == TextEncoding::Utf16LE) {
        name = "UTF-16LE";
        bom = kUtf16LEBom;
    } else if (format.encoding == TextEncoding::Utf16BE) {
        name = "UTF-16BE";
        bom = kUtf16BEBom;
    }
    const bool withBom = !bom.isEmpty() && bytes.startsWith(bom);
    if (withBom)
        body = body.sliced(bom.size());
    QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return false;
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return false;
    result.text = std::move(text);
    result.format = format;
    if (withBom && format.encoding == TextEncoding::Utf8)
        result.format.encoding = TextEncoding::Utf8WithBom;
    result.format.withoutByteOrderMark = !withBom
                                         && (format.encoding == TextEncoding::Utf16LE
                                             || format.encoding == TextEncoding::Utf16BE);
    return true;
}

// Whether the encoding of format holds all of text.
bool Holds(const DocumentFormat &format, QStringView text)
{
    if (format.encoding == TextEncoding::Windows1252)
        return fitsCp1252(text);
    if (format.encoding != TextEncoding::Named)
        return true;
    // The converter puts a stand-in for what it cannot hold: text that does not read back as
    // itself has such a character.
    QStringEncoder out(format.codec.constData(), QStringEncoder::Flag::Stateless);
    QStringDecoder back(format.codec.constData(), QStringDecoder::Flag::Stateless);
    if (!out.isValid() || !back.isValid())
        return false;
    const QByteArray bytes = out.encode(text);
    return !out.hasError() && QString(back.decode(bytes)) == text;
}

// The characters of text the encoding cannot hold as character references.
QString WithReferences(const DocumentFormat &format, QStringView text)
{
    if (Holds(format, text))
        return text.toString();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.mid(i, length);
        if (Holds(format, character))
            out += character;
        else
            out += QStringLiteral("&#%1;").arg(character.toUcs4().value(0));
        i += length;
    }
    return out;
}

} // namespace

qsizetype FirstUnencodable(const TextSource &text, const DocumentFormat &format)
{
    if (format.encoding != TextEncoding::Windows1252 && format.encoding != TextEncoding::Named)
        return -1;
    for (qsizetype at = 0; at < text.length;) {
        const QString piece = text.piece(at, kWriteChunk);
        if (piece.isEmpty())
            return -1;
        if (!Holds(format, piece)) {
            for (qsizetype i = 0; i < piece.size();) {
                const qsizetype length = piece.at(i).isHighSurrogate() ? 2 : 1;
                if (!Holds(format, QStringView(piece).mid(i, length)))
                    return at + i;
                i += length;
            }
        }
        at += piece.size();
    }
    return -1;
}

QString LineBreakName(LineBreak lineBreak)
{
    return lineBreak == LineBreak::CrLf ? QStringLiteral("CR LF")
           : lineBreak == LineBreak::Lf ? QStringLiteral("LF")
                                        : QStringLiteral("CR");
}

QString MixedLineBreaks(const DocumentFormat &format)
{
    QStringList kinds;
    for (const LineBreak kind : {LineBreak::CrLf, LineBreak::Lf, LineBreak::Cr})
        if (format.lineBreaksFound & LineBreakKind(kind))
            kinds << LineBreakName(kind);
    return kinds.size() > 1 ? kinds.join(QStringLiteral(", ")) : QString();
}

QByteArray EncodingName(const DocumentFormat &format)
{
    switch (format.encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        return "UTF-8";
    case TextEncoding::Windows1252:
        return "windows-1252";
    case TextEncoding::Utf16LE:
        return "UTF-16LE";
    case TextEncoding::Utf16BE:
        return "UTF-16BE";
    case TextEncoding::Named:
        return format.codec;
    }
    return QByteArray();
}

EncodingDeclaration DeclaredEncodingIn(QStringView text)
{
    static const QRegularExpression meta(
        QStringLiteral("<meta\\s[^>]*?charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!text.left(4096).contains(QLatin1String("charset"), Qt::CaseInsensitive))
        return {};
    const QRegularExpressionMatch found = meta.match(text.left(4096));
    if (!found.hasMatch())
        return {};
    return {found.captured(1).toLatin1(), found.capturedStart(1), found.capturedLength(1)};
}

bool DeclarationFits(const QByteArray &name, const DocumentFormat &format)
{
    switch (format.encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        return IsUtf8Name(name);
    case TextEncoding::Windows1252:
        return IsWindows1252Name(name);
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return true;
    case TextEncoding::Named:
        return name.compare(format.codec, Qt::CaseInsensitive) == 0;
    }
    return true;
}

ReadResult DecodeDocument(QByteArray bytes, TextForm form)
{
    ReadResult result;
    if (rtf::IsRichText(bytes)) {
        rtf::Document document = rtf::Read(bytes);
        result.text = std::move(document.text);
        result.runs = std::move(document.runs);
        result.richText = true;
        // As in a plain file, the break that ends the last line is not part of the text.
        result.format.finalLineBreak = result.text.endsWith(QLatin1Char('\n'));
        if (result.format.finalLineBreak) {
            result.text.chop(1);
            if (!result.runs.empty()) {
                FormattedRun &last = result.runs.back();
                last.length = std::min<int>(last.length, int(result.text.size()) - last.start);
                if (last.length <= 0)
                    result.runs.pop_back();
            }
        }
        result.ok = true;
        return result;
    }
    const QString binary = QCoreApplication::translate(
        "DocumentFile", "This is not a text file: it holds binary data.");
    if (bytes.startsWith(kUtf16LEBom) || bytes.startsWith(kUtf16BEBom)) {
        if (!decodeUtf16(bytes, result) || result.text.contains(QChar(0))) {
            result.error = binary;
            return result;
        }
    } else if (bool little = false; bytes.contains('\0') && looksLikeUtf16(bytes, little)) {
        // UTF-16 that carries no mark: read as it is, written back without one.
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        result.text = decoder.decode(bytes);
        result.format.encoding = little ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        result.format.withoutByteOrderMark = true;
        // Text has no control characters but its blanks and breaks.
        const bool controls = std::any_of(result.text.cbegin(), result.text.cend(), [](QChar c) {
            return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f';
        });
        if (decoder.hasError() || controls) {
            result.error = binary;
            return result;
        }
    } else if (bytes.contains('\0')) {
        result.error = binary;
        return result;
    } else if (const QByteArray declared = bytes.startsWith(kUtf8Bom) ? QByteArray()
                                                                      : DeclaredEncoding(bytes);
               !declared.isEmpty() && !declared.toLower().startsWith("utf")
               && DecodeAs(bytes, declared, result)) {
        // In the encoding the page declares. A page that declares UTF-8 is taken as below;
        // one that declares UTF-16 or UTF-32 without their byte-order mark holds no zero
        // bytes, so it is not in them (browsers read it as UTF-8 too).
    } else if (const bool bom = bytes.startsWith(kUtf8Bom);
               form == TextForm::Utf8WhenPossible
               && QByteArrayView(bytes).sliced(bom ? kUtf8Bom.size() : 0).isValidUtf8()) {
        result.format.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        if (bom)
            bytes.remove(0, kUtf8Bom.size());
        normaliseNotingLineBreaks(result.format, bytes);
        result.utf8 = std::move(bytes);
        result.format.finalLineBreak = result.utf8.endsWith('\n');
        if (result.format.finalLineBreak)
            result.utf8.chop(1);
        result.ok = true;
        return result;
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        result.text = utf8.decode(QByteArrayView(bytes).sliced(bom ? kUtf8Bom.size() : 0));
        result.format.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        if (utf8.hasError()) {
            // Not UTF-8: in the encoding uchardet finds, else Windows-1252.
            const QByteArray detected = DetectedEncoding(bytes);
            if (detected.isEmpty() || IsWindows1252Name(detected)
                || !DecodeAs(bytes, detected, result)) {
                result.text = decodeCp1252(bytes);
                result.format.encoding = TextEncoding::Windows1252;
                result.format.codec.clear();
            }
        }
    }
    FinishText(result);
    return result;
}

DocumentFormat WithEncoding(DocumentFormat format, const QByteArray &encoding)
{
    const QByteArray lower = encoding.toLower();
    format.codec.clear();
    format.withoutByteOrderMark = false;
    if (IsUtf8Name(encoding))
        format.encoding = TextEncoding::Utf8;
    else if (lower == "utf-16le")
        format.encoding = TextEncoding::Utf16LE;
    else if (lower == "utf-16be")
        format.encoding = TextEncoding::Utf16BE;
    else if (IsWindows1252Name(encoding))
        format.encoding = TextEncoding::Windows1252;
    else {
        format.encoding = TextEncoding::Named;
        format.codec = encoding;
    }
    return format;
}

QList<QByteArray> OfferedEncodings()
{
    return {"UTF-8",        "UTF-16LE",     "UTF-16BE",     "windows-1252", "windows-1250",
            "windows-1251", "windows-1253", "windows-1254", "ISO-8859-2",   "ISO-8859-7",
            "ISO-8859-15",  "KOI8-R",       "Shift_JIS",    "EUC-JP",       "EUC-KR",
            "GB18030",      "Big5"};
}

ReadResult ReadDocumentFileAs(const QString &path, const QByteArray &encoding)
{
    diskfile::ReadBytes read = diskfile::ReadRegularFile(path, MaxDocumentBytes());
    ReadResult result;
    if (!read.ok) {
        result.error = read.error;
        return result;
    }
    result.stamp = read.stamp;
    if (!QStringDecoder(WithEncoding({}, encoding).encoding == TextEncoding::Named
                            ? encoding.constData()
                            : "UTF-8")
             .isValid()) {
        result.error = QCoreApplication::translate("DocumentFile",
                                                   "quelm does not know the encoding %1.")
                           .arg(QString::fromLatin1(encoding));
        return result;
    }
    if (!DecodeAs(read.bytes, encoding, result)) {
        result.error = QStringLiteral("This file is not in %1: some of its bytes mean nothing "
                                      "there.")
                           .arg(QString::fromLatin1(encoding));
        return result;
    }
    FinishText(result);
    return result;
}

void LoadRead(Editor &editor, const ReadResult &read)
{
    if (read.richText)
        editor.loadFormatted(read.text, read.runs);
    else if (read.utf8.isEmpty())
        editor.loadText(read.text);
    else
        editor.loadUtf8(read.utf8);
}

WriteResult WriteDocumentBytes(const QString &path, const QString &text,
                               const DocumentFormat &format)
{
    return WriteDocumentBytes(
        path,
        TextSource{text.size(),
                   [&text](qsizetype from, qsizetype count) { return text.mid(from, count); }},
        format);
}

WriteResult WriteDocumentBytes(const QString &path, const TextSource &text,
                               const DocumentFormat &format)
{
    WriteResult result;
    result.format = format;
    const TextEncoding encoding = format.encoding;
    // Each piece as it comes; a piece may end a little before where it was asked to (between
    // characters), and the next starts there.
    auto forEachPiece = [&text](const std::function<bool(const QString &)> &take) {
        for (qsizetype at = 0; at < text.length;) {
            const QString piece = text.piece(at, kWriteChunk);
            if (piece.isEmpty() || !take(piece))
                return piece.isEmpty();
            at += piece.size();
        }
        return true;
    };
    const bool references = format.characterReferences
                            && (encoding == TextEncoding::Windows1252
                                || encoding == TextEncoding::Named);
    bool singleByte = encoding == TextEncoding::Windows1252;
    if (singleByte && !references)
        forEachPiece(
            [&singleByte](const QString &piece) { return singleByte = fitsCp1252(piece); });
    if (encoding == TextEncoding::Windows1252 && !singleByte)
        result.format.encoding = TextEncoding::Utf8;
    // A named encoding must hold every character, else the file is written in UTF-8, so that
    // none is lost.
    bool named = encoding == TextEncoding::Named
                 && QStringEncoder(format.codec.constData()).isValid();
    if (named && !references)
        forEachPiece(
            [&named, &format](const QString &piece) { return named = Holds(format, piece); });
    if (encoding == TextEncoding::Named && !named) {
        result.format.encoding = TextEncoding::Utf8;
        result.format.codec.clear();
    }
    // UTF-8 for a page whose <meta> names another encoding (one it was in before): with a
    // byte-order mark, which readers (this one and browsers) take over the declaration; else
    // the page would be read back in the encoding it names, every character past ASCII wrong.
    if (result.format.encoding == TextEncoding::Utf8) {
        const QByteArray declared = DeclaredEncoding(text.piece(0, 4096).toLatin1());
        if (!declared.isEmpty() && !declared.toLower().startsWith("utf"))
            result.format.encoding = TextEncoding::Utf8WithBom;
    }

    const diskfile::WriteOutcome written = diskfile::WriteFile(
        path, [&](const diskfile::Sink &write) {
            // Stateful, so a surrogate pair split between two chunks is still one character.
            QStringEncoder encoder = named ? QStringEncoder(format.codec.constData())
                                     : encoding == TextEncoding::Utf16LE
                                         ? QStringEncoder(QStringEncoder::Utf16LE)
                                     : encoding == TextEncoding::Utf16BE
                                         ? QStringEncoder(QStringEncoder::Utf16BE)
                                         : QStringEncoder(QStringEncoder::Utf8);
            auto put = [&](QStringView piece) {
                if (references) {
                    const QString held = WithReferences(format, piece);
                    return write(singleByte ? encodeCp1252(held)
                                            : QByteArray(encoder.encode(held)));
                }
                return write(singleByte ? encodeCp1252(piece) : QByteArray(encoder.encode(piece)));
            };
            bool ok = true;
            if (result.format.encoding == TextEncoding::Utf8WithBom)
                ok = write(kUtf8Bom);
            else if (encoding == TextEncoding::Utf16LE && !format.withoutByteOrderMark)
                ok = write(kUtf16LEBom);
            else if (encoding == TextEncoding::Utf16BE && !format.withoutByteOrderMark)
                ok = write(kUtf16BEBom);
            QString lines;
            ok = ok && forEachPiece([&](const QString &piece) {
                     toFileLines(lines, piece, format.lineBreak);
                     return put(lines);
                 });
            if (ok && format.finalLineBreak)
                ok = put(lineBreakText(format.lineBreak));
            return ok;
        });
    if (!written.ok) {
        result.error = written.error;
        return result;
    }
    result.stamp = written.stamp;
    // Every line of the file written ends alike.
    result.format.lineBreaksFound = LineBreakKind(format.lineBreak);
    result.ok = true;
    return result;
}
