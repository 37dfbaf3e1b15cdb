#include "document/recoverycopy.h"

#include "editor/textstore.h"
#include "editor/utf8.h"
#include "platform/privatefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <optional>
#include <unistd.h>

const QString kRecoveryCopySuffix = QStringLiteral(".recovery");

// (Named, not anonymous: a copy being written keeps one.)
namespace recoverysum {

// A quick 64-bit sum that goes on from a seed, the same however the bytes come in pieces:
// damage, not an adversary, is what it finds.
class Summer
{
public:
    explicit Summer(quint64 seed = 0)
        : m_h(seed)
    { }
    void add(const char *data, qint64 length)
    {
        m_total += length;
        while (length > 0 && m_tailSize > 0 && m_tailSize < 8) {
            m_tail[m_tailSize++] = *data++;
            --length;
        }
        if (m_tailSize == 8) {
            mix(qFromLittleEndian<quint64>(m_tail));
            m_tailSize = 0;
        }
        for (; length >= 8; data += 8, length -= 8)
            mix(qFromLittleEndian<quint64>(data));
        for (; length > 0; --length)
            m_tail[m_tailSize++] = *data++;
    }
    qint64 total() const { return m_total; }
    quint64 result() const
    {
        quint64 h = m_h ^ (quint64(m_total) * kMultiplier);
        for (int i = 0; i < m_tailSize; ++i)
            h = (h ^ static_cast<unsigned char>(m_tail[i])) * 0x100000001B3ull;
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 32);
    }

private:
    static constexpr quint64 kMultiplier = 0x9E3779B97F4A7C15ull;
    void mix(quint64 word)
    {
        m_h = (m_h ^ word) * kMultiplier;
        m_h ^= m_h >> 32;
    }
    quint64 m_h;
    qint64 m_total = 0;
    char m_tail[8] = {};
    int m_tailSize = 0;
};

} // namespace recoverysum

