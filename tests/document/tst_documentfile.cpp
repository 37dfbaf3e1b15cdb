/*
 * Qt Test cases for reading a document file into text plus a format and for writing that text
 * back. Most tests put exact bytes on disk, read them with ReadDocumentFile, pass the resulting
 * text and format to WriteDocumentBytes, and compare the new file byte for byte; others start from
 * a text and a chosen format. The functions ending in _data supply rows for the test of the same
 * name, which runs once per row. QTest calls init and cleanup around each run, so every row starts
 * in an empty temporary folder of its own.
 */
#include "document/documentfile.h"

#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

// Makes the enum known to Qt's meta-type system, through which QTest stores the cells of a typed
// column and hands them back to QFETCH.
Q_DECLARE_METATYPE(TextEncoding)

class TestDocumentFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void encodings_data();
    void encodings();
    void namedEncodingThatCannotHoldACharacter();
    void textCp1252CannotHoldIsWrittenAsUtf8();
    void utf8PageReadsBackWhateverItDeclares_data();
    void utf8PageReadsBackWhateverItDeclares();
    void characterAcrossWriteChunksSurvives();
    void unreadableFiles_data();
    void unreadableFiles();
    void failedWriteLeavesOldFile();

private:
    // Dereferences m_dir, so it may be called only between init and cleanup.
    QString path(const char *name) const { return m_dir->filePath(QString::fromLatin1(name)); }
    // Returns void because QVERIFY leaves a function with a plain return, which would not compile
    // in one that returns a value.
    void writeBytes(const QString &file, const QByteArray &bytes);
    QByteArray readBytes(const QString &file);

    // Owns the folder of the current run; destroying the object removes the folder with the files
    // in it.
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
    // The destructor flushes and closes the file, so the bytes are on disk by the time the caller
    // reads them back.
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives an empty array, the same as an empty file; the comparisons
// here expect content, so they fail in either case.
QByteArray TestDocumentFile::readBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Columns: the bytes on disk, the text they must read to, the encoding found, and the bytes after
// saving. The last differs from the first only in the three rows whose line breaks are mixed,
// since a save uses one kind of break throughout.
void TestDocumentFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("saved");

    const QByteArray bom("\xEF\xBB\xBF");
    // In the text each break is a single \n, and the break ending the last line is dropped: the
    // two CR LF after the paragraph become \n\n, the one after b disappears and comes back on
    // saving.
    QTest::newRow("UTF-8 with CR LF keeps its bytes")
        << QByteArray("<P>a</P>\r\n\r\nb\r\n") << QStringLiteral("<P>a</P>\n\nb")
        << TextEncoding::Utf8 << QByteArray("<P>a</P>\r\n\r\nb\r\n");
    QTest::newRow("UTF-8 with byte-order mark keeps it")
        << bom + QByteArray("caf\xC3\xA9\r\n") << QStringLiteral("caf\u00E9")
        << TextEncoding::Utf8WithBom << bom + QByteArray("caf\xC3\xA9\r\n");
    // A byte E9 followed by a space is not valid UTF-8, so the file cannot be taken for that. 80,
    // 93 and 94 are the euro sign and curly quotes in Windows-1252 but control characters in
    // Latin-1, so the row also tells these two apart.
    QTest::newRow("Windows-1252 keeps its bytes")
        << QByteArray("caf\xE9 \x80 \x93q\x94\r\n")
        << QStringLiteral("caf\u00E9 \u20AC \u201Cq\u201D") << TextEncoding::Windows1252
        << QByteArray("caf\xE9 \x80 \x93q\x94\r\n");
    // Windows-1252 assigns no character to these five bytes. They are read as the control
    // characters of the same number, 81 as U+0081, which lets the save turn them back into the
    // same bytes.
    QTest::newRow("Windows-1252 undefined bytes survive")
        << QByteArray("\x81\x8D\x8F\x90\x9D\r\n")
        << QStringLiteral("\u0081\u008D\u008F\u0090\u009D") << TextEncoding::Windows1252
        << QByteArray("\x81\x8D\x8F\x90\x9D\r\n");
    QTest::newRow("LF lines keep their bytes") << QByteArray("a\nb\n") << QStringLiteral("a\nb")
                                               << TextEncoding::Utf8 << QByteArray("a\nb\n");
    QTest::newRow("CR lines keep their bytes") << QByteArray("a\rb\r") << QStringLiteral("a\nb")
                                               << TextEncoding::Utf8 << QByteArray("a\rb\r");
    // Two LF against one CR LF, so the CR LF becomes LF on saving. The last line has no break and
    // gets none.
    QTest::newRow("mixed lines are saved with the most frequent, LF")
        << QByteArray("a\nb\r\nc\nd") << QStringLiteral("a\nb\nc\nd") << TextEncoding::Utf8
        << QByteArray("a\nb\nc\nd");
    // Three CR, counting the final one, against one LF.
    QTest::newRow("mixed lines are saved with the most frequent, CR")
        << QByteArray("a\rb\rc\nd\r") << QStringLiteral("a\nb\nc\nd") << TextEncoding::Utf8
        << QByteArray("a\rb\rc\rd\r");
    // One of each: a tie goes to CR LF.
    QTest::newRow("as many CR LF as LF: CR LF") << QByteArray("a\r\nb\n") << QStringLiteral("a\nb")
                                                << TextEncoding::Utf8 << QByteArray("a\r\nb\r\n");
    QTest::newRow("Windows-1252 with LF keeps its bytes")
        << QByteArray("caf\xE9\nb\n") << QStringLiteral("caf\u00E9\nb") << TextEncoding::Windows1252
        << QByteArray("caf\xE9\nb\n");
    // The explicit length is needed because the data holds zero bytes, at which a plain C string
    // would end. The literal is split after FE because a hex escape takes every hex digit that
    // follows, and the letter a is one.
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
    // D83D DE00 is the surrogate pair of U+1F600: 3D shifted left by 10 bits is F400, plus 200 and
    // 10000 gives 1F600.
    QTest::newRow("UTF-16 big-endian with a character beyond 16 bits")
        << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0b", 8) << QStringLiteral("\U0001F600b")
        << TextEncoding::Utf16BE << QByteArray("\xFE\xFF\xD8\x3D\xDE\x00\0b", 8);
    // Same encoding value as the row with a mark, yet no mark may appear on saving, so the
    // encoding alone does not settle what is written.
    QTest::newRow("UTF-16 little-endian without a byte-order mark keeps its bytes")
        << QByteArray("<\0P\0>\0\xE9\0\r\0\n\0", 12) << QStringLiteral("<P>\u00e9")
        << TextEncoding::Utf16LE << QByteArray("<\0P\0>\0\xE9\0\r\0\n\0", 12);
    // In ASCII characters the zero byte comes first here, which shows the byte order; the pair 65
    // E5 has no zero byte and must not upset that.
    QTest::newRow("UTF-16 big-endian without a byte-order mark keeps its bytes")
        << QByteArray("\0<\0P\0>\x65\xe5\0\n", 10) << QStringLiteral("<P>\u65e5")
        << TextEncoding::Utf16BE << QByteArray("\0<\0P\0>\x65\xe5\0\n", 10);
    // Only one final break is dropped, so an empty last line remains as a trailing \n.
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
    // Read into UTF-8 as a large file is: the same text, the same breaks noted.
    const ReadResult bytesRead = ReadDocumentFile(file, MaxDocumentBytes(),
                                                  TextForm::Utf8WhenPossible);
    // The UTF-8 form is optional: when utf8 is empty the result is taken from text instead, so
    // both outcomes are accepted as long as the content is equal.
    QCOMPARE(bytesRead.utf8.isEmpty() ? bytesRead.text : QString::fromUtf8(bytesRead.utf8), text);
    QCOMPARE(bytesRead.format.lineBreak, read.format.lineBreak);
    QCOMPARE(bytesRead.format.lineBreaksFound, read.format.lineBreaksFound);

    // Saves over the same file with the format the read returned, which carries the encoding and
    // line break back to the writer.
    const WriteResult written = WriteDocumentBytes(file, read.text, read.format);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(readBytes(file), saved);
    // Holds for the mixed rows too: their bytes change on saving, their text does not.
    QCOMPARE(ReadDocumentFile(file).text, text);
}

