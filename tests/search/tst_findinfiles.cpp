// Find in Files over a folder made for it: nested folders, a binary file, a pipe, a link back
// into the folder, a link to nothing, a file over the largest searched, and pages in UTF-8 and
// Windows-1252; then the window as a user meets it.
#include "app/documentwindow.h"
#include "app/mainframe.h"
#include "editor/editor.h"
#include "platform/singlewindow.h"
#include "search/filesearch.h"
#include "search/findinfilesdialog.h"

#include "apptest.h"
#include "named.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <sys/stat.h>

// The folder is built once, in initTestCase, and then shared: a file added or renamed there shifts
// the expected hits and counts of other tests. plainTextFindsWhatItsPatternFinds makes its own
// folder and does not depend on it.
class TestFindInFiles final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs a test with the slot of the same name plus _data and runs it once for each
    // row, so the two names must change together.
    void searchesWhatItShould_data();
    void searchesWhatItShould();
    void plainTextFindsWhatItsPatternFinds_data();
    void plainTextFindsWhatItsPatternFinds();
    void stopsWhenAsked();
    void windowListsAndOpens();

private:
    // Takes a path relative to m_folder and makes the folders on the way. The file is closed on
    // return, so its bytes are in place before a search starts.
    void write(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_folder;
};

void TestFindInFiles::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TestFindInFiles::initTestCase()
{
    QVERIFY(m_folder.isValid());
    write(QStringLiteral("a.htm"), "<P>caf\xc3\xa9 one\r\n<P>two caf\xc3\xa9\r\n");
    write(QStringLiteral("sub/b.html"), "<P>un caf\xe9 au lait\n");         // Windows-1252
    write(QStringLiteral("sub/deeper/c.txt"), "Caf\xc3\xa9 in capitals\n"); // only without case
    write(QStringLiteral("sub/deeper/d.tpl"), "<P>cafe, no accent\n");
    // The Kelvin sign, U+212A, becomes k in lower case. The literal is split because "e" is a hex
    // digit and would be read as part of \xAA.
    write(QStringLiteral("sub/deeper/e.htm"), "<P>\xE2\x84\xAA"
                                              "elvin scale\n");
    // Holds the word but matches none of the patterns in searchesWhatItShould, so it counts
    // neither as searched nor as skipped.
    write(QStringLiteral("style.css"), "caf\xc3\xa9 is not a page\n");
    // The length is given because of the zero bytes: 3 letters, 2 bytes for the accented one, 3
    // zeros and 2 more make 10. The word is in there, so a search that took the file for text
    // would show an extra hit.
    write(QStringLiteral("bin.htm"), QByteArray("caf\xc3\xa9\0\0\0\x01\x02", 10));
    // Opening a pipe to read waits until something opens it to write, and nothing here does, so a
    // search that opened it would hang.
    QCOMPARE(
        mkfifo(QFile::encodeName(m_folder.filePath(QStringLiteral("pipe.htm"))).constData(), 0600),
        0);
    // A walk that followed this link without remembering where it had been would report a.htm
    // again, as sub/loop/a.htm.
    QVERIFY(QFile::link(m_folder.path(), m_folder.filePath(QStringLiteral("sub/loop"))));
    // QFile::link takes the target first. gone.htm is not made, so broken.htm matches by name but
    // cannot be opened.
    QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("gone.htm")),
                        m_folder.filePath(QStringLiteral("broken.htm"))));
    // Over the largest file searched, without taking the room (a file with a hole).
    QFile big(m_folder.filePath(QStringLiteral("big.htm")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(kLargestSearchedFile + 1));
}