namespace {

using recoverysum::Summer;

// Version 1 files (a whole copy, summed with SHA-256) and version 2 ones (a header without a
// check of its own, no block sums of a file it starts on) are still read; version 3 ones written.
const QByteArray kMagicCopy = "quelm recovery 1";
const QByteArray kMagicNoCheck = "quelm recovery 2";
const QByteArray kMagic = "quelm recovery 3";
// More than any header: a longer one is damage.
constexpr qint64 kMostHeader = 64 * 1024;
// The records: a change, and where the caret was and when.
constexpr char kChange = 'E';
constexpr char kMark = 'M';

QString Text(const char *sentence)
{
    return QCoreApplication::translate("Recovery", sentence);
}

quint64 Sum(quint64 seed, const char *data, qint64 length)
{
    Summer summer(seed);
    summer.add(data, length);
    return summer.result();
}

quint64 Sum(quint64 seed, const QByteArray &bytes)
{
    return Sum(seed, bytes.constData(), bytes.size());
}

// Padded with zeros because Parse refuses a version 2 sum that is not 16 digits long: 255 becomes
// 00000000000000ff.
QByteArray Hex(quint64 value)
{
    return QByteArray::number(value, 16).rightJustified(16, '0');
}

QByteArray Header(const RecoveryCopy &copy, const QByteArray &base)
{
    QByteArray header = kMagic + '\n';
    header += "path " + QUrl::toPercentEncoding(copy.path) + '\n';
    header += "encoding " + QByteArray::number(int(copy.format.encoding)) + '\n';
    if (copy.format.encoding == TextEncoding::Named)
        header += "codec " + QUrl::toPercentEncoding(QString::fromLatin1(copy.format.codec)) + '\n';
    header += "final-line-break " + QByteArray::number(int(copy.format.finalLineBreak)) + '\n';
    if (copy.format.withoutByteOrderMark)
        header += "without-mark 1\n";
    if (copy.format.lineBreaksFound)
        header += "line-breaks-found " + QByteArray::number(copy.format.lineBreaksFound) + '\n';
    header += "line-break " + QByteArray::number(int(copy.format.lineBreak)) + '\n';
    header += "rich-text " + QByteArray::number(int(copy.richText)) + '\n';
    header += "stamp " + QByteArray::number(int(copy.stamp.exists)) + ' '
              + QByteArray::number(copy.stamp.device) + ' ' + QByteArray::number(copy.stamp.inode)
              + ' ' + QByteArray::number(copy.stamp.size) + ' '
              + QByteArray::number(copy.stamp.modifiedNs) + ' '
              + QByteArray::number(copy.stamp.changeNs) + '\n';
    header += "caret " + QByteArray::number(copy.caret) + '\n';
    header += "changed " + QByteArray::number(copy.changed.toMSecsSinceEpoch()) + '\n';
    header += "base " + base + '\n';
    // The header's own check: a header damaged where no record follows it is noticed too.
    header += "check " + Hex(Sum(0, header)) + "\n\n";
    return header;
}

// The sums of a text a file of changes starts on, block by block from its start and from its
// end, so that when the file it was read from changes, the parts that are still the same are
// found and the changes go back on them.
struct BlockSums {
    qint64 block = 0;
    std::vector<quint64> fromStart;
    std::vector<quint64> fromEnd;
};

// How much of a document's file is read at a time to sum it.
constexpr qsizetype kSummedPiece = qsizetype(1) << 20;

// Blocks small enough to place a change near where it was, few enough to keep a header small.
constexpr qint64 kLeastBlock = 256;
constexpr qint64 kMostBlocks = 1024;

qint64 BlockSizeFor(qint64 bytes)
{
    return std::max(kLeastBlock, (bytes + kMostBlocks - 1) / kMostBlocks);
}

BlockSums SumBlocks(const QByteArray &text, qint64 block)
{
    BlockSums sums;
    sums.block = block;
    const qint64 size = text.size();
    for (qint64 at = 0; at < size; at += block)
        sums.fromStart.push_back(Sum(0, text.constData() + at, std::min(block, size - at)));
    for (qint64 end = size; end > 0; end -= block) {
        const qint64 from = std::max<qint64>(0, end - block);
        sums.fromEnd.push_back(Sum(0, text.constData() + from, end - from));
    }
    return sums;
}

QByteArray BlockSumBytes(const BlockSums &sums)
{
    QByteArray out;
    out.reserve(qsizetype(sums.fromStart.size() + sums.fromEnd.size()) * 8);
    char bytes[8];
    for (const auto *list : {&sums.fromStart, &sums.fromEnd}) {
        for (quint64 sum : *list) {
            qToLittleEndian<quint64>(sum, bytes);
            out.append(bytes, 8);
        }
    }
    return out;
}

// Eight bytes, lowest first, on any machine; ReadChanges relies on this width and order.
void PutNumber(QByteArray &out, qint64 value)
{
    char bytes[8];
    qToLittleEndian<qint64>(value, bytes);
    out.append(bytes, 8);
}

// The block sums of the text a UTF-8 file reads as (its line breaks made "\n"; a byte-order mark
// and the break that ends the last line not part of it), fed the file's bytes a piece at a time
// (every piece but the last at least 3 bytes long), without a copy of that text; nothing when
// that text is not bytes long.
class Utf8BlockSummer
{
public:
    explicit Utf8BlockSummer(qint64 bytes)
        : m_bytes(bytes)
    {
        m_sums.block = BlockSizeFor(bytes);
        // The blocks from the end begin where what is left of the text is a whole number of
        // them.
        m_firstEnd = bytes % m_sums.block == 0 ? m_sums.block : bytes % m_sums.block;
    }

    void feedFile(QByteArrayView piece)
    {
        if (!m_begun && piece.startsWith("\xEF\xBB\xBF"))
            piece = piece.sliced(3);
        m_begun = true;
        const char *at = piece.data();
        const char *end = at + piece.size();
        if (m_afterCr && at < end && *at == '\n')
            ++at; // the LF of a CR LF cut between two pieces
        m_afterCr = false;
        while (at < end && !m_over) {
            const char *cr = static_cast<const char *>(
                std::memchr(at, '\r', std::size_t(end - at)));
            feed(at, (cr ? cr : end) - at);
            if (!cr)
                break;
            feed("\n", 1); // CR LF and a lone CR alike
            m_afterCr = cr + 1 == end;
            at = cr + 1 < end && cr[1] == '\n' ? cr + 2 : cr + 1;
        }
    }