namespace {

// Pages of some length in their own scripts, as text in other encodings is.
const char16_t kRussian[]
    = u"<P>В этом городе жили люди, которые любили свои сады и читали книги по вечерам.\n";
const char16_t kGreek[]
    = u"<P>Η πόλη είναι μικρή και οι άνθρωποι της αγαπούν τη θάλασσα και τα βιβλία.\n";
const char16_t kJapanese[]
    = u"<P>この町には、広い庭と古い本屋があります。私たちは毎晩そこで本を読みました。\n";
const char16_t kKorean[] = u"<P>이 도시에는 넓은 정원과 오래된 책방이 있습니다. 우리는 매일 저녁 "
                           u"거기서 책을 읽었습니다.\n";
const char16_t kChinese[]
    = u"<P>这个城市有一个大花园和一家旧书店。我们每天晚上都在那里读书，谈话，喝茶。\n";

QByteArray Encoded(const QString &text, const char *encoding)
{
    QStringEncoder encoder(encoding);
    // encode gives a lazy object that refers to the encoder; the QByteArray return type makes the
    // conversion happen here, while the encoder still exists.
    return encoder.encode(text);
}

} // namespace

// Pages in other encodings: told by a <meta> in its first 4 KB (either form), else found by
// uchardet; each read to its text and written back byte for byte.
void TestDocumentFile::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoding"); // its name, as EncodingName gives it
    // Repeats the sample because uchardet judges by statistics and needs enough text. Each sample
    // ends in \n, so the page does too.
    const auto page = [](const char16_t *body, int times) {
        return QString::fromUtf16(body).repeated(times);
    };
    const QString russian = page(kRussian, 3);
    const QString metaCharset = QStringLiteral("<META CHARSET=\"windows-1251\">\n") + russian;
    QTest::newRow("<meta charset>")
        << Encoded(metaCharset, "windows-1251") << metaCharset << QByteArray("windows-1251");
    const QString httpEquiv = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                             "content=\"text/html; charset=ISO-8859-7\"></head>\n")
                              + page(kGreek, 3);
    QTest::newRow("<meta http-equiv>")
        << Encoded(httpEquiv, "ISO-8859-7") << httpEquiv << QByteArray("ISO-8859-7");
    // Six letters are too little to detect a code page from, so the declaration has to decide. The
    // value is unquoted, which HTML allows.
    const QString shortLatin = QStringLiteral(
        "<meta charset=windows-1250>\nZa\u017c\u00f3\u0142\u0107");
    QTest::newRow("a declared code page for very little text")
        << Encoded(shortLatin, "windows-1250") << shortLatin << QByteArray("windows-1250");
    // 4100 spaces, one byte each, put the <meta> past the first 4096 bytes.
    const QString late = QString(QLatin1Char(' ')).repeated(4100)
                         + QStringLiteral("<meta charset=\"windows-1251\">") + russian;
    QTest::newRow("a <meta> past 4 KB is not read, uchardet is")
        << Encoded(late, "windows-1251") << late << QByteArray("WINDOWS-1251");
    QTest::newRow("Windows-1251 found")
        << Encoded(russian, "windows-1251") << russian << QByteArray("WINDOWS-1251");
    const QString greek = page(kGreek, 3);
    QTest::newRow("ISO-8859-7 found")
        << Encoded(greek, "ISO-8859-7") << greek << QByteArray("ISO-8859-7");
    const QString japanese = page(kJapanese, 3);
    QTest::newRow("Shift_JIS found")
        << Encoded(japanese, "Shift_JIS") << japanese << QByteArray("SHIFT_JIS");
    // CP949 extends EUC-KR and keeps its byte values, so writing back as CP949 still gives the
    // original bytes.
    const QString korean = page(kKorean, 3);
    QTest::newRow("EUC-KR found (as CP949, which holds it)")
        << Encoded(korean, "EUC-KR") << korean << QByteArray("CP949");
    const QString chinese = page(kChinese, 3);
    QTest::newRow("GB18030 found")
        << Encoded(chinese, "GB18030") << chinese << QByteArray("GB18030");
    const QString utf8 = QStringLiteral("<meta charset=\"utf-8\">\n") + russian;
    QTest::newRow("UTF-8 declared and valid") << utf8.toUtf8() << utf8 << QByteArray("UTF-8");
}