void TestFindInFiles::searchesWhatItShould_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("subfolders");
    QTest::addColumn<QStringList>("hits"); // "file:line"
    QTest::addColumn<int>("searched");
    QTest::addColumn<int>("skipped");
    const QStringList all = {QStringLiteral("a.htm:1"), QStringLiteral("a.htm:2"),
                             QStringLiteral("sub/b.html:1")};
    // Searched are a.htm, b.html, c.txt, d.tpl and e.htm, which makes 5; skipped are bin.htm,
    // pipe.htm, broken.htm and big.htm, which makes 4.
    QTest::newRow("in every folder, each link walked once")
        << "caf\u00e9" << true << true << all << 5 << 4;
    QTest::newRow("capitals too") << "caf\u00e9" << false << true
                                  << (all + QStringList{QStringLiteral("sub/deeper/c.txt:1")}) << 5
                                  << 4;
    // ASCII is looked for in the files' bytes first: the same hits.
    QTest::newRow("ASCII") << "cafe" << true << true
                           << QStringList{QStringLiteral("sub/deeper/d.tpl:1")} << 5 << 4;
    // The file has no byte "k" or "K", so looking for the ASCII letters in its bytes alone would
    // miss this hit.
    QTest::newRow("ASCII without case, a Kelvin sign for k")
        << "kelvin" << false << true << QStringList{QStringLiteral("sub/deeper/e.htm:1")} << 5 << 4;
    QTest::newRow("ASCII without case, in another encoding")
        << "AU LAIT" << false << true << QStringList{QStringLiteral("sub/b.html:1")} << 5 << 4;
    // The four skipped files lie in the top folder, so their count stays 4 while a.htm alone is
    // searched.
    QTest::newRow("this folder alone")
        << "caf\u00e9" << true << false
        << QStringList{QStringLiteral("a.htm:1"), QStringLiteral("a.htm:2")} << 1 << 4;
}

void TestFindInFiles::searchesWhatItShould()
{
    QFETCH(QString, what);
    QFETCH(bool, matchCase);
    QFETCH(bool, subfolders);
    QFETCH(QStringList, hits);
    QFETCH(int, searched);
    QFETCH(int, skipped);
    FileSearchRequest request;
    request.folder = m_folder.path();
    // One pattern has a blank in front: unless FilePatterns drops it, b.html would not match.
    request.patterns = FilePatterns(QStringLiteral("*.htm; *.html;*.tpl;*.txt"));
    request.subfolders = subfolders;
    request.what = what;
    request.choices.matchCase = matchCase;
    QStringList found;
    const FileSearchCount count = SearchFiles(
        request, nullptr, [&](std::vector<FileHit> &&fileHits, const FileSearchCount &) {
            for (const FileHit &hit : fileHits) {
                found << QDir(m_folder.path()).relativeFilePath(hit.path) + QLatin1Char(':')
                             + QString::number(hit.line);
                // inLine and length must cut the hit out of lineText. Both sides are put in lower
                // case because a hit may differ from the text in case; the Kelvin sign turns into
                // k here too.
                QCOMPARE(hit.lineText.mid(hit.inLine, hit.length).toLower(), what.toLower());
            }
        });
    QCOMPARE(found, hits); // in the order of the walk
    QCOMPARE(count.searched, searched);
    QCOMPARE(count.skipped, skipped);
    QCOMPARE(count.hits, int(hits.size()));
}

void TestFindInFiles::plainTextFindsWhatItsPatternFinds_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("matchCase");
    QTest::newRow("capitals") << "TABLE" << true;
    QTest::newRow("without case") << "table" << false;
    QTest::newRow("a letter, often") << "e" << true;
    QTest::newRow("markup, without case") << "<p>" << false;
}

// A plain ASCII text is looked for in the bytes of UTF-8 files: every hit (its line, its place in
// UTF-16 units, the part of a long line shown and where in it) is the one the same text as a
// pattern finds in the decoded text.
void TestFindInFiles::plainTextFindsWhatItsPatternFinds()
{
    QFETCH(QString, what);
    QFETCH(bool, matchCase);
    QTemporaryDir folder;
    // In UTF-8 the accented letter takes 2 bytes and the emoji 4, in UTF-16 they take 1 and 2
    // units, so a byte offset used as a position would be wrong after them.
    const QByteArray prose = "<P>caf\xc3\xa9 \xf0\x9f\x98\x80 TABLE and table, <p>e\r\n";
    // In the first line of long.htm, TABLE starts at unit 3 + 2 + 600 + 1 = 606 but at byte 3 + 4
    // + 900 + 1 = 908.
    const std::pair<const char *, QByteArray> files[] = {
        {"lines.htm", "TABLE first\r\n" + prose.repeated(20) + "last table"},
        {"long.htm", "<P>\xf0\x9f\x98\x80" + QByteArray("x\xc3\xa9").repeated(300) + " TABLE "
                         + QByteArray("\xf0\x9f\x98\x80y").repeated(200) + "table"
                         + QByteArray(500, 'z') + "\n<P>TABLE\n"},
        {"lf.htm", "a\nb\n\ntable\n"}};
    for (const auto &[name, bytes] : files) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // Turns every hit into one string with all the fields compared, so a difference in a single
    // field makes the lists differ.
    const auto hitsOf = [&](const QString &text, bool pattern) {
        FileSearchRequest request;
        request.folder = folder.path();
        request.patterns = {QStringLiteral("*.htm")};
        request.what = text;
        request.choices.matchCase = matchCase;
        request.choices.pattern = pattern;
        QStringList hits;
        SearchFiles(request, nullptr,
                    [&](std::vector<FileHit> &&fileHits, const FileSearchCount &) {
                        for (const FileHit &hit : fileHits)
                            hits << QStringLiteral("%1:%2:%3+%4 [%5] at %6")
                                        .arg(QFileInfo(hit.path).fileName())
                                        .arg(hit.line)
                                        .arg(hit.position)
                                        .arg(hit.length)
                                        .arg(hit.lineText)
                                        .arg(hit.inLine);
                    });
        return hits;
    };
    const QStringList plain = hitsOf(what, false);
    // Two empty lists would compare equal, so there must be hits before the comparison means
    // anything.
    QVERIFY(plain.size() > 2);
    // Escaping keeps characters of the text from acting as pattern syntax, so both searches look
    // for the same literal.
    QCOMPARE(plain, hitsOf(QRegularExpression::escape(what), true));
}