    std::optional<BlockSums> finish()
    {
        if (m_over || m_made != m_bytes)
            return std::nullopt;
        std::reverse(m_sums.fromEnd.begin(), m_sums.fromEnd.end());
        return std::move(m_sums);
    }

private:
    void feed(const char *p, qint64 n)
    {
        const qint64 block = m_sums.block;
        while (n > 0) {
            if (m_made == m_bytes) {
                // Past the text: only the break that ends the last line may be there.
                m_over = m_over || n > 1 || m_past != 0 || *p != '\n';
                m_past = *p;
                return;
            }
            const qint64 startRoom = block - m_made % block;
            const qint64 endRoom = m_made < m_firstEnd ? m_firstEnd - m_made
                                                       : block - (m_made - m_firstEnd) % block;
            const qint64 take = std::min({n, startRoom, endRoom, m_bytes - m_made});
            m_fromStart.add(p, take);
            m_fromEnd.add(p, take);
            m_made += take;
            p += take;
            n -= take;
            if (m_made % block == 0 || m_made == m_bytes) {
                m_sums.fromStart.push_back(m_fromStart.result());
                m_fromStart = Summer();
            }
            if (m_made == m_firstEnd
                || (m_made > m_firstEnd && (m_made - m_firstEnd) % block == 0)) {
                m_sums.fromEnd.push_back(m_fromEnd.result());
                m_fromEnd = Summer();
            }
        }
    }