void TestDocumentFile::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, encoding);
    const QString file = path("page.htm");
    writeBytes(file, bytes);
    const ReadResult read = ReadDocumentFile(file);
    QVERIFY2(read.ok, qPrintable(read.error));
    // Compared in lower case because the spelling depends on the source of the name: windows-1251
    // from a <meta>, WINDOWS-1251 from uchardet.
    QCOMPARE(EncodingName(read.format).toLower(), encoding.toLower());
    QString expected = text;
    if (expected.endsWith(QLatin1Char('\n')))
        expected.chop(1); // the break that ends the last line is not part of the text
    QCOMPARE(read.text, expected);
    const WriteResult written = WriteDocumentBytes(file, read.text, read.format);
    QVERIFY2(written.ok, qPrintable(written.error));
    QCOMPARE(readBytes(file), bytes);
}

// A character a named code page cannot hold is never lost: the page is written in UTF-8.
void TestDocumentFile::namedEncodingThatCannotHoldACharacter()
{
    const QString file = path("page.htm");
    DocumentFormat format;
    format.encoding = TextEncoding::Named;
    format.codec = "windows-1251";
    format.lineBreak = LineBreak::Lf;
    // Windows-1251 has the first two characters but not U+65E5; one such character is enough to
    // move the whole page to UTF-8.
    const QString text = QStringLiteral("\u0416 \u20ac \u65e5");
    const WriteResult written = WriteDocumentBytes(file, text, format);
    QVERIFY(written.ok);
    // The returned format tells what was really written, not what was asked for, so a caller can
    // go on with the right encoding.
    QCOMPARE(written.format.encoding, TextEncoding::Utf8);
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

void TestDocumentFile::utf8PageReadsBackWhateverItDeclares_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codec"); // empty: UTF-8 chosen
    // The encoding expected both from the write and from the read that follows, kept as an int.
    QTest::addColumn<int>("written");
    const auto page = [](const char *head, const char *body) {
        return QString::fromUtf8(head) + QLatin1Char('\n') + QString::fromUtf8(body);
    };
    // U+65E5 does not fit windows-1251, so UTF-8 is used while the text still declares
    // windows-1251. The mark is what keeps the next read from believing the declaration.
    QTest::newRow("named encoding gives way, its meta stays")
        << page("<meta charset=windows-1251>", "\u0416 \u65e5") << QByteArray("windows-1251")
        << int(TextEncoding::Utf8WithBom);
    QTest::newRow("UTF-8 chosen, the meta names another")
        << page("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-7\">",
                "\u03a9")
        << QByteArray() << int(TextEncoding::Utf8WithBom);
    // The declaration agrees with the bytes, so no mark is added.
    QTest::newRow("the meta names UTF-8")
        << page("<meta charset=\"utf-8\">", "\u03a9") << QByteArray() << int(TextEncoding::Utf8);
    QTest::newRow("no meta") << page("<P>", "\u03a9") << QByteArray() << int(TextEncoding::Utf8);
}