void TestFindInFiles::stopsWhenAsked()
{
    FileSearchRequest request;
    request.folder = m_folder.path();
    request.patterns = {QStringLiteral("*")};
    request.what = QStringLiteral("caf");
    std::atomic_bool cancel = false;
    int told = 0;
    // The flag is set from inside the callback, at the first file with hits. No further call may
    // follow, and searched plus skipped being 1 shows that no second file was counted.
    const FileSearchCount count = SearchFiles(
        request, &cancel, [&](std::vector<FileHit> &&, const FileSearchCount &) {
            ++told;
            cancel = true;
        });
    QCOMPARE(told, 1);
    QCOMPARE(count.searched + count.skipped, 1);
}

void TestFindInFiles::windowListsAndOpens()
{
    trigger("mnuFindInFiles");
    auto *window = qobject_cast<FindInFilesDialog *>(
        singlewindow::find(QStringLiteral("frmFindInFiles")));
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Find in Files"));
    QVERIFY(!window->isModal());
    QCOMPARE(widget<QLineEdit>(window, "txtPatterns")->text(),
             QStringLiteral("*.htm;*.html;*.tpl;*.txt"));
    // Browse asks for a folder through the conversation, as every dialog does.
    m_talk->chooseFile(m_folder.path());
    // The answer is laid ready before the click, since the click itself asks for the folder.
    QTest::mouseClick(widget<QPushButton>(window, "cmdBrowse"), Qt::LeftButton);
    QCOMPARE(m_talk->fileRequests.constLast().mode, FileDialogMode::Folder);
    QCOMPARE(widget<QLineEdit>(window, "txtFolder")->text(),
             QDir::toNativeSeparators(m_folder.path()));
    QTest::keyClicks(widget<QLineEdit>(window, "txtFindWhat"), QStringLiteral("two"));
    // The spy must exist before Return starts the search; wait then runs the event loop until the
    // signal comes or 10 seconds pass.
    QSignalSpy done(window, &FindInFilesDialog::finished);
    QTest::keyClick(widget<QLineEdit>(window, "txtFindWhat"), Qt::Key_Return);
    QVERIFY(done.wait(10000));
    auto *list = widget<QTreeWidget>(window, "lstResults");
    // "two" stands only in the second line of a.htm, hence one row, with the file in column 0 and
    // the line in column 1.
    QCOMPARE(list->topLevelItemCount(), 1);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("a.htm"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("2"));
    QVERIFY(
        widget<QLabel>(window, "lblStatus")->text().contains(QStringLiteral("1 match in 1 file")));
    list->setCurrentItem(list->topLevelItem(0));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    // Return on a row must open the page, make its window the active one and select the hit
    // itself.
    DocumentWindow *opened = active();
    QCOMPARE(QFileInfo(opened->document().path()).fileName(), QStringLiteral("a.htm"));
    QCOMPARE(opened->editor().selectedText(), QStringLiteral("two"));
    // Return from a choice searches again, as from the text box.
    auto *matchCase = widget<QCheckBox>(window, "chkMatchCase");
    matchCase->setFocus();
    QTest::keyClick(matchCase, Qt::Key_Return);
    QVERIFY(done.wait(10000));
    // Again: the window that holds it comes forward, no second one.
    const int windows = m_frame->findChildren<DocumentWindow *>().size();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(m_frame->findChildren<DocumentWindow *>().size(), windows);
    window->close();
}

// QTEST_MAIN makes the QApplication that widgets need. The moc file is included because the class
// with Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestFindInFiles)
#include "tst_findinfiles.moc"