    BlockSums m_sums;
    qint64 m_bytes = 0;
    qint64 m_firstEnd = 0;
    Summer m_fromStart;
    Summer m_fromEnd;
    qint64 m_made = 0;   // bytes of the text summed so far
    bool m_over = false; // more than bytes: at most the final line break may follow
    char m_past = 0;
    bool m_begun = false;
    bool m_afterCr = false;
};

// A recovery file as far as its header tells.
struct Parsed {
    RecoveryCopy copy;
    int version = 0;
    qint64 textStart = 0; // where the copy's text, or the records, begin
    qint64 baseBytes = 0; // the length of the text the changes start from
    QByteArray baseSum;   // its sum: of the copy's text, or of the document file's bytes
    qint64 fileSize = 0;  // with a base on the document's file: that file's size
    qint64 block = 0;     // with a base on the file: the size of its text's blocks, when summed
    qint64 blockCount = 0;
    QByteArray blocksSum;    // the sum of the block sums, which follow the header
    qint64 changesStart = 0; // where the records begin
    quint64 chain = 0;       // what the first record's check goes on from
};

Parsed Parse(QFile &in, const QString &file)
{
    Parsed parsed;
    RecoveryCopy &copy = parsed.copy;
    copy.file = file;
    const QByteArray start = in.read(kMostHeader);
    const qsizetype end = start.indexOf("\n\n");
    const QList<QByteArray> lines = start.left(std::max<qsizetype>(end, 0)).split('\n');
    std::map<QByteArray, QList<QByteArray>> fields;
    for (const QByteArray &line : lines.mid(1)) {
        QList<QByteArray> words = line.split(' ');
        const QByteArray key = words.takeFirst();
        fields[key] = words;
    }
    parsed.version = lines.value(0) == kMagic          ? 3
                     : lines.value(0) == kMagicNoCheck ? 2
                     : lines.value(0) == kMagicCopy    ? 1
                                                       : 0;
    bool ok = end > 0 && parsed.version > 0;
    // A header that has a check line is of the kind that carries one, whatever its first line
    // says after damage.
    ok = ok && (parsed.version >= 3 || !fields.count("check"));
    if (ok && parsed.version >= 3) {
        // Everything before the check line is what it checks.
        const qsizetype checkLine = start.lastIndexOf("\ncheck ", end);
        ok = checkLine > 0 && lines.size() > 1 && lines.last().startsWith("check ")
             && Hex(Sum(0, start.constData(), checkLine + 1)) == lines.last().mid(6);
    }
    auto number = [&fields, &ok](const char *key, int index = 0) {
        bool good = false;
        const qint64 value = fields[key].value(index).toLongLong(&good);
        ok = ok && good;
        return value;
    };
    if (ok) {
        copy.path = QUrl::fromPercentEncoding(fields["path"].value(0));
        const qint64 encoding = number("encoding");
        ok = ok && encoding >= 0 && encoding <= int(TextEncoding::Named);
        copy.format.encoding = TextEncoding(encoding);
        if (copy.format.encoding == TextEncoding::Named) {
            copy.format.codec = QUrl::fromPercentEncoding(fields["codec"].value(0)).toLatin1();
            ok = ok && !copy.format.codec.isEmpty();
        }
        copy.format.finalLineBreak = number("final-line-break") != 0;
        copy.format.withoutByteOrderMark = fields["without-mark"].value(0) == "1";
        copy.format.lineBreaksFound = fields["line-breaks-found"].value(0).toUInt() & 7u;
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
    }
    if (ok && parsed.version == 1) {
        parsed.baseBytes = number("bytes");
        parsed.baseSum = fields["sha256"].value(0);
        ok = ok && parsed.baseSum.size() == 64;
    } else if (ok) {
        const QList<QByteArray> &base = fields["base"];
        copy.onFile = base.value(0) == "file";
        ok = ok && (copy.onFile || base.value(0) == "copy");
        parsed.baseBytes = number("base", 1);
        if (copy.onFile)
            parsed.fileSize = number("base", 2);
        parsed.baseSum = base.value(copy.onFile ? 3 : 2);
        ok = ok && parsed.baseSum.size() == 16 && !(copy.onFile && copy.path.isEmpty());
        if (copy.onFile && base.size() > 4) {
            parsed.block = number("base", 4);
            parsed.blockCount = number("base", 5);
            parsed.blocksSum = base.value(6);
            ok = ok && parsed.block >= kLeastBlock && parsed.blockCount >= 0
                 && parsed.blockCount <= kMostBlocks + 1 && parsed.blocksSum.size() == 16;
        }
    }
    ok = ok && parsed.baseBytes >= 0 && parsed.fileSize >= 0;
    if (!ok) {
        copy.problem = Text("It is damaged.");
        return parsed;
    }
    parsed.textStart = end + 2;
    parsed.changesStart = parsed.textStart
                          + (copy.onFile ? parsed.blockCount * 16 : parsed.baseBytes);
    parsed.chain = Sum(0, start.constData(), parsed.textStart);
    copy.bytes = parsed.baseBytes;
    if (parsed.baseBytes > MaxDocumentBytes()) {
        copy.problem = Text("It is too large to open (%1 MB; quelm opens documents up to %2 MB).")
                           .arg(parsed.baseBytes >> 20)
                           .arg(MaxDocumentBytes() >> 20);
    } else if (in.size() < parsed.changesStart) {
        copy.problem = Text("It was cut short.");
    } else if (parsed.version == 1 && in.size() != parsed.textStart + parsed.baseBytes) {
        copy.problem = Text("It was cut short.");
    }
    return parsed;
}

// Goes through the records from the current place of in, handing each change to apply; stops
// at the first that cannot be read, and says why in copy.lostChanges.
template <typename Apply> void ReadChanges(QFile &in, Parsed &parsed, Apply apply)
{
    RecoveryCopy &copy = parsed.copy;
    quint64 chain = parsed.chain;
    qint64 size = parsed.baseBytes;
    for (;;) {
        const QByteArray kind = in.read(1);
        if (kind.isEmpty())
            return; // the end, where the last record ended
        QByteArray record = kind;
        const QByteArray fields = in.read(kind[0] == kChange ? 24 : 16);
        record += fields;
        bool ok = (kind[0] == kChange && fields.size() == 24)
                  || (kind[0] == kMark && fields.size() == 16);
        RecoveryChange change;
        if (ok && kind[0] == kChange) {
            change.at = qFromLittleEndian<qint64>(fields.constData());
            change.removed = qFromLittleEndian<qint64>(fields.constData() + 8);
            const qint64 length = qFromLittleEndian<qint64>(fields.constData() + 16);
            ok = change.at >= 0 && change.at <= size && change.removed >= 0
                 && change.removed <= size - change.at && length >= 0 && length <= MaxDocumentBytes()
                 && size - change.removed + length <= MaxDocumentBytes();
            if (ok) {
                change.inserted = in.read(length);
                ok = change.inserted.size() == length;
                record += change.inserted;
            }
        }
        const QByteArray check = ok ? in.read(8) : QByteArray();
        const quint64 next = Sum(chain, record);
        if (!ok || check.size() != 8 || qFromLittleEndian<quint64>(check.constData()) != next) {
            copy.lostChanges = ok && check.size() == 8 ? Text("Its last changes are damaged.")
                                                       : Text("Its last changes were cut short.");
            return;
        }
        chain = next;
        if (kind[0] == kChange) {
            size += change.inserted.size() - change.removed;
            copy.bytes = size;
            apply(change);
        } else {
            copy.caret = int(
                std::clamp<qint64>(qFromLittleEndian<qint64>(fields.constData()), 0, INT_MAX));
            copy.changed = QDateTime::fromMSecsSinceEpoch(
                qFromLittleEndian<qint64>(fields.constData() + 8), Qt::UTC);
        }
    }
}

// The block sums that follow the header of a file of changes that starts on the document's
// file; none when it has none or they are damaged.
std::optional<BlockSums> ReadBlockSums(QFile &in, const Parsed &parsed)
{
    if (parsed.blockCount == 0 || !in.seek(parsed.textStart))
        return std::nullopt;
    const QByteArray bytes = in.read(parsed.blockCount * 16);
    if (bytes.size() != parsed.blockCount * 16 || Hex(Sum(0, bytes)) != parsed.blocksSum)
        return std::nullopt;
    BlockSums sums;
    sums.block = parsed.block;
    for (qint64 i = 0; i < parsed.blockCount * 2; ++i)
        (i < parsed.blockCount ? sums.fromStart : sums.fromEnd)
            .push_back(qFromLittleEndian<quint64>(bytes.constData() + i * 8));
    return sums;
}

// Puts changes made to a text that is gone (the old text: its length, and its block sums when
// known) back on the text that took its place. The old and the new text are alike in a part at
// the start and a part at the end (the blocks whose sums agree) and may differ between them. A
// change made in those parts goes exactly where it was; one made where they differ goes at the
// nearest place there, and what it removed of that part stays: the other text's is kept.
class ChangesOnOtherText
{
public:
    ChangesOnOtherText(TextStore &text, qint64 oldSize, const BlockSums *sums)
        : m_text(text)
    {
        const qint64 size = text.size();
        qint64 head = 0;
        qint64 tail = 0;
        if (sums) {
            for (std::size_t i = 0; i < sums->fromStart.size(); ++i) {
                const qint64 from = qint64(i) * sums->block;
                const qint64 length = std::min(sums->block, oldSize - from);
                if (from + length > size
                    || Sum(0, text.range(from, length), length) != sums->fromStart[i])
                    break;
                head = from + length;
            }
            for (std::size_t i = 0; i < sums->fromEnd.size(); ++i) {
                const qint64 end = oldSize - qint64(i) * sums->block;
                const qint64 from = std::max<qint64>(0, end - sums->block);
                const qint64 at = size - (oldSize - from);
                if (at < 0 || Sum(0, text.range(at, end - from), end - from) != sums->fromEnd[i])
                    break;
                tail = oldSize - from;
            }
        }
        tail = std::min({tail, oldSize - head, size - head});
        // Both parts end between characters.
        while (head > 0 && head < size && utf8::IsContinuation(text.at(head)))
            --head;
        while (tail > 0 && utf8::IsContinuation(text.at(size - tail)))
            --tail;
        m_oldHead = m_newHead = head;
        m_oldTail = oldSize - tail;
        m_newTail = size - tail;
    }