// A page written in UTF-8 reads back as itself, also when its <meta> names the encoding it
// was in before: a byte-order mark then says UTF-8 louder than the meta.
void TestDocumentFile::utf8PageReadsBackWhateverItDeclares()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, codec);
    QFETCH(int, written);
    const QString file = path("page.htm");
    DocumentFormat format;
    format.lineBreak = LineBreak::Lf;
    if (!codec.isEmpty()) {
        format.encoding = TextEncoding::Named;
        format.codec = codec;
    }
    const WriteResult result = WriteDocumentBytes(file, text, format);
    QVERIFY(result.ok);
    QCOMPARE(int(result.format.encoding), written);
    // The texts in these rows do not end in a line break, so they must come back unchanged.
    const ReadResult read = ReadDocumentFile(file);
    QCOMPARE(read.text, text);
    QCOMPARE(int(read.format.encoding), written);
}

void TestDocumentFile::characterAcrossWriteChunksSurvives()
{
    // Saving converts and writes the text in pieces; a character of two UTF-16 units may
    // straddle two of them.
    const QString file = path("page.htm");
    // With 65535 letters before it, the character's two units sit at indexes 65535 and 65536, on
    // either side of a 64K boundary; 131071 does the same at the second boundary.
    for (const qsizetype before : {qsizetype(65535), qsizetype(131071)}) {
        const QString text = QString(before, QLatin1Char('a')) + QStringLiteral("\U0001F600 end");
        QVERIFY(WriteDocumentBytes(file, text).ok);
        QCOMPARE(ReadDocumentFile(file).text, text);
    }
}

