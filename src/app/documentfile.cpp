#include "app/documentfile.h"

#include "tags/plaintexteditor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes it leaves undefined map to the C1 controls
// of the same number, so every byte reads and writes back unchanged.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b <= 0x9F) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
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

// Text with each "\n" written as CR LF, into out (whose room is reused chunk after chunk).
void toFileLines(QString &out, QStringView text)
{
    out.resize(text.size() * 2);
    QChar *o = out.data();
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            *o++ = QLatin1Char('\r');
        *o++ = c;
    }
    out.truncate(o - out.constData());
}

// Characters converted and written at a time, so that a save needs little memory beside the
// document.
constexpr qsizetype kWriteChunk = qsizetype(1) << 16;

const QString kFolderError = QStringLiteral("This is a folder, not a file.");

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1 << 20), 'f', bytes < (10 << 20) ? 1 : 0);
}

} // namespace

ReadResult ReadDocumentFile(const QString &path, qint64 maxBytes)
{
    ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = QStringLiteral("The file does not exist.");
        return result;
    }
    if (info.isDir()) {
        result.error = kFolderError;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    if (file.size() > maxBytes) {
        result.error = QStringLiteral("The file is too large (%1 MB); the editor takes files "
                                      "up to %2 MB.")
                           .arg(megabytes(file.size()), megabytes(maxBytes));
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    if (bytes.contains('\0')) {
        result.error = QStringLiteral("This is not a text file: it holds binary data.");
        return result;
    }

    const QByteArray bom("\xEF\xBB\xBF");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    if (bytes.startsWith(bom)) {
        result.text = utf8.decode(QByteArrayView(bytes).sliced(bom.size()));
        result.format.encoding = TextEncoding::Utf8WithBom;
    } else {
        result.text = utf8.decode(bytes);
        result.format.encoding = TextEncoding::Utf8;
    }
    if (utf8.hasError()) {
        result.text = decodeCp1252(bytes);
        result.format.encoding = TextEncoding::Windows1252;
    }
    result.text = NormaliseLineBreaks(std::move(result.text));
    result.format.finalLineBreak = result.text.endsWith(QLatin1Char('\n'));
    if (result.format.finalLineBreak)
        result.text.chop(1);
    result.ok = true;
    return result;
}

WriteResult WriteDocumentBytes(const QString &path, const QString &text,
                               const DocumentFormat &format)
{
    WriteResult result;
    result.format = format;
    const bool singleByte = format.encoding == TextEncoding::Windows1252 && fitsCp1252(text);
    if (format.encoding == TextEncoding::Windows1252 && !singleByte)
        result.format.encoding = TextEncoding::Utf8;

    if (QFileInfo(path).isDir()) {
        result.error = kFolderError;
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.errorString();
        return result;
    }
    // Stateful, so a surrogate pair split between two chunks is still one character.
    QStringEncoder utf8(QStringEncoder::Utf8);
    auto write = [&](QStringView piece) {
        const QByteArray bytes = singleByte ? encodeCp1252(piece) : QByteArray(utf8.encode(piece));
        return file.write(bytes) == bytes.size();
    };

    bool ok = true;
    if (result.format.encoding == TextEncoding::Utf8WithBom)
        ok = file.write("\xEF\xBB\xBF", 3) == 3;
    QString piece;
    for (qsizetype at = 0; ok && at < text.size(); at += kWriteChunk) {
        toFileLines(piece, QStringView(text).mid(at, kWriteChunk));
        ok = write(piece);
    }
    if (ok && format.finalLineBreak)
        ok = write(u"\r\n");
    // Without a commit the temporary file is dropped and the old file stays as it was.
    if (!ok || !file.commit()) {
        result.error = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}