    void apply(const RecoveryChange &change)
    {
        const qint64 end = change.at + change.removed;
        const qint64 delta = change.inserted.size() - change.removed;
        const std::string_view inserted(change.inserted.constData(),
                                        std::size_t(change.inserted.size()));
        if (end <= m_oldHead) {
            m_text.replace(change.at, end, inserted);
            m_oldHead += delta;
            m_newHead += delta;
            m_oldTail += delta;
            m_newTail += delta;
            return;
        }
        if (change.at >= m_oldTail) {
            const qint64 at = m_newTail + (change.at - m_oldTail);
            m_text.replace(at, at + change.removed, inserted);
            return;
        }
        // Into the part where the texts differ: what it removed of the parts alike goes, what
        // it removed between them is not known and stays.
        const qint64 headRemoved = std::max<qint64>(0, m_oldHead - change.at);
        const qint64 tailRemoved = std::max<qint64>(0, end - m_oldTail);
        if (tailRemoved > 0)
            m_text.replace(m_newTail, m_newTail + tailRemoved, {});
        if (change.at < m_oldHead) {
            m_text.replace(change.at, m_newHead, inserted);
        } else {
            qint64 at = m_newHead + std::min(change.at - m_oldHead, m_newTail - m_newHead);
            while (at < m_newTail && utf8::IsContinuation(m_text.at(at)))
                ++at;
            m_text.replace(at, at, inserted);
        }
        if (change.at >= m_oldHead || std::min(end, m_oldTail) > m_oldHead)
            ++m_placedNear;
        m_oldTail = std::max(end, m_oldTail) - change.removed + change.inserted.size();
        m_newTail = m_newTail - headRemoved + change.inserted.size();
        m_oldHead = m_newHead = std::min(change.at, m_oldHead);
    }

