#include "document/recoverycopy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <climits>

const QString kRecoveryCopySuffix = QStringLiteral(".recovery");

namespace {

const QByteArray kMagic = "quelm recovery 1";
// More than any header: a longer one is damage.
constexpr qint64 kMostHeader = 64 * 1024;

QByteArray Sum(const std::vector<QByteArray> &text)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray &piece : text)
        hash.addData(piece);
    return hash.result().toHex();
}

QByteArray Header(const RecoveryCopy &copy, const QByteArray &sum)
{
    QByteArray header = kMagic + '\n';
    header += "path " + QUrl::toPercentEncoding(copy.path) + '\n';
    header += "encoding " + QByteArray::number(int(copy.format.encoding)) + '\n';
    header += "final-line-break " + QByteArray::number(int(copy.format.finalLineBreak)) + '\n';
    header += "line-break " + QByteArray::number(int(copy.format.lineBreak)) + '\n';
    header += "rich-text " + QByteArray::number(int(copy.richText)) + '\n';
    header += "stamp " + QByteArray::number(int(copy.stamp.exists)) + ' '
              + QByteArray::number(copy.stamp.device) + ' ' + QByteArray::number(copy.stamp.inode)
              + ' ' + QByteArray::number(copy.stamp.size) + ' '
              + QByteArray::number(copy.stamp.modifiedNs) + ' '
              + QByteArray::number(copy.stamp.changeNs) + '\n';
    header += "caret " + QByteArray::number(copy.caret) + '\n';
    header += "changed " + QByteArray::number(copy.changed.toMSecsSinceEpoch()) + '\n';
    header += "bytes " + QByteArray::number(copy.bytes) + '\n';
    header += "sha256 " + sum + "\n\n";
    return header;
}

} // namespace

QString RecoveryInstanceOf(const QString &fileName)
{
    return fileName.section(QLatin1Char('-'), 0, -2);
}

QString RecoveryLockOf(const QString &folder, const QString &instance)
{
    return QDir(folder).filePath(instance + QStringLiteral(".lock"));
}

bool RecoveryCopy::fileChangedSince() const
{
    return !path.isEmpty() && diskfile::StampOf(path) != stamp;
}

RecoveryCopy ReadRecoveryCopy(const QString &file)
{
    RecoveryCopy copy;
    copy.file = file;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        copy.problem = QCoreApplication::translate("Recovery", "It cannot be read: %1")
                           .arg(in.errorString());
        return copy;
    }
    const QByteArray start = in.read(kMostHeader);
    const qsizetype end = start.indexOf("\n\n");
    const QList<QByteArray> lines = start.left(std::max<qsizetype>(end, 0)).split('\n');
    std::map<QByteArray, QList<QByteArray>> fields;
    for (const QByteArray &line : lines.mid(1)) {
        QList<QByteArray> words = line.split(' ');
        const QByteArray key = words.takeFirst();
        fields[key] = words;
    }
    bool ok = end > 0 && lines.value(0) == kMagic;
    auto number = [&fields, &ok](const char *key, int index = 0) {
        bool good = false;
        const qint64 value = fields[key].value(index).toLongLong(&good);
        ok = ok && good;
        return value;
    };
    if (ok) {
        copy.path = QUrl::fromPercentEncoding(fields["path"].value(0));
        const qint64 encoding = number("encoding");
        ok = ok && encoding >= 0 && encoding <= int(TextEncoding::Utf16BE);
        copy.format.encoding = TextEncoding(encoding);
        copy.format.finalLineBreak = number("final-line-break") != 0;
        // Copies written before line breaks and change times were kept have neither.
        if (fields.count("line-break")) {
            const qint64 lineBreak = number("line-break");
            ok = ok && lineBreak >= 0 && lineBreak <= int(LineBreak::Cr);
            copy.format.lineBreak = LineBreak(lineBreak);
        }
        copy.richText = fields["rich-text"].value(0) == "1";
        copy.stamp.exists = number("stamp", 0) != 0;
        copy.stamp.device = quint64(number("stamp", 1));
        copy.stamp.inode = quint64(number("stamp", 2));
        copy.stamp.size = number("stamp", 3);
        copy.stamp.modifiedNs = number("stamp", 4);
        if (fields["stamp"].size() > 5)
            copy.stamp.changeNs = number("stamp", 5);
        copy.caret = int(std::clamp<qint64>(number("caret"), 0, INT_MAX));
        copy.changed = QDateTime::fromMSecsSinceEpoch(number("changed"), Qt::UTC);
        copy.bytes = number("bytes");
        ok = ok && copy.bytes >= 0 && fields["sha256"].value(0).size() == 64;
    }
    if (!ok) {
        copy.problem = QCoreApplication::translate("Recovery", "It is damaged.");
        return copy;
    }
    if (in.size() != end + 2 + copy.bytes)
        copy.problem = QCoreApplication::translate("Recovery", "It was cut short.");
    else if (copy.bytes > kMaxDocumentBytes)
        copy.problem = QCoreApplication::translate("Recovery",
                                                   "It is too large to open (%1 MB; quelm opens "
                                                   "documents up to %2 MB).")
                           .arg(copy.bytes >> 20)
                           .arg(kMaxDocumentBytes >> 20);
    return copy;
}

bool ReadRecoveredText(const RecoveryCopy &copy, QByteArray *utf8, QString *problem)
{
    QFile in(copy.file);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = QCoreApplication::translate("Recovery", "It cannot be read: %1")
                       .arg(in.errorString());
        return false;
    }
    const QByteArray start = in.read(kMostHeader);
    const qsizetype end = start.indexOf("\n\n");
    const QByteArray sumLine = start.left(end).split('\n').last();
    if (end < 0 || !in.seek(end + 2)) {
        *problem = QCoreApplication::translate("Recovery", "It is damaged.");
        return false;
    }
    *utf8 = in.read(copy.bytes + 1);
    if (utf8->size() != copy.bytes || Sum({*utf8}) != sumLine.mid(7)) {
        *problem = QCoreApplication::translate("Recovery", "Its text is damaged.");
        utf8->clear();
        return false;
    }
    return true;
}

bool WriteRecoveryCopy(const RecoveryCopy &copy, const std::vector<QByteArray> &text,
                       QString *error)
{
    RecoveryCopy described = copy;
    described.bytes = 0;
    for (const QByteArray &piece : text)
        described.bytes += piece.size();
    QSaveFile out(copy.file);
    bool ok = out.open(QIODevice::WriteOnly);
    ok = ok && out.write(Header(described, Sum(text))) >= 0;
    for (const QByteArray &piece : text)
        ok = ok && out.write(piece) == piece.size();
    ok = ok && out.commit();
    if (!ok)
        *error = out.errorString();
    return ok;
}
