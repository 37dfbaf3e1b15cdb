#include "document/documentfile.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TextEncoding)

class TestDocumentFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void textCp1252CannotHoldIsWrittenAsUtf8();
    void characterAcrossWriteChunksSurvives();
    void unreadableFiles_data();
    void unreadableFiles();
    void failedWriteLeavesOldFile();

private:
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    void writeBytes(const QString &file, const QByteArray &bytes);
    QByteArray readBytes(const QString &file);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDocumentFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestDocumentFile::cleanup()
{
    m_dir.reset();
}

void TestDocumentFile::writeBytes(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray TestDocumentFile::readBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestDocumentFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray bom("\xEF\xBB\xBF");
    QTest::newRow("UTF-8 with CR LF keeps its bytes")
        << QByteArray("<P>a</P>\r\n\r\nb\r\n") << QStringLiteral("<P>a</P>\n\nb")
        << TextEncoding::Utf8 << QByteArray("<P>a</P>\r\n\r\nb\r\n");
    QTest::newRow("UTF-8 with byte-order mark keeps it")
        << bom + QByteArray("caf\xC3\xA9\r\n") << QStringLiteral("caf\u00E9")
        << TextEncoding::Utf8WithBom << bom + QByteArray("caf\xC3\xA9\r\n");
    QTest::newRow("Windows-1252 keeps its bytes")
        << QByteArray("caf\xE9 \x80 \x93q\x94\r\n")
        << QStringLiteral("caf\u00E9 \u20AC \u201Cq\u201D") << TextEncoding::Windows1252
        << QByteArray("caf\xE9 \x80 \x93q\x94\r\n");
    QTest::newRow("Windows-1252 undefined bytes survive")
        << QByteArray("\x81\x8D\x8F\x90\x9D\r\n")
        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << TextEncoding::Windows1252
        << QByteArray("\x81\x8D\x8F\x90\x9D\r\n");
    QTest::newRow("LF lines keep their bytes") << QByteArray("a\nb\n") << QStringLiteral("a\nb")
                                               << TextEncoding::Utf8 << QByteArray("a\nb\n");
    QTest::newRow("CR lines keep their bytes") << QByteArray("a\rb\r") << QStringLiteral("a\nb")
                                               << TextEncoding::Utf8 << QByteArray("a\rb\r");
    QTest::newRow("mixed lines are saved with the most frequent, LF")
        << QByteArray("a\nb\r\nc\nd") << QStringLiteral("a\nb\nc\nd") << TextEncoding::Utf8
        << QByteArray("a\nb\nc\nd");
    QTest::newRow("mixed lines are saved with the most frequent, CR")
        << QByteArray("a\rb\rc\nd\r") << QStringLiteral("a\nb\nc\nd") << TextEncoding::Utf8
        << QByteArray("a\rb\rc\rd\r");
    QTest::newRow("as many CR LF as LF: CR LF") << QByteArray("a\r\nb\n") << QStringLiteral("a\nb")
                                                << TextEncoding::Utf8 << QByteArray("a\r\nb\r\n");
    QTest::newRow("Windows-1252 with LF keeps its bytes")
        << QByteArray("caf\xE9\nb\n") << QStringLiteral("caf\u00E9\nb") << TextEncoding::Windows1252
        << QByteArray("caf\xE9\nb\n");
    QTest::newRow("UTF-16 with LF keeps its bytes")
        << QByteArray("\xFF\xFE"
                      "a\0\n\0b\0\n\0",
                      10)
        << QStringLiteral("a\nb") << TextEncoding::Utf16LE
        << QByteArray("\xFF\xFE"
                      "a\0\n\0b\0\n\0",
                      10);
    QTest::newRow("no final line break stays without one")
        << QByteArray("a\r\nb") << QStringLiteral("a\nb") << TextEncoding::Utf8
        << QByteArray("a\r\nb");
    QTest::newRow("saved file reads back to the same text")
        << QByteArray("abc\r\n") << QStringLiteral("abc") << TextEncoding::Utf8
        << QByteArray("abc\r\n");
    QTest::newRow("UTF-16 little-endian keeps its bytes")
        << QByteArray("\xFF\xFE"
                      "a\0\xE9\0\r\0\n\0",
                      10)
        << QStringLiteral("a\u00E9") << TextEncoding::Utf16LE
        << QByteArray("\xFF\xFE"
                      "a\0\xE9\0\r\0\n\0",
                      10);
    QTest::newRow("UTF-16 big-endian with a character beyond 16 bits")
        << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0b", 8) << QStringLiteral("\U0001F600b")
        << TextEncoding::Utf16BE << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0b", 8);
    QTest::newRow("trailing empty lines are kept")
        << QByteArray("abc\r\n\r\n") << QStringLiteral("abc\n") << TextEncoding::Utf8
        << QByteArray("abc\r\n\r\n");
}