    int placedNear() const { return m_placedNear; }

private:
    TextStore &m_text;
    qint64 m_oldHead = 0; // the part alike at the start ends here, in the old text with changes
    qint64 m_newHead = 0; // ... and in the new text with changes (the same place)
    qint64 m_oldTail = 0; // the part alike at the end starts here, in the old text
    qint64 m_newTail = 0; // ... and in the new
    int m_placedNear = 0;
};

bool OpenOwn(QFile &in, const QString &file, QString *why)
{
    const int fd = privatefile::OpenOwn(file, why);
    if (fd < 0)
        return false;
    // Once this succeeds the QFile closes the descriptor; until then it must be closed here.
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *why = in.errorString();
        return false;
    }
    return true;
}

} // namespace

// Takes all before the last dash, so an instance may have dashes itself: "a-b-3.recovery" gives
// "a-b". A name without a dash gives an empty string.
QString RecoveryInstanceOf(const QString &fileName)
{
    return fileName.section(QLatin1Char('-'), 0, -2);
}

QString RecoveryLockOf(const QString &folder, const QString &instance)
{
    return QDir(folder).filePath(instance + QStringLiteral(".lock"));
}

// A document without a path has no file to compare and so never counts as changed.
bool RecoveryCopy::fileChangedSince() const
{
    return !path.isEmpty() && diskfile::StampOf(path) != stamp;
}

RecoveryCopy ReadRecoveryCopy(const QString &file)
{
    QFile in;
    QString why;
    if (!OpenOwn(in, file, &why)) {
        RecoveryCopy copy;
        copy.file = file;
        copy.problem = Text("It cannot be read: %1").arg(why);
        return copy;
    }
    Parsed parsed = Parse(in, file);
    if (!parsed.copy.problem.isEmpty() || parsed.version == 1)
        return parsed.copy;
    if (!in.seek(parsed.changesStart))
        return parsed.copy;
    ReadChanges(in, parsed, [](const RecoveryChange &) {});
    if (parsed.copy.bytes > MaxDocumentBytes())
        parsed.copy.problem = Text("It is too large to open (%1 MB; quelm opens documents up to "
                                   "%2 MB).")
                                  .arg(parsed.copy.bytes >> 20)
                                  .arg(MaxDocumentBytes() >> 20);
    return parsed.copy;
}