// The error column is a fragment to look for in the message. Empty bytes mean that no file is
// created, as for the missing file and for the folder, where "." is the temporary folder itself.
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
    // 2048 bytes against the limit of 1024 that the test passes to the read.
    QTest::newRow("too large") << QByteArray(2048, 'a') << QStringLiteral("big.htm")
                               << QStringLiteral("too large");
    // The mark makes this valid UTF-16, so the zero bytes alone do not condemn it; the second
    // unit, U+0000, does.
    QTest::newRow("UTF-16 with a NUL character")
        << QByteArray("\xFF\xFE"
                      "a\0\0\0",
                      6)
        << QStringLiteral("data.htm") << QStringLiteral("binary");
    // The first pair has its zero second, the other three have it first, so neither byte order
    // fits.
    QTest::newRow("zero bytes on both sides of their pairs")
        << QByteArray("a\0\0b\0c\0d", 8) << QStringLiteral("mixed.htm") << QStringLiteral("binary");
    // After the mark and one full unit a single byte is left over.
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
    // Declared outside the block so that the result outlives the limit, which must be gone before
    // the checks below.
    WriteResult written;
    {
        // The write fails part-way with the system's own cause, as on a full disk.
        FileSizeLimit limit(64 * 1024);
        // About a million characters, 16 times the limit of 64 KB, so the failure comes after part
        // of the text has been written.
        written = WriteDocumentBytes(file, QString(1 << 20, QLatin1Char('x')));
    }
    QVERIFY(!written.ok);
    // EFBIG is the system's error for exceeding the file size limit; its own wording must reach
    // the caller.
    QCOMPARE(written.error, qt_error_string(EFBIG));
    QCOMPARE(readBytes(file), QByteArray("old\r\n"));
    // The old file must be the sole entry: a partial or temporary file left behind would show up,
    // and Hidden includes names that start with a dot.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), {"page.htm"});

    // A folder as the target must be refused with a message that says so.
    const WriteResult folder = WriteDocumentBytes(m_dir->path(), QStringLiteral("new"));
    QVERIFY(!folder.ok);
    QVERIFY2(folder.error.contains(QStringLiteral("folder")), qPrintable(folder.error));
}

// Supplies main with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