void TestDocumentFile::roundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, saved);
    const QString file = path("page.htm");
    writeBytes(file, bytes);

    const ReadResult read = ReadDocumentFile(file);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.text, text);
    QCOMPARE(read.format.encoding, encoding);

    const WriteResult written = WriteDocumentBytes(file, read.text, read.format);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(readBytes(file), saved);
    QCOMPARE(ReadDocumentFile(file).text, text);
}

void TestDocumentFile::textCp1252CannotHoldIsWrittenAsUtf8()
{
    const QString file = path("page.htm");
    const QString text = QStringLiteral("caf\u00E9 \u0142\u00F3d\u017A");
    const WriteResult written = WriteDocumentBytes(file, text, {TextEncoding::Windows1252});
    QVERIFY(written.ok);
    QCOMPARE(written.format.encoding, TextEncoding::Utf8);
    QCOMPARE(ReadDocumentFile(file).text, text);
}

void TestDocumentFile::characterAcrossWriteChunksSurvives()
{
    // Saving converts and writes the text in pieces; a character of two UTF-16 units may
    // straddle two of them.
    const QString file = path("page.htm");
    for (const qsizetype before : {qsizetype(65535), qsizetype(131071)}) {
        const QString text = QString(before, QLatin1Char('a')) + QStringLiteral("\U0001F600 end");
        QVERIFY(WriteDocumentBytes(file, text).ok);
        QCOMPARE(ReadDocumentFile(file).text, text);
    }
}

void TestDocumentFile::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("missing.htm")
                             << QStringLiteral("does not exist");
    QTest::newRow("folder") << QByteArray() << QStringLiteral(".") << QStringLiteral("folder");
    QTest::newRow("binary") << QByteArray("GIF89a\0\x01", 8) << QStringLiteral("picture.gif")
                            << QStringLiteral("binary");
    QTest::newRow("too large") << QByteArray(2048, 'a') << QStringLiteral("big.htm")
                               << QStringLiteral("too large");
    QTest::newRow("UTF-16 with a NUL character")
        << QByteArray("\xFF\xFE"
                      "a\0\0\0",
                      6)
        << QStringLiteral("data.htm") << QStringLiteral("binary");
    QTest::newRow("UTF-16 cut in the middle of a unit")
        << QByteArray("\xFF\xFE"
                      "a\0b",
                      5)
        << QStringLiteral("cut.htm") << QStringLiteral("binary");
}

void TestDocumentFile::unreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, error);
    const QString file = m_dir->filePath(name);
    if (!bytes.isEmpty())
        writeBytes(file, bytes);
    const ReadResult read = ReadDocumentFile(file, 1024);
    QVERIFY(!read.ok);
    QVERIFY2(read.error.contains(error), qPrintable(read.error));
}

void TestDocumentFile::failedWriteLeavesOldFile()
{
    const QString file = path("page.htm");
    writeBytes(file, "old\r\n");
    WriteResult written;
    {
        // The write fails part-way with the system's own cause, as on a full disk.
        FileSizeLimit limit(64 * 1024);
        written = WriteDocumentBytes(file, QString(1 << 20, QLatin1Char('x')));
    }
    QVERIFY(!written.ok);
    QCOMPARE(written.error, qt_error_string(EFBIG));
    QCOMPARE(readBytes(file), QByteArray("old\r\n"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), {"page.htm"});

    const WriteResult folder = WriteDocumentBytes(m_dir->path(), QStringLiteral("new"));
    QVERIFY(!folder.ok);
    QVERIFY2(folder.error.contains(QStringLiteral("folder")), qPrintable(folder.error));
}

QTEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