bool ReadRecoveredText(const RecoveryCopy &copy, QByteArray *utf8, QString *problem,
                       RebuiltText *rebuilt)
{
    utf8->clear();
    if (rebuilt)
        *rebuilt = RebuiltText();
    QFile in;
    QString why;
    if (!OpenOwn(in, copy.file, &why)) {
        *problem = Text("It cannot be read: %1").arg(why);
        return false;
    }
    Parsed parsed = Parse(in, copy.file);
    if (!parsed.copy.problem.isEmpty()) {
        *problem = parsed.copy.problem;
        return false;
    }
    QByteArray base;
    if (parsed.version == 1) {
        if (!in.seek(parsed.textStart))
            return false;
        base = in.read(parsed.baseBytes + 1);
        const QByteArray sum = QCryptographicHash::hash(base, QCryptographicHash::Sha256).toHex();
        if (base.size() != parsed.baseBytes || sum != parsed.baseSum) {
            *problem = Text("Its text is damaged.");
            return false;
        }
        *utf8 = base;
        return true;
    }
    std::optional<BlockSums> sums;
    bool onOtherText = false;
    if (parsed.copy.onFile) {
        // The document's file as it was when the changes began: the same bytes, read as the
        // document read them.
        const diskfile::ReadBytes file = diskfile::ReadRegularFile(parsed.copy.path,
                                                                   MaxDocumentBytes());
        const bool same = file.ok && file.bytes.size() == parsed.fileSize
                          && Hex(Sum(0, file.bytes)) == parsed.baseSum;
        if (file.ok) {
            const ReadResult read = DecodeDocument(file.bytes, TextForm::Utf8WhenPossible);
            if (read.ok)
                base = read.utf8.isEmpty() ? read.text.toUtf8() : read.utf8;
        }
        // The file changed or went since: the changes go on what it holds now (nothing, when
        // it is gone), on the parts it still has where they were, the rest near.
        onOtherText = !same || base.size() != parsed.baseBytes;
        if (onOtherText) {
            sums = ReadBlockSums(in, parsed);
            if (rebuilt) {
                rebuilt->onChangedFile = true;
                rebuilt->stamp = file.ok ? file.stamp : diskfile::Stamp();
            }
        }
    } else {
        if (!in.seek(parsed.textStart))
            return false;
        base = in.read(parsed.baseBytes);
        if (base.size() != parsed.baseBytes || Hex(Sum(0, base)) != parsed.baseSum) {
            *problem = Text("Its text is damaged.");
            return false;
        }
    }
    if (!in.seek(parsed.changesStart))
        return false;
    TextStore text;
    text.assign(std::string_view(base.constData(), std::size_t(base.size())));
    base.clear();
    if (onOtherText) {
        ChangesOnOtherText placing(text, parsed.baseBytes, sums ? &*sums : nullptr);
        ReadChanges(in, parsed,
                    [&placing](const RecoveryChange &change) { placing.apply(change); });
        if (rebuilt)
            rebuilt->placedNear = placing.placedNear();
    } else {
        ReadChanges(in, parsed, [&text](const RecoveryChange &change) {
            text.replace(
                change.at, change.at + change.removed,
                std::string_view(change.inserted.constData(), std::size_t(change.inserted.size())));
        });
    }
    *utf8 = text.bytes(0, text.size());
    return true;
}

bool WriteRecoveryCopy(const RecoveryCopy &copy, const std::vector<QByteArray> &text,
                       QString *error, quint64 *chain, qint64 baseBytes)
{
    QByteArray base;
    QByteArray blocks; // on the file: its text's block sums
    if (copy.onFile) {
        // The text the changes go on, as the document read it: the same length, or the file
        // is not what the document holds and the changes must start from a copy. A UTF-8 file
        // is summed as it is read, a piece at a time, never held whole.
        std::optional<BlockSums> sums;
        diskfile::ReadBytes file;
        qint64 fileSize = 0;
        quint64 fileSum = 0;
        if (copy.format.encoding == TextEncoding::Utf8
            || copy.format.encoding == TextEncoding::Utf8WithBom) {
            Summer whole;
            Utf8BlockSummer blocks(baseBytes);
            file = diskfile::ReadRegularFileInPieces(copy.path, MaxDocumentBytes(), kSummedPiece,
                                                     [&](QByteArrayView piece) {
                                                         whole.add(piece.data(), piece.size());
                                                         blocks.feedFile(piece);
                                                         return true;
                                                     });
            fileSize = whole.total();
            fileSum = whole.result();
            if (file.ok)
                sums = blocks.finish();
        } else {
            file = diskfile::ReadRegularFile(copy.path, MaxDocumentBytes());
            fileSize = file.bytes.size();
            fileSum = Sum(0, file.bytes);
            if (file.ok) {
                if (const ReadResult read = DecodeDocument(file.bytes, TextForm::Utf8WhenPossible);
                    read.ok) {
                    const QByteArray decoded = read.utf8.isEmpty() ? read.text.toUtf8() : read.utf8;
                    if (decoded.size() == baseBytes)
                        sums = SumBlocks(decoded, BlockSizeFor(baseBytes));
                }
            }
        }
        if (!file.ok || file.stamp != copy.stamp) {
            *error = file.ok ? Text("The document's file changed on disk.") : file.error;
            return false;
        }
        if (!sums) {
            *error = Text("The document's file reads otherwise than the document.");
            return false;
        }
        blocks = BlockSumBytes(*sums);
        base = "file " + QByteArray::number(baseBytes) + ' ' + QByteArray::number(fileSize) + ' '
               + Hex(fileSum) + ' ' + QByteArray::number(sums->block) + ' '
               + QByteArray::number(blocks.size() / 16) + ' ' + Hex(Sum(0, blocks));
    } else {
        qint64 bytes = 0;
        Summer summer;
        for (const QByteArray &piece : text) {
            bytes += piece.size();
            summer.add(piece.constData(), piece.size());
        }
        base = "copy " + QByteArray::number(bytes) + ' ' + Hex(summer.result());
    }
    const QByteArray header = Header(copy, base);
    std::vector<QByteArray> pieces{header};
    if (copy.onFile)
        pieces.push_back(blocks);
    else
        pieces.insert(pieces.end(), text.begin(), text.end());
    if (!privatefile::WriteWhole(copy.file, pieces, error))
        return false;
    if (chain)
        *chain = Sum(0, header);
    return true;
}

struct RecoveryCopyWriter::State {
    State(const RecoveryCopy &copy, qint64 bytes)
        : copy(copy)
        , bytes(bytes)
        , file(copy.file)
    { }
    // The description with the text's sum; until it is known, one of the same length.
    QByteArray header(quint64 sum) const
    {
        return Header(copy, "copy " + QByteArray::number(bytes) + ' ' + Hex(sum));
    }

    RecoveryCopy copy;
    qint64 bytes = 0;
    recoverysum::Summer summer;
    privatefile::WholeFile file;
};

RecoveryCopyWriter::RecoveryCopyWriter(const RecoveryCopy &copy, qint64 bytes)
    : m_state(std::make_unique<State>(copy, bytes))
{
    m_state->file.write(m_state->header(0));
}

RecoveryCopyWriter::~RecoveryCopyWriter() = default;

void RecoveryCopyWriter::add(QByteArrayView piece)
{
    m_state->summer.add(piece.data(), piece.size());
    m_state->file.write(piece);
}

bool RecoveryCopyWriter::finish(quint64 *chain, QString *error)
{
    State &state = *m_state;
    if (state.summer.total() != state.bytes) {
        *error = Text("The text changed while it was copied.");
        return false;
    }
    const QByteArray header = state.header(state.summer.result());
    if (!state.file.writeAt(0, header) || !state.file.commit()) {
        *error = state.file.error();
        return false;
    }
    *chain = Sum(0, header);
    return true;
}

bool AppendRecoveryChanges(const QString &file, quint64 *chain,
                           const std::vector<RecoveryChange> &changes, int caret,
                           const QDateTime &changed, QString *error)
{
    QByteArray out;
    quint64 sum = *chain;
    // Writes the record, then its check, which is also the seed for the next record's. Inserting 5
    // bytes takes 1 + 24 + 5 + 8 = 38 bytes.
    auto add = [&out, &sum](QByteArray record) {
        sum = Sum(sum, record);
        out += record;
        char check[8];
        qToLittleEndian<quint64>(sum, check);
        out.append(check, 8);
    };
    for (const RecoveryChange &change : changes) {
        QByteArray record(1, kChange);
        PutNumber(record, change.at);
        PutNumber(record, change.removed);
        PutNumber(record, change.inserted.size());
        record += change.inserted;
        add(std::move(record));
    }
    // Goes last, and also when there are no changes, so a caret move alone can be kept.
    QByteArray mark(1, kMark);
    PutNumber(mark, caret);
    PutNumber(mark, changed.toMSecsSinceEpoch());
    add(std::move(mark));
    // All records go out in one append, and the caller's chain moves on only if it succeeds.
    if (!privatefile::Append(file, out, error))
        return false;
    *chain = sum;
    return true;
}
