#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "app/recoverdialog.h"
#include "document/document.h"
#include "document/documentfile.h"
#include "document/orphanedcopies.h"
#include "platform/privatefile.h"

#include "appfixture.h"
#include "document/recovery.h"
#include "editor/editor.h"
#include "filesizelimit.h"
#include "recoverysession.h"
#include "scriptedconversation.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <memory>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Replaces what the file held. The file is closed on return, so a caller can read it or take its
// stamp straight away.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Random changes of a text in UTF-8: inserts, deletes and replacements of one- to four-byte
// characters, between characters.
std::vector<RecoveryChange> RandomChanges(QString &text, quint32 seed, int count)
{
    // The pieces take one byte (a, the line break), two (é), three (€) and four (the emoji) in
    // UTF-8. The caller's text is changed along with the list, so each change counts its offset in
    // the text left by the one before it.
    static const QString kPieces[] = {
        QStringLiteral("a"),  QStringLiteral("<P>"),        QStringLiteral("\u00e9t\u00e9"),
        QStringLiteral("\n"), QStringLiteral("\U0001F600"), QStringLiteral("\u20ac "),
    };
    QRandomGenerator random(seed);
    std::vector<RecoveryChange> changes;
    for (int i = 0; i < count; ++i) {
        // An emoji takes two UTF-16 units. If it stands at 4 and 5, position 5 would cut it in
        // half and is moved back to 4; the end of the text is left as it is.
        auto between = [&text](qsizetype at) {
            return at > 0 && at < text.size() && text.at(at).isLowSurrogate() ? at - 1 : at;
        };
        const qsizetype from = between(random.bounded(int(text.size()) + 1));
        // At most five units are taken out, and never past the end of the text.
        const qsizetype to = between(std::min<qsizetype>(text.size(), from + random.bounded(6)));
        QString with;
        // Up to three pieces go in. None at all makes a plain deletion, or a change that does
        // nothing when from and to are the same.
        for (int n = random.bounded(4); n > 0; --n)
            with += kPieces[random.bounded(int(std::size(kPieces)))];
        const qsizetype end = std::max(from, to);
        // Offsets and lengths are bytes of UTF-8, not characters: in "é<P>" position 1 becomes
        // offset 2. They must be worked out before the text is replaced below.
        changes.push_back({QStringView(text).left(from).toUtf8().size(),
                           QStringView(text).mid(from, end - from).toUtf8().size(), with.toUtf8()});
        text.replace(from, end - from, with);
    }
    return changes;
}

// Adds changes to a recovery file as the keeper does, made now, the caret at caret.
bool AddChanges(const RecoveryCopy &copy, quint64 &chain,
                const std::vector<RecoveryChange> &changes, int caret = 0)
{
    // The chain is handed over by pointer, so that the next batch carries on from this one.
    // Batches must therefore be added in the order in which the changes were made.
    QString error;
    return AppendRecoveryChanges(copy.file, &chain, changes, caret, QDateTime::currentDateTimeUtc(),
                                 &error);
}

QStringList CopiesIn(const QString &folder)
{
    // Unfinished new starts, such as ".gone-3.recovery.1f", are hidden and end differently, so
    // they are not counted. A folder that does not exist gives an empty list.
    return QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
}

// A document as a session printed it: path, caption, changed, text.
struct Printed {
    QString path;
    QString caption;
    bool modified = false;
    QString text;
};

QList<Printed> Documents(const QByteArray &output)
{
    QList<Printed> documents;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // Other lines of the output are passed over. The values are percent-encoded, so a space
        // can only part two words, and an empty path still counts as one: "doc  Untitled 1 x%20y"
        // has five words and gives the text "x y".
        if (words.size() == 5 && words[0] == "doc")
            documents.push_back({QUrl::fromPercentEncoding(words[1]),
                                 QUrl::fromPercentEncoding(words[2]), words[3] == "1",
                                 QUrl::fromPercentEncoding(words[4])});
    }
    return documents;
}

} // namespace

class TestRecovery : public QObject
{
    Q_OBJECT

private:
    // Starts the session program in the given mode and waits for its first line. The variables in
    // extra take the place of the usual ones.
    QByteArray startTyping(QProcess &session, const QString &mode,
                           const QProcessEnvironment &extra = {});

private Q_SLOTS:
    void init();
    void copyKeepsEverything();
    void changesReplayToTheText_data();
    void changesReplayToTheText();
    void lastChangeCutAnywhere();
    void damagedChangeStopsThere();
    void partlyReadFileIsRecoveredAndTold();
    void changesGoBackOnAChangedFile_data();
    void changesGoBackOnAChangedFile();
    void fileSummedAsItReads_data();
    void fileSummedAsItReads();
    void fileChangedWhileTyping_data();
    void fileChangedWhileTyping();
    void filesArePrivate();
    void plantedLinksAreNotFollowed();
    void anotherUsersFileIsNotRead();
    void damagedCopies_data();
    void damagedCopies();
    void onlyCopiesOfProgramsGoneAreOffered();
    void manyCopiesLeftHoldNoFiles();
    void linkPlantedAsDamagedIsNotFollowed();
    void tooLargeCopyIsNotOpened();
    void copyFollowsTheDocument();
    void fileDocumentWritesOnlyItsChanges();
    void compactionWhileTypingGoesOn();
    void aChangeWhileCopyingIsNotLost();
    void recoveredTextStaysChanged_data();
    void recoveredTextStaysChanged();
    void aFileOpenAgainGivesWayToItsRecoveredText();
    void fullDiskStopsCopiesUntilThereIsRoom();
    void everyPartIsChecked_data();
    void everyPartIsChecked();
    void killedThenFileChanged();
    void unwritableFolderIsToldOnce();
    void killedWhileStartingAgain();
    void killedSessionIsRecovered_data();
    void killedSessionIsRecovered();
    void endRequestWritesCopiesBeforeAsking_data();
    void endRequestWritesCopiesBeforeAsking();
    void lostDisplayWritesCopies();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString folder() const { return m_dir->filePath(QStringLiteral("recovery")); }
    // A recovery file "gone-1" (of a program that is gone) of the page read as read, to start
    // on the page's file or on a copy.
    RecoveryCopy copyOfPage(const QString &page, const ReadResult &read, bool onFile) const
    {
        RecoveryCopy copy;
        copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
        copy.path = page;
        copy.format = read.format;
        copy.stamp = read.stamp;
        copy.onFile = onFile;
        return copy;
    }
    // Where a recovery session started by a test keeps its copies and settings: in m_dir.
    QProcessEnvironment sessionEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_STATE_HOME"),
                           m_dir->filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           m_dir->filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }
};

// Qt Test calls this before each test function and each of its data rows, so no recovery file is
// carried from one row to the next.
void TestRecovery::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QDir().mkpath(folder());
}

void TestRecovery::copyKeepsEverything()
{
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    copy.path = QStringLiteral("/a folder/odd %20 name\nwith a break.htm");
    copy.format = {TextEncoding::Utf16LE, false};
    copy.format.withoutByteOrderMark = true;
    copy.format.lineBreaksFound = LineBreakKind(LineBreak::CrLf) | LineBreakKind(LineBreak::Cr);
    copy.richText = true;
    copy.stamp = {true, 7, 99, 1234, 1700000000123456789};
    copy.caret = 5;
    copy.changed = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    const QByteArray text = QStringLiteral("a\U0001F600b\u2028c\nd\r\n").toUtf8();
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {text.left(3), text.mid(3)}, &error));
    const RecoveryCopy read = ReadRecoveryCopy(copy.file);
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.path, copy.path);
    QCOMPARE(read.format.encoding, TextEncoding::Utf16LE);
    QCOMPARE(read.format.finalLineBreak, false);
    QVERIFY(read.format.withoutByteOrderMark);
    QCOMPARE(read.format.lineBreaksFound, copy.format.lineBreaksFound);
    QVERIFY(read.richText);
    QVERIFY(read.stamp == copy.stamp);
    QCOMPARE(read.caret, 5);
    QCOMPARE(read.changed, copy.changed);
    QCOMPARE(read.bytes, text.size());
    QByteArray back;
    QVERIFY(ReadRecoveredText(read, &back, &error));
    QCOMPARE(back, text);

    // Whether the document's file changed on disk since the document read it.
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<P>"));
    copy.path = page;
    copy.stamp = diskfile::StampOf(page);
    QVERIFY(!copy.fileChangedSince());
    QVERIFY(WriteFile(page, "<P>more"));
    QVERIFY(copy.fileChangedSince());
}

void TestRecovery::changesReplayToTheText_data()
{
    QTest::addColumn<bool>("onFile");
    QTest::newRow("from a copy") << false;
    QTest::newRow("from the document's file") << true;
}

// Changes appended in batches replay onto their start to the text exactly: from a copy, or from
// the document's file as the document read it (CR LF line breaks, the last one not part of the
// text, characters of every width).
void TestRecovery::changesReplayToTheText()
{
    QFETCH(bool, onFile);
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, QStringLiteral("<P>caf\u00e9\r\n\U0001F600 line\r\n").toUtf8()));
    const ReadResult read = ReadDocumentFile(page, MaxDocumentBytes(), TextForm::Utf8WhenPossible);
    QString text = read.plainText();
    QCOMPARE(text, QStringLiteral("<P>caf\u00e9\n\U0001F600 line"));
    RecoveryCopy copy = copyOfPage(page, read, onFile);
    QString error;
    quint64 chain = 0;
    const QByteArray start = text.toUtf8();
    QVERIFY2(WriteRecoveryCopy(copy, onFile ? std::vector<QByteArray>() : std::vector{start},
                               &error, &chain, start.size()),
             qPrintable(error));
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC);
    for (int batch = 0; batch < 20; ++batch) {
        const std::vector<RecoveryChange> changes = RandomChanges(text, 100 + batch, 1 + batch % 7);
        QVERIFY(
            AppendRecoveryChanges(copy.file, &chain, changes, batch, when.addSecs(batch), &error));
    }
    const RecoveryCopy back = ReadRecoveryCopy(copy.file);
    QCOMPARE(back.problem, QString());
    QCOMPARE(back.lostChanges, QString());
    QCOMPARE(back.onFile, onFile);
    QCOMPARE(back.bytes, text.toUtf8().size());
    QCOMPARE(back.caret, 19);
    QCOMPARE(back.changed, when.addSecs(19));
    QByteArray replayed;
    QVERIFY2(ReadRecoveredText(back, &replayed, &error), qPrintable(error));
    QCOMPARE(QString::fromUtf8(replayed), text);
}

// A recovery file cut at any byte of its last batch of changes gives the text as it was before
// that batch, and says its last changes were lost.
void TestRecovery::lastChangeCutAnywhere()
{
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    QString text = QStringLiteral("<P>start \U0001F600</P>");
    quint64 chain = 0;
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {text.toUtf8()}, &error, &chain));
    QVERIFY(AddChanges(copy, chain, RandomChanges(text, 1, 5)));
    // The text is kept here, between the two batches, as the second call of RandomChanges() goes
    // on to edit it.
    const QString before = text;
    // The length of the file with the first batch whole and nothing of the second.
    const qint64 whole = QFileInfo(copy.file).size();
    QVERIFY(AddChanges(copy, chain, RandomChanges(text, 2, 2)));
    QFile file(copy.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray bytes = file.readAll();
    for (qint64 cut = whole; cut < bytes.size(); ++cut) {
        QVERIFY(file.resize(cut));
        const RecoveryCopy back = ReadRecoveryCopy(copy.file);
        QCOMPARE(back.problem, QString());
        // With exactly this length the file ends where the first batch ended, and nothing counts
        // as lost.
        QCOMPARE(back.lostChanges.isEmpty(), cut == whole);
        QByteArray replayed;
        QVERIFY(ReadRecoveredText(back, &replayed, &error));
        QCOMPARE(QString::fromUtf8(replayed), before);
    }
}

// A damaged change in the middle ends what is read: the changes before it are recovered.
void TestRecovery::damagedChangeStopsThere()
{
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    QString text = QStringLiteral("<P>start</P>");
    quint64 chain = 0;
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {text.toUtf8()}, &error, &chain));
    QVERIFY(AddChanges(copy, chain, RandomChanges(text, 1, 3)));
    const QString first = text;
    const qint64 middle = QFileInfo(copy.file).size();
    // Written out rather than drawn at random, so that the test knows which bytes to find in the
    // file.
    QVERIFY(AddChanges(copy, chain, {{0, 0, "INSERTED"}}));
    text.prepend(QStringLiteral("INSERTED"));
    // This batch is undamaged, yet it must not be replayed: its offsets count on a text that has
    // the inserted word in it.
    QVERIFY(AddChanges(copy, chain, RandomChanges(text, 3, 3)));
    QFile file(copy.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(middle + 1 + 24 + 2)); // inside "INSERTED"
    // One byte is overwritten in place. The length of the file stays the same, so only a check of
    // the content can find the damage.
    QVERIFY(file.write("x") == 1);
    file.close();
    const RecoveryCopy back = ReadRecoveryCopy(copy.file);
    // The two messages differ: problem means that the file is of no use, lostChanges that it was
    // read up to some point and still gives a text.
    QCOMPARE(back.problem, QString());
    QVERIFY(back.lostChanges.contains(QStringLiteral("damaged")));
    QByteArray replayed;
    QVERIFY(ReadRecoveredText(back, &replayed, &error));
    QCOMPARE(QString::fromUtf8(replayed), first);
}

// Offered with a note, recovered as it was before its damaged last changes, and told so.
void TestRecovery::partlyReadFileIsRecoveredAndTold()
{
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    quint64 chain = 0;
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {"<P>kept</P>"}, &error, &chain));
    QVERIFY(AddChanges(copy, chain, {{3, 0, "also "}}, 3));
    QVERIFY(AddChanges(copy, chain, {{0, 0, "lost"}}));
    QFile file(copy.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 25 - 3)); // into the change before the last mark
    file.close();

    AppFixture app;
    RecoveryKeeper keeper(folder());
    RecoverDialog *offer = OfferRecovery(*app.frame, keeper, app.frame.get());
    QVERIFY(offer);
    auto *list = offer->findChild<QTreeWidget *>(QStringLiteral("lstCopies"));
    QVERIFY(list->topLevelItem(0)->text(3).contains(QStringLiteral("last changes")));
    offer->findChild<QPushButton *>(QStringLiteral("cmdRecover"))->click();
    Document *recovered = app.frame->activeDocument();
    QVERIFY(recovered);
    QCOMPARE(recovered->editor().text(), QStringLiteral("<P>also kept</P>"));
    QVERIFY(recovered->isModified());
    QCOMPARE(app.talk.messages.size(), 1);
    QVERIFY(app.talk.messages[0].text.contains(QStringLiteral("could not be read")));
    app.talk.messages.clear();
}

// The page the file-change tests start from: 200 lines, CR LF.
QByteArray LinesPage()
{
    QByteArray page;
    for (int line = 0; line < 200; ++line)
        page += "<P>line " + QByteArray::number(line) + " of the page</P>\r\n";
    return page;
}

void TestRecovery::changesGoBackOnAChangedFile_data()
{
    QTest::addColumn<QByteArray>("now");   // the file after the changes; empty: gone
    QTest::addColumn<QString>("expected"); // the text recovered; empty: only what was typed
    QTest::addColumn<bool>("placedNear");  // some changes could not go where they were
    const QString edited
        = QString::fromLatin1(LinesPage())
              .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
              .replace(QStringLiteral("line 100 of"), QStringLiteral("line 100 TYPED of"))
              .replace(QStringLiteral("line 150 of the page"), QStringLiteral("line 150"))
              .chopped(1);
    QByteArray appended = LinesPage() + "<P>added</P>\r\n";
    QTest::newRow("a line appended")
        << appended << edited + QStringLiteral("\n<P>added</P>") << false;
    QByteArray rewritten = LinesPage().replace("line 3 of", "LINE 3 of");
    QTest::newRow("a word rewritten before the changes")
        << rewritten
        << QString(edited).replace(QStringLiteral("line 3 of"), QStringLiteral("LINE 3 of"))
        << false;
    QByteArray deleted = LinesPage();
    deleted.remove(deleted.indexOf("<P>line 10 "),
                   deleted.indexOf("<P>line 20 ") - deleted.indexOf("<P>line 10 "));
    QString deletedText = edited;
    deletedText.remove(deletedText.indexOf(QStringLiteral("<P>line 10 ")),
                       deletedText.indexOf(QStringLiteral("<P>line 20 "))
                           - deletedText.indexOf(QStringLiteral("<P>line 10 ")));
    QTest::newRow("lines deleted before the changes") << deleted << deletedText << false;
    QByteArray after = LinesPage().replace("line 190 of", "line 190, changed, of");
    QTest::newRow("a line rewritten after the changes")
        << after
        << QString(edited).replace(QStringLiteral("line 190 of"),
                                   QStringLiteral("line 190, changed, of"))
        << false;
    QTest::newRow("written anew") << QByteArray("<P>another page</P>\r\n") << QString() << true;
    QTest::newRow("gone") << QByteArray() << QString() << true;
}

// Changes that started on the document's file, when the file changes while no program watches
// it: put back on what the file holds now, exactly where the file is as it was, the rest near;
// what was typed is never lost.
void TestRecovery::changesGoBackOnAChangedFile()
{
    QFETCH(QByteArray, now);
    QFETCH(QString, expected);
    QFETCH(bool, placedNear);
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, LinesPage()));
    const ReadResult read = ReadDocumentFile(page, MaxDocumentBytes(), TextForm::Utf8WhenPossible);
    RecoveryCopy copy = copyOfPage(page, read, true);
    quint64 chain = 0;
    QString error;
    QVERIFY2(WriteRecoveryCopy(copy, {}, &error, &chain, read.utf8.size()), qPrintable(error));
    const qint64 typedAt = read.utf8.indexOf("line 100 ") + 9;
    QVERIFY(AddChanges(copy, chain, {{typedAt, 0, "TYPED "}}));
    // In the text as it is after the typing before it.
    const qint64 cutAt = read.utf8.indexOf("line 150 of the page") + 8 + 6;
    QVERIFY(AddChanges(copy, chain, {{cutAt, 12, {}}}));
    QByteArray replayed;
    QVERIFY(ReadRecoveredText(ReadRecoveryCopy(copy.file), &replayed, &error));
    QVERIFY(replayed.contains("<P>line 150</P>"));

    if (now.isEmpty())
        QVERIFY(QFile::remove(page));
    else
        QVERIFY(WriteFile(page, now));
    const RecoveryCopy back = ReadRecoveryCopy(copy.file);
    QCOMPARE(back.problem, QString());
    QVERIFY(back.fileChangedSince());
    RebuiltText rebuilt;
    QVERIFY2(ReadRecoveredText(back, &replayed, &error, &rebuilt), qPrintable(error));
    QVERIFY(rebuilt.onChangedFile);
    QCOMPARE(rebuilt.placedNear > 0, placedNear);
    QVERIFY(rebuilt.stamp == diskfile::StampOf(page));
    if (expected.isEmpty())
        QVERIFY2(replayed.contains("TYPED "), replayed.constData());
    else
        QCOMPARE(QString::fromUtf8(replayed), expected);

    // A file whose stamp is no longer the document's is no start for changes.
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-2.recovery"));
    QVERIFY(!WriteRecoveryCopy(copy, {}, &error, &chain, read.utf8.size()));
}

void TestRecovery::fileSummedAsItReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray lines = QByteArray("<P>caf\xc3\xa9 line of text</P>\r\n").repeated(40);
    QTest::newRow("CR LF lines") << lines;
    QTest::newRow("LF lines, no final break") << QByteArray(lines).replace("\r\n", "\n").chopped(1);
    QTest::newRow("a byte-order mark and a lone CR")
        << "\xEF\xBB\xBF" + lines.left(300) + "\r" + lines.mid(300);
    QTest::newRow("two breaks at the end") << lines + "\r\n";
    QTest::newRow("a whole number of blocks") << QByteArray(256 * 3, 'a');
    // The file is read a megabyte at a time: a break cut between two of them.
    const QByteArray firstPiece((1 << 20) - 1, 'a');
    QTest::newRow("CR LF cut between pieces read") << firstPiece + "\r\n" + lines;
    QTest::newRow("a lone CR ending a piece read") << firstPiece + "\r" + lines;
}

// The sums of a file's blocks are those of the text it reads as: changes at its end go back
// exactly on the file with a line put before it, changes at its start on the file with a line
// put after it.
void TestRecovery::fileSummedAsItReads()
{
    QFETCH(QByteArray, bytes);
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    for (const bool atEnd : {true, false}) {
        QVERIFY(WriteFile(page, bytes));
        const ReadResult read = ReadDocumentFile(page, MaxDocumentBytes(),
                                                 TextForm::Utf8WhenPossible);
        QVERIFY(read.ok);
        const RecoveryCopy copy = copyOfPage(page, read, true);
        quint64 chain = 0;
        QString error;
        QVERIFY2(WriteRecoveryCopy(copy, {}, &error, &chain, read.utf8.size()), qPrintable(error));
        QVERIFY(AddChanges(copy, chain, {{atEnd ? read.utf8.size() : 0, 0, "TYPED"}}));
        QVERIFY(WriteFile(page, atEnd ? "<!-- before -->\n" + bytes : bytes + "<!-- after -->\n"));
        const ReadResult now = ReadDocumentFile(page, MaxDocumentBytes(),
                                                TextForm::Utf8WhenPossible);
        QByteArray replayed;
        RebuiltText rebuilt;
        QVERIFY(ReadRecoveredText(ReadRecoveryCopy(copy.file), &replayed, &error, &rebuilt));
        QVERIFY(rebuilt.onChangedFile);
        QCOMPARE(rebuilt.placedNear, 0);
        const QByteArray expected = atEnd ? now.utf8 + "TYPED" : "TYPED" + now.utf8;
        QCOMPARE(replayed, expected);
    }
}

void TestRecovery::fileChangedWhileTyping_data()
{
    QTest::addColumn<QByteArray>("now");
    QTest::newRow("a line appended") << LinesPage() + "<P>added</P>\r\n";
    QTest::newRow("a word rewritten") << LinesPage().replace("line 7 of", "line 7 in");
    QTest::newRow("replaced whole") << QByteArray("<P>other</P>\n");
    QTest::newRow("the same bytes written again") << LinesPage();
}

// While the program runs, a change of the file that a document's copy starts on makes the copy
// start again from the text at once: it never depends on bytes that are gone.
void TestRecovery::fileChangedWhileTyping()
{
    QFETCH(QByteArray, now);
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, LinesPage()));
    RecoveryKeeper keeper(folder());
    Document document;
    Editor *editor = &document.editor();
    keeper.watch(document);
    document.load(page, ReadDocumentFile(page, MaxDocumentBytes(), TextForm::Utf8WhenPossible));
    editor->setCaret(editor->length() / 2);
    QTest::keyClicks(editor->widget(), QStringLiteral("typed text"));
    QVERIFY(keeper.waitUntilWritten(10000));
    QCOMPARE(CopiesIn(folder()).size(), 1);
    const QString file = QDir(folder()).filePath(CopiesIn(folder()).first());
    QVERIFY(ReadRecoveryCopy(file).onFile);

    // Rewritten in place, as a program that truncates and writes does: the same inode.
    QFile rewrite(page);
    QVERIFY(rewrite.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(rewrite.write(now), now.size());
    rewrite.close();
    QTRY_VERIFY_WITH_TIMEOUT(!ReadRecoveryCopy(file).onFile, 5000);
    QVERIFY(keeper.waitUntilWritten(10000));
    QByteArray text;
    QString problem;
    QVERIFY2(ReadRecoveredText(ReadRecoveryCopy(file), &text, &problem), qPrintable(problem));
    QCOMPARE(QString::fromUtf8(text), editor->text());
    // And the typing that follows goes on the copy.
    QTest::keyClicks(editor->widget(), QStringLiteral(" more"));
    QVERIFY(keeper.waitUntilWritten(10000));
    QVERIFY(ReadRecoveredText(ReadRecoveryCopy(file), &text, &problem));
    QCOMPARE(QString::fromUtf8(text), editor->text());
}

// Under a umask that lets others read, the recovery folder is made 0700 (an existing one is
// narrowed to it) and every recovery file is 0600.
void TestRecovery::filesArePrivate()
{
    // With this umask a file created in the usual way comes out as 0644 and a folder as 0755, so
    // the private modes must come from the program itself. The umask holds for the whole process
    // and is put back below.
    const mode_t old = ::umask(022);
    const QString fresh = m_dir->filePath(QStringLiteral("state/quelm/recovery"));
    const privatefile::Folder made = privatefile::Prepare(fresh);
    QVERIFY2(made.ok, qPrintable(made.error));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    // The mask drops the file type and keeps the permissions together with the set-id and sticky
    // bits, none of which may be set.
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    QCOMPARE(
        ::stat(QFile::encodeName(m_dir->filePath(QStringLiteral("state/quelm"))).constData(), &st),
        0);
    // The folder above was made on the way and must be just as closed.
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    // Opened up on purpose: Prepare() has to narrow a folder that is already there, not only make
    // new ones well.
    QVERIFY(::chmod(QFile::encodeName(folder()).constData(), 0755) == 0);
    QVERIFY(privatefile::Prepare(folder()).ok);
    QCOMPARE(::stat(QFile::encodeName(folder()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0700));
    RecoveryCopy copy;
    copy.file = QDir(fresh).filePath(QStringLiteral("us-1.recovery"));
    quint64 chain = 0;
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {"unsaved"}, &error, &chain));
    QVERIFY(AddChanges(copy, chain, {{0, 0, "more "}}));
    ::umask(old);
    QCOMPARE(::stat(QFile::encodeName(copy.file).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    // Hidden files are listed too, so a temporary file left behind by the write or the append
    // would show up here.
    QCOMPARE(QDir(fresh).entryList(QDir::Files | QDir::Hidden), QStringList{"us-1.recovery"});
}

// A link planted as the recovery folder is moved aside, not followed; a link planted as a
// recovery file is never read (it is kept aside with the damaged ones), and what it points to
// stays as it was.
void TestRecovery::plantedLinksAreNotFollowed()
{
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    const QString planted = m_dir->filePath(QStringLiteral("planted"));
    QVERIFY(QFile::link(elsewhere, planted));
    const privatefile::Folder made = privatefile::Prepare(planted);
    QVERIFY(made.ok);
    // Prepare() reports where it moved the link. At the old path there must now be a real folder,
    // and at the new one the link itself.
    QVERIFY(!made.setAside.isEmpty());
    QVERIFY(!QFileInfo(planted).isSymLink());
    QVERIFY(QFileInfo(made.setAside).isSymLink());
    QString error;
    RecoveryCopy outside;
    outside.file = elsewhere + QStringLiteral("/secret-1.recovery");
    QVERIFY(WriteRecoveryCopy(outside, {"someone else's"}, &error));
    // What the link points to is a whole and readable recovery file, so a refusal can only come
    // from its being reached through a link.
    QVERIFY(QFile::link(outside.file, folder() + QStringLiteral("/gone-1.recovery")));
    const OrphanedCopies orphans(folder(), QStringLiteral("us"));
    QCOMPARE(orphans.copies().size(), std::size_t(1));
    const RecoveryCopy &read = orphans.copies().front();
    // The link is listed with a problem rather than passed over, so that it can be told and set
    // aside.
    QVERIFY2(read.problem.contains(QStringLiteral("link")), qPrintable(read.problem));
    QByteArray text;
    QVERIFY(!ReadRecoveredText(read, &text, &error));
    OrphanedCopies::setAside(read);
    // The link itself was moved, not the file it points to.
    QVERIFY(QFileInfo(folder() + QStringLiteral("/damaged/gone-1.recovery")).isSymLink());
    QVERIFY(QFileInfo::exists(outside.file));
}

// A recovery file that belongs to another user is not read: it is kept aside as it is.
void TestRecovery::anotherUsersFileIsNotRead()
{
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {"someone's"}, &error));
    // Only a superuser gets past this, and a superuser can read the file whoever owns it. The
    // refusal below must therefore come from a look at the owner, not from its permissions.
    if (::chown(QFile::encodeName(copy.file).constData(), 65534, 65534) != 0)
        QSKIP("only a superuser can give a file to another user");
    const OrphanedCopies orphans(folder(), QStringLiteral("us"));
    QCOMPARE(orphans.copies().size(), std::size_t(1));
    QVERIFY2(orphans.copies().front().problem.contains(QStringLiteral("not a file of yours")),
             qPrintable(orphans.copies().front().problem));
}

void TestRecovery::damagedCopies_data()
{
    QTest::addColumn<int>("cut");            // bytes cut off the end; -1: none
    QTest::addColumn<int>("flip");           // a byte of the text changed; -1: none
    QTest::addColumn<QByteArray>("replace"); // the whole file, when not empty
    QTest::newRow("cut short") << 3 << -1 << QByteArray();
    QTest::newRow("a byte of the text changed") << -1 << 2 << QByteArray();
    // An empty value would mean that nothing is replaced. The space makes it count, and trimmed()
    // below turns it into a file of no bytes.
    QTest::newRow("empty") << -1 << -1 << QByteArray(" ");
    QTest::newRow("no header") << -1 << -1 << QByteArray("<HTML>\n\n</HTML>");
    // The header has the look of one, but its values are out of range or no numbers at all, and it
    // claims far more bytes than follow.
    QTest::newRow("absurd numbers")
        << -1 << -1
        << QByteArray("quelm recovery 1\npath x\nencoding 99\nfinal-line-break 1\nstamp 1 2 3 4 5\n"
                      "caret -7\nchanged x\nbytes 99999999999999\nsha256 00\n\nabc");
}

// A damaged copy is told and kept aside, never opened.
void TestRecovery::damagedCopies()
{
    QFETCH(int, cut);
    QFETCH(int, flip);
    QFETCH(QByteArray, replace);
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {"<P>some text</P>"}, &error));
    QFile file(copy.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (cut > 0)
        bytes.chop(cut);
    // Counted back from the end: a flip of 2 changes the third byte from the last and leaves the
    // length as it was.
    if (flip >= 0)
        bytes[bytes.size() - 1 - flip] = 'X';
    if (!replace.isEmpty())
        bytes = replace.trimmed();
    // Emptying the file also brings the position back from the end, where readAll() left it, so
    // the new bytes start at offset 0.
    file.resize(0);
    file.write(bytes);
    file.close();

    const OrphanedCopies orphans(folder(), QStringLiteral("us"));
    QCOMPARE(orphans.copies().size(), std::size_t(1));
    const RecoveryCopy &read = orphans.copies().front();
    QByteArray text;
    // Some damage is found as soon as the file is listed, some only when its text is read. Either
    // will do, as long as there is a message and no text.
    QString problem = read.problem;
    if (problem.isEmpty())
        QVERIFY(!ReadRecoveredText(read, &text, &problem));
    QVERIFY(!problem.isEmpty());
    QVERIFY(text.isEmpty());
    OrphanedCopies::setAside(read);
    // Set aside means moved: the file is gone from where copies are looked for and is kept in the
    // folder for damaged ones.
    QVERIFY(CopiesIn(folder()).isEmpty());
    QCOMPARE(CopiesIn(folder() + QStringLiteral("/damaged")).size(), 1);
}

void TestRecovery::onlyCopiesOfProgramsGoneAreOffered()
{
    QString error;
    for (const char *name : {"alive-1", "gone-1", "gone-2", "us-1"}) {
        RecoveryCopy copy;
        // The part before the hyphen ties a copy to its program: alive-1.recovery belongs to
        // whoever holds alive.lock.
        copy.file = QDir(folder()).filePath(QLatin1String(name) + QStringLiteral(".recovery"));
        QVERIFY(WriteRecoveryCopy(copy, {name}, &error));
    }
    // A program still running holds its lock, as this one does.
    QLockFile alive(QDir(folder()).filePath(QStringLiteral("alive.lock")));
    // A wait of 0 tries once and returns. Both locks are new, so both must be had at once.
    QVERIFY(alive.tryLock(0));
    QLockFile us(QDir(folder()).filePath(QStringLiteral("us.lock")));
    QVERIFY(us.tryLock(0));
    {
        // Two are left: alive-1 is held by its lock, and us-1 belongs to the one asking. The block
        // matters, as the claim on the two lasts as long as this object.
        const OrphanedCopies orphans(folder(), QStringLiteral("us"));
        QCOMPARE(orphans.copies().size(), std::size_t(2));
        // While they are offered, no one else takes them.
        const OrphanedCopies second(folder(), QStringLiteral("other"));
        QVERIFY(second.copies().empty());
    }
    // Kept for later: offered again.
    QCOMPARE(OrphanedCopies(folder(), QStringLiteral("us")).copies().size(), std::size_t(2));
    // A new start left unfinished by a program that is gone goes; one of a running one stays.
    QVERIFY(WriteFile(QDir(folder()).filePath(QStringLiteral(".gone-3.recovery.1f")), "half"));
    QVERIFY(WriteFile(QDir(folder()).filePath(QStringLiteral(".alive-2.recovery.2e")), "half"));
    // Made only for what its constructor does, which is to clear away unfinished starts, and
    // dropped at once.
    OrphanedCopies(folder(), QStringLiteral("us"));
    // The dot at the end of the filter picks out the unfinished files; finished ones end in
    // ".recovery".
    QCOMPARE(
        QDir(folder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".recovery.")),
        QStringList{QStringLiteral(".alive-2.recovery.2e")});
    // Once this program is gone too, its copy is offered as well.
    us.unlock();
    // Now gone-1, gone-2 and us-1 are free. The lock of alive is still held, so its copy stays
    // out.
    QCOMPARE(OrphanedCopies(folder(), QStringLiteral("other")).copies().size(), std::size_t(3));
}

// Copies of 1,100 programs that are gone: offered without an open file each, the newest hundred,
// the rest told and left for later.
void TestRecovery::manyCopiesLeftHoldNoFiles()
{
    QString error;
    for (int i = 0; i < 1100; ++i) {
        RecoveryCopy copy;
        // Each copy gets a program name of its own, so there are 1,100 programs to be checked and
        // not one with many documents.
        copy.file = QDir(folder()).filePath(QStringLiteral("gone%1-1.recovery").arg(i));
        // One millisecond apart, which gives a definite order: the copy with i = 1099 is the
        // newest.
        copy.changed = QDateTime::fromMSecsSinceEpoch(1000000 + i, Qt::UTC);
        QVERIFY(WriteRecoveryCopy(copy, {QByteArray::number(i)}, &error));
    }
    // Linux shows one entry here for each open file of the process. Entries that are there at both
    // counts drop out of the difference.
    auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const qsizetype before = openFiles();
    const OrphanedCopies orphans(folder(), QStringLiteral("us"));
    // A file or lock held open for each copy would add a hundred or more here, and with all 1,100
    // could pass the usual limit of 1,024 open files.
    QVERIFY(openFiles() - before <= 2);
    QCOMPARE(orphans.copies().size(), std::size_t(OrphanedCopies::kMostOffered));
    QCOMPARE(orphans.more(), 1100 - OrphanedCopies::kMostOffered);
    // The newest stands last in the list, which also shows that the copies left out are older
    // ones.
    QCOMPARE(orphans.copies().back().changed.toMSecsSinceEpoch(), qint64(1000000 + 1099));
}

// A link put where the damaged copies go is not followed: what it points to is left alone.
void TestRecovery::linkPlantedAsDamagedIsNotFollowed()
{
    const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    // It has the same name as the copy to be set aside, so a move that followed the link would
    // land on this very file.
    QVERIFY(WriteFile(elsewhere + QStringLiteral("/gone-1.recovery"), "precious"));
    QVERIFY(QFile::link(elsewhere, folder() + QStringLiteral("/damaged")));
    QVERIFY(WriteFile(folder() + QStringLiteral("/gone-1.recovery"), "no header"));
    const OrphanedCopies orphans(folder(), QStringLiteral("us"));
    QCOMPARE(orphans.copies().size(), std::size_t(1));
    OrphanedCopies::setAside(orphans.copies().front());
    QFile precious(elsewhere + QStringLiteral("/gone-1.recovery"));
    QVERIFY(precious.open(QIODevice::ReadOnly));
    QCOMPARE(precious.readAll(), QByteArray("precious"));
    // The link had to give way to a real folder, and that is where the damaged copy went.
    QVERIFY(!QFileInfo(folder() + QStringLiteral("/damaged")).isSymLink());
    QCOMPARE(CopiesIn(folder() + QStringLiteral("/damaged")).size(), 1);
}

// A copy larger than any document quelm opens is told, not read.
void TestRecovery::tooLargeCopyIsNotOpened()
{
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {"x"}, &error));
    QFile file(copy.file);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const qint64 size = MaxDocumentBytes() + 1;
    // A header of the kind that carries no check of its own, so that it can be edited here.
    bytes.replace("quelm recovery 3", "quelm recovery 2");
    bytes.replace("base copy 1 ", "base copy " + QByteArray::number(size) + ' ');
    bytes.remove(bytes.indexOf("\ncheck "), bytes.indexOf("\n\n") - bytes.indexOf("\ncheck "));
    file.resize(0);
    file.write(bytes.left(bytes.indexOf("\n\n") + 2));
    QVERIFY(file.resize(file.size() + size)); // sparse: nothing is written
    file.close();
    const RecoveryCopy read = ReadRecoveryCopy(copy.file);
    QVERIFY2(read.problem.contains(QStringLiteral("too large")), qPrintable(read.problem));
}

// A copy comes a moment after a change, and goes with a save, or when the document goes.
void TestRecovery::copyFollowsTheDocument()
{
    RecoveryKeeper keeper(folder());
    auto document = std::make_unique<Document>();
    Editor *editor = &document->editor();
    keeper.watch(*document);
    editor->loadText(QStringLiteral("<P>text</P>"));
    QVERIFY(keeper.waitUntilWritten(5000));
    QVERIFY(CopiesIn(folder()).isEmpty()); // nothing changed
    QTest::keyClicks(editor->widget(), QStringLiteral("new "));
    QVERIFY(keeper.waitUntilWritten(10000));
    QCOMPARE(CopiesIn(folder()).size(), 1);
    const RecoveryCopy copy = ReadRecoveryCopy(QDir(folder()).filePath(CopiesIn(folder()).first()));
    QByteArray text;
    QString problem;
    QVERIFY(ReadRecoveredText(copy, &text, &problem));
    QCOMPARE(QString::fromUtf8(text), QStringLiteral("new <P>text</P>"));
    QCOMPARE(copy.caret, 4);

    // Saved: gone.
    document->setModified(false);
    QVERIFY(keeper.waitUntilWritten(5000));
    QVERIFY(CopiesIn(folder()).isEmpty());

    // Changed again and closed without saving: gone.
    QTest::keyClicks(editor->widget(), QStringLiteral("x"));
    QVERIFY(keeper.waitUntilWritten(10000));
    QCOMPARE(CopiesIn(folder()).size(), 1);
    document.reset();
    QVERIFY(keeper.waitUntilWritten(5000));
    QVERIFY(CopiesIn(folder()).isEmpty());
}

// A document opened from a file starts its recovery file on that file: what is written is
// what was typed, not the text, and it recovers to the text exactly.
void TestRecovery::fileDocumentWritesOnlyItsChanges()
{
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, QStringLiteral("<P>caf\u00e9 line</P>\r\n").repeated(100000).toUtf8()));
    RecoveryKeeper keeper(folder());
    Document document;
    Editor *editor = &document.editor();
    keeper.watch(document);
    document.load(page, ReadDocumentFile(page, MaxDocumentBytes(), TextForm::Utf8WhenPossible));
    editor->setCaret(editor->length() / 2);
    for (int i = 0; i < 8; ++i) {
        QTest::keyClicks(editor->widget(), QStringLiteral("typed text"));
        QTest::keyClick(editor->widget(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }
    QVERIFY(keeper.waitUntilWritten(10000));
    QCOMPARE(CopiesIn(folder()).size(), 1);
    const QString file = QDir(folder()).filePath(CopiesIn(folder()).first());
    // The changes and the sums of the file's blocks, a small part of the text.
    QVERIFY2(QFileInfo(file).size() < editor->text().size() / 50,
             qPrintable(QString::number(QFileInfo(file).size())));
    const RecoveryCopy copy = ReadRecoveryCopy(file);
    QVERIFY(copy.onFile);
    QByteArray text;
    QString problem;
    QVERIFY2(ReadRecoveredText(copy, &text, &problem), qPrintable(problem));
    QCOMPARE(QString::fromUtf8(text), editor->text());
    QCOMPARE(copy.caret, editor->selectionStart());
}

// Once its changes outgrow the text, the file starts again from a copy, while typing goes on;
// what it recovers is the text.
void TestRecovery::compactionWhileTypingGoesOn()
{
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<P>short page</P>\n"));
    RecoveryKeeper keeper(folder());
    Document document;
    Editor *editor = &document.editor();
    keeper.watch(document);
    document.load(page, ReadDocumentFile(page, MaxDocumentBytes(), TextForm::Utf8WhenPossible));
    const QString block = QStringLiteral("<TD>\u00e9</TD>").repeated(40000); // 480 KB
    bool compacted = false;
    for (int round = 0; round < 12; ++round) {
        editor->setCaret(round % 2 ? 0 : editor->length());
        editor->replaceSelection(block);
        QTest::keyClicks(editor->widget(), QStringLiteral("ab"));
        QVERIFY(editor->select(3, 100));
        editor->replaceSelection(QString()); // something taken away too
        QCoreApplication::processEvents();
        if (round % 3 == 2) {
            QVERIFY(keeper.waitUntilWritten(10000));
            const QString file = QDir(folder()).filePath(CopiesIn(folder()).value(0));
            const RecoveryCopy copy = ReadRecoveryCopy(file);
            compacted = compacted || !copy.onFile;
            QByteArray text;
            QString problem;
            QVERIFY2(ReadRecoveredText(copy, &text, &problem), qPrintable(problem));
            QCOMPARE(text, editor->text().toUtf8());
        }
    }
    QVERIFY(compacted);
    QCOMPARE(CopiesIn(folder()).size(), 1);
    QCOMPARE(QDir(folder())
                 .entryList(QDir::Files | QDir::Hidden)
                 .filter(QStringLiteral(".recovery"))
                 .size(),
             1);
}

// The text is read from the editor in pieces between events. Typing that goes on meanwhile
// starts the copy again, yet a copy comes within seconds, and the one written last is the
// text as it is.
void TestRecovery::aChangeWhileCopyingIsNotLost()
{
    RecoveryKeeper keeper(folder());
    Document document;
    Editor *editor = &document.editor();
    keeper.watch(document);
    editor->loadText(QStringLiteral("<P>some text</P>\n").repeated(1200000)); // 20 MB
    editor->setCaret(0);
    QElapsedTimer typing;
    typing.start();
    while (CopiesIn(folder()).isEmpty()) {
        QVERIFY(typing.elapsed() < 30000);
        QTest::keyClicks(editor->widget(), QStringLiteral("b"));
        QCoreApplication::processEvents();
    }
    QTest::keyClicks(editor->widget(), QStringLiteral("end"));
    QVERIFY(keeper.waitUntilWritten(20000));
    const QStringList copies = CopiesIn(folder());
    QCOMPARE(copies.size(), 1);
    QByteArray text;
    QString problem;
    QVERIFY(ReadRecoveredText(ReadRecoveryCopy(QDir(folder()).filePath(copies.first())), &text,
                              &problem));
    QVERIFY(QString::fromUtf8(text) == editor->text());
    // The copies begun and given up while the text changed left nothing behind.
    const QStringList hidden = QDir(folder()).entryList({QStringLiteral(".*")},
                                                        QDir::Files | QDir::Hidden);
    QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char(' '))));
}

void TestRecovery::recoveredTextStaysChanged_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<bool>("longLine");
    QTest::newRow("a file's") << false << false;
    QTest::newRow("untitled") << true << false;
    QTest::newRow("a file's, one long line") << false << true;
    QTest::newRow("untitled, one long line") << true << true;
}

// After a crash the session opens the file again as it is on the disk, and recovery brings the
// text that was being typed into it: one window on the file, with that text.
void TestRecovery::aFileOpenAgainGivesWayToItsRecoveredText()
{
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<P>On disk</P>\r\n"));
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    copy.path = page;
    copy.stamp = diskfile::StampOf(page);
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {QByteArray("<P>Typed since</P>")}, &error));

    AppFixture app;
    RecoveryKeeper keeper(folder());
    app.frame->setRecovery(&keeper);
    QVERIFY(OpenDocumentFile(*app.frame, page));
    RecoverDialog *offer = OfferRecovery(*app.frame, keeper, app.frame.get());
    QVERIFY(offer);
    offer->findChild<QPushButton *>(QStringLiteral("cmdRecover"))->click();
    int onThePage = 0;
    for (Document *document : app.frame->all()) {
        if (document->path() == page) {
            ++onThePage;
            QCOMPARE(document->editor().text(), QStringLiteral("<P>Typed since</P>"));
        }
    }
    QCOMPARE(onThePage, 1);
    QVERIFY(keeper.waitUntilWritten(10000));
    for (Document *document : app.frame->all())
        document->editor().setModified(false);
}

// A recovered text is not its file's: a letter typed and undone, or redone and typed on, leaves
// the document changed, and its copy holds the text, not changes to the file.
void TestRecovery::recoveredTextStaysChanged()
{
    QFETCH(bool, untitled);
    QFETCH(bool, longLine);
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<P>On disk</P>\r\n"));
    const QString recovered = longLine ? QStringLiteral("<P>").repeated(40000)
                                       : QStringLiteral("<P>Recovered text</P>");
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    if (!untitled) {
        copy.path = page;
        copy.stamp = diskfile::StampOf(page);
    }
    QString error;
    QVERIFY(WriteRecoveryCopy(copy, {recovered.toUtf8()}, &error));

    AppFixture app;
    RecoveryKeeper keeper(folder());
    app.frame->setRecovery(&keeper);
    RecoverDialog *offer = OfferRecovery(*app.frame, keeper, app.frame.get());
    QVERIFY(offer);
    offer->findChild<QPushButton *>(QStringLiteral("cmdRecover"))->click();
    Document *document = app.frame->activeDocument();
    QVERIFY(document);
    QCOMPARE(document->editor().text(), recovered);
    QVERIFY(document->isModified());
    QVERIFY(keeper.waitUntilWritten(10000));
    QSignalSpy told(document, &Document::modifiedChanged);

    document->editor().setCaret(3);
    QTest::keyClicks(document->editor().widget(), QStringLiteral("x"));
    QVERIFY(document->isModified());
    document->editor().undo();
    QCOMPARE(document->editor().text(), recovered);
    QVERIFY(document->isModified());
    QVERIFY(told.isEmpty());
    QCOMPARE(app.active()->statusText(), QStringLiteral("Text Has Changed"));
    QVERIFY(keeper.waitUntilWritten(10000));
    const QStringList copies = CopiesIn(folder());
    QCOMPARE(copies.size(), 1);
    QByteArray text;
    QVERIFY(ReadRecoveredText(ReadRecoveryCopy(QDir(folder()).filePath(copies[0])), &text, &error));
    QCOMPARE(QString::fromUtf8(text), recovered);

    document->editor().redo();
    QTest::keyClicks(document->editor().widget(), QStringLiteral("yz"));
    QVERIFY(keeper.waitUntilWritten(10000));
    const RecoveryCopy now = ReadRecoveryCopy(QDir(folder()).filePath(CopiesIn(folder()).value(0)));
    QVERIFY(!now.onFile);
    QVERIFY(ReadRecoveredText(now, &text, &error));
    QCOMPARE(QString::fromUtf8(text), document->editor().text());

    // Closing asks, and a save ends it: from then on Undo may reach the saved text.
    app.talk.answer(QMessageBox::Cancel);
    QVERIFY(!app.active()->close());
    QCOMPARE(app.talk.messages.size(), 1);
    app.talk.messages.clear();
    if (!untitled) {
        QVERIFY(document->save(page).ok);
        QVERIFY(!document->isModified());
        QTest::keyClicks(document->editor().widget(), QStringLiteral("w"));
        document->editor().undo();
        QVERIFY(!document->isModified());
    }
    app.frame->setRecovery(nullptr);
}

// A full disk: copies stop and the user is told, at the start (before the frame is there) as
// later; once there is room again every changed document's copy starts again, and the user is
// told that too.
void TestRecovery::fullDiskStopsCopiesUntilThereIsRoom()
{
    AppFixture app;
    std::unique_ptr<RecoveryKeeper> keeper;
    Document *document = nullptr;
    {
        FileSizeLimit full(0);
        keeper = std::make_unique<RecoveryKeeper>(folder());
        QCoreApplication::processEvents(); // as the splash window shows: no frame listens yet
        app.frame->setRecovery(keeper.get());
        document = &app.newWindow()->document();
        QTest::keyClicks(document->editor().widget(), QStringLiteral("typed on a full disk"));
        QVERIFY(keeper->waitUntilWritten(10000));
        QTRY_COMPARE(app.talk.messages.size(), 1);
        QVERIFY(app.talk.messages[0].text.contains(QStringLiteral("cannot be kept")));
        QVERIFY(CopiesIn(folder()).isEmpty());
    }
    auto copyOfTheText = [&] {
        const QStringList copies = CopiesIn(folder());
        QByteArray text;
        QString problem;
        return copies.size() == 1
               && ReadRecoveredText(ReadRecoveryCopy(QDir(folder()).filePath(copies[0])), &text,
                                    &problem)
               && QString::fromUtf8(text) == document->editor().text();
    };
    QTRY_VERIFY_WITH_TIMEOUT(copyOfTheText(), 20000);
    QTRY_COMPARE(app.talk.messages.size(), 2);
    QVERIFY(app.talk.messages[1].text.contains(QStringLiteral("kept again")));

    {
        FileSizeLimit full(0);
        QTest::keyClicks(document->editor().widget(), QStringLiteral(", then full again"));
        QTRY_COMPARE_WITH_TIMEOUT(app.talk.messages.size(), 3, 10000);
        QVERIFY(app.talk.messages[2].text.contains(QStringLiteral("cannot be kept")));
        QTest::keyClicks(document->editor().widget(), QStringLiteral(" and typed on"));
        QVERIFY(keeper->waitUntilWritten(10000));
        QVERIFY(!copyOfTheText());
    }
    QTRY_VERIFY_WITH_TIMEOUT(copyOfTheText(), 20000);
    QTRY_COMPARE(app.talk.messages.size(), 4);
    app.talk.messages.clear();
    app.frame->setRecovery(nullptr);
}

void TestRecovery::everyPartIsChecked_data()
{
    QTest::addColumn<bool>("onFile");
    QTest::newRow("a copy of the text") << false;
    QTest::newRow("on the document's file") << true;
}

// Any byte of a recovery file changed is noticed: its header, where no change follows to check
// it, as much as its text.
void TestRecovery::everyPartIsChecked()
{
    QFETCH(bool, onFile);
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<P>caf\xc3\xa9</P>\r\n"));
    RecoveryCopy copy;
    copy.file = QDir(folder()).filePath(QStringLiteral("gone-1.recovery"));
    copy.path = page;
    copy.stamp = diskfile::StampOf(page);
    copy.format = {TextEncoding::Windows1252, true};
    copy.onFile = onFile;
    QString error;
    QVERIFY(WriteRecoveryCopy(
        copy, onFile ? std::vector<QByteArray>() : std::vector<QByteArray>{"<P>caf\xc3\xa9</P>"},
        &error, nullptr, 12));
    QFile file(copy.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // On the file, the block sums after the header are checked when they are needed.
    const qsizetype checked = onFile ? whole.indexOf("\n\n") + 2 : whole.size();
    for (qsizetype at = 0; at < checked; ++at) {
        for (const char bit : {char(0x01), char(0x20)}) {
            QByteArray damaged = whole;
            damaged[at] = char(damaged[at] ^ bit);
            QVERIFY(WriteFile(copy.file, damaged));
            const RecoveryCopy read = ReadRecoveryCopy(copy.file);
            QByteArray text;
            QString problem;
            QVERIFY2(!read.problem.isEmpty() || !ReadRecoveredText(read, &text, &problem),
                     qPrintable(QStringLiteral("byte %1 of %2").arg(at).arg(checked)));
        }
    }
}

// Killed after typing into a page, the page then changed by another program before the next
// start: the typing is recovered onto the page as it now is, and the user is told.
void TestRecovery::killedThenFileChanged()
{
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<HTML>\r\n<P>On disk</P>\r\n</HTML>\r\n"));
    const QProcessEnvironment environment = sessionEnvironment();
    const QString session = QCoreApplication::applicationDirPath()
                            + QStringLiteral("/recoverysession");
    QProcess typing;
    typing.setProcessEnvironment(environment);
    typing.start(session, {QStringLiteral("type"), page});
    QByteArray output;
    while (!output.contains("ready\n")) {
        QVERIFY2(typing.waitForReadyRead(30000), typing.readAllStandardError().constData());
        output += typing.readAllStandardOutput();
    }
    const QList<Printed> typed = Documents(output);
    typing.kill();
    QVERIFY(typing.waitForFinished(10000));
    QVERIFY(WriteFile(page, "<HTML>\r\n<P>On disk</P>\r\n</HTML>\r\n<!-- added -->\r\n"));

    QProcess answering;
    answering.setProcessEnvironment(environment);
    answering.start(session, {QStringLiteral("answer"), QStringLiteral("cmdRecover")});
    QVERIFY(answering.waitForFinished(30000));
    QCOMPARE(answering.exitCode(), 0);
    const QByteArray answered = answering.readAllStandardOutput();
    const QList<Printed> documents = Documents(answered);
    QCOMPARE(documents.size(), 3);
    QCOMPARE(documents[1].path, page);
    QCOMPARE(documents[1].text, typed[1].text + QStringLiteral("\n<!-- added -->"));
    QVERIFY(documents[1].modified);
    QVERIFY(answered.contains("told The files of these documents changed"));
}

void TestRecovery::unwritableFolderIsToldOnce()
{
    QFile blocker(m_dir->filePath(QStringLiteral("a file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecoveryKeeper keeper(blocker.fileName() + QStringLiteral("/recovery"));
    QSignalSpy told(&keeper, &RecoveryKeeper::unavailable);
    Document document;
    Editor *editor = &document.editor();
    keeper.watch(document);
    QTest::keyClicks(editor->widget(), QStringLiteral("a"));
    QVERIFY(keeper.waitUntilWritten(10000));
    QTest::keyClicks(editor->widget(), QStringLiteral("b"));
    QVERIFY(keeper.waitUntilWritten(10000));
    QCOMPARE(told.size(), 1);
    QCOMPARE(editor->text(), QStringLiteral("ab"));
}

// A session killed at any moment while its recovery file keeps starting again from a copy
// (every few changes) recovers to the text as it was at a step no earlier than the last one it
// said was written.
void TestRecovery::killedWhileStartingAgain()
{
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<P>page</P>\r\n"));
    const QProcessEnvironment environment = sessionEnvironment();
    const QString session = QCoreApplication::applicationDirPath()
                            + QStringLiteral("/recoverysession");
    QRandomGenerator random(26);
    for (int round = 0; round < 4; ++round) {
        QProcess churning;
        churning.setProcessEnvironment(environment);
        churning.start(session, {QStringLiteral("churn"), page});
        QByteArray output;
        while (!output.contains("written 6\n")) {
            QVERIFY2(churning.waitForReadyRead(30000), churning.readAllStandardError().constData());
            output += churning.readAllStandardOutput();
        }
        QTest::qWait(random.bounded(50, 1500));
        churning.kill();
        QVERIFY(churning.waitForFinished(10000));
        output += churning.readAllStandardOutput();
        int written = 0;
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("written "))
                written = line.mid(8).toInt();

        QProcess answering;
        answering.setProcessEnvironment(environment);
        answering.start(session, {QStringLiteral("answer"), QStringLiteral("cmdRecover")});
        QVERIFY(answering.waitForFinished(30000));
        QCOMPARE(answering.exitCode(), 0);
        const QList<Printed> documents = Documents(answering.readAllStandardOutput());
        QCOMPARE(documents.size(), 2); // the start-up document and the one recovered
        const QString text = documents[1].text;
        const int steps = int(text.indexOf(QLatin1Char('<')));
        QVERIFY2(steps >= written, qPrintable(QStringLiteral("%1 < %2").arg(steps).arg(written)));
        const QString expected = QString(steps, QLatin1Char('x')) + QStringLiteral("<P>page</P>")
                                 + (steps % 2 ? CompactionBlock(steps) : QString());
        QVERIFY2(text == expected, qPrintable(QStringLiteral("step %1").arg(steps)));
        QVERIFY(CopiesIn(m_dir->filePath(QStringLiteral("state/quelm/recovery"))).isEmpty());
    }
}

void TestRecovery::killedSessionIsRecovered_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("recover") << QStringLiteral("cmdRecover");
    QTest::newRow("discard") << QStringLiteral("cmdDiscard");
    QTest::newRow("later") << QStringLiteral("cmdLater");
}

// The whole program, killed without warning after typing into a file and into an untitled
// document, and started again.
void TestRecovery::killedSessionIsRecovered()
{
    QFETCH(QString, button);
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    QVERIFY(WriteFile(page, "<HTML>\r\n<P>On disk</P>\r\n</HTML>\r\n"));
    QFile file(page);

    const QProcessEnvironment environment = sessionEnvironment();
    const QString session = QCoreApplication::applicationDirPath()
                            + QStringLiteral("/recoverysession");
    const QString copies = m_dir->filePath(QStringLiteral("state/quelm/recovery"));

    QProcess typing;
    typing.setProcessEnvironment(environment);
    typing.start(session, {QStringLiteral("type"), page});
    QByteArray output;
    while (!output.contains("ready\n")) {
        QVERIFY2(typing.waitForReadyRead(30000), typing.readAllStandardError().constData());
        output += typing.readAllStandardOutput();
    }
    const QList<Printed> typed = Documents(output);
    QCOMPARE(typed.size(), 3); // the start-up document, the file, the untitled one
    typing.kill();
    QVERIFY(typing.waitForFinished(10000));
    QCOMPARE(typing.exitStatus(), QProcess::CrashExit);
    QCOMPARE(CopiesIn(copies).size(), 2);

    QProcess answering;
    answering.setProcessEnvironment(environment);
    answering.start(session, {QStringLiteral("answer"), button});
    QVERIFY(answering.waitForFinished(30000));
    QCOMPARE(answering.exitCode(), 0);
    const QByteArray answered = answering.readAllStandardOutput();
    QVERIFY(answered.startsWith("offered 1\n"));
    const QList<Printed> documents = Documents(answered);
    if (button == QLatin1String("cmdRecover")) {
        QCOMPARE(documents.size(), 3);
        QCOMPARE(documents[1].path, page);
        QCOMPARE(documents[1].text, typed[1].text);
        QVERIFY(documents[1].modified);
        QCOMPARE(documents[2].path, QString());
        QCOMPARE(documents[2].caption, QStringLiteral("Untitled"));
        QCOMPARE(documents[2].text, typed[2].text);
        QVERIFY(documents[2].modified);
        // Nothing was written to the file; the session that ended normally left no copy.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<HTML>\r\n<P>On disk</P>\r\n</HTML>\r\n"));
        QVERIFY2(CopiesIn(copies).isEmpty(), qPrintable(CopiesIn(copies).join(' ')));
    } else if (button == QLatin1String("cmdDiscard")) {
        QCOMPARE(documents.size(), 1);
        QVERIFY(CopiesIn(copies).isEmpty());
    } else {
        QCOMPARE(documents.size(), 1);
        QCOMPARE(CopiesIn(copies).size(), 2);
    }
}

// A session that opens a file and types into it, its copies in m_dir/state; its first output
// line ("typed" and the text) is returned.
QByteArray TestRecovery::startTyping(QProcess &session, const QString &mode,
                                     const QProcessEnvironment &extra)
{
    const QString page = m_dir->filePath(QStringLiteral("page.htm"));
    if (!WriteFile(page, "<HTML>\r\n<P>On disk</P>\r\n</HTML>\r\n"))
        return {};
    QProcessEnvironment environment = sessionEnvironment();
    environment.insert(extra);
    session.setProcessEnvironment(environment);
    session.start(QCoreApplication::applicationDirPath() + QStringLiteral("/recoverysession"),
                  {mode, page});
    QByteArray output;
    while (!output.contains('\n') && session.waitForReadyRead(30000))
        output += session.readAllStandardOutput();
    return output;
}

void TestRecovery::endRequestWritesCopiesBeforeAsking_data()
{
    QTest::addColumn<int>("signal");
    // One comes when a terminal is closed, the other is the usual request to end. Both can be
    // caught, unlike the kill in the tests above.
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestRecovery::endRequestWritesCopiesBeforeAsking()
{
    QFETCH(int, signal);
    QProcess session;
    const QByteArray typed = startTyping(session, QStringLiteral("hangup"));
    QVERIFY2(typed.startsWith("typed "), session.readAllStandardError().constData());
    // Well before the copy that the typing scheduled is due.
    QCOMPARE(::kill(pid_t(session.processId()), signal), 0);
    QByteArray output;
    while (!output.contains('\n') && session.waitForReadyRead(10000))
        output += session.readAllStandardOutput();
    // The session itself reports this from within the question: at that moment its recovery file
    // was already there and right.
    QCOMPARE(output.trimmed(), QByteArray("asked copy-ok"));
    QVERIFY(session.waitForFinished(10000));
}

void TestRecovery::lostDisplayWritesCopies()
{
    // A display of its own, to take away.
    QProcess server;
    // With -displayfd 1 the server picks a free display number and prints it on its standard
    // output once it is ready, so runs side by side do not collide.
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000))
        QSKIP("Xvfb is not installed");
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    QVERIFY(!number.trimmed().isEmpty());
    QProcessEnvironment display;
    // The server prints the bare number: "99" and a line break become ":99".
    display.insert(QStringLiteral("DISPLAY"),
                   QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    display.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess session;
    const QByteArray typed = startTyping(session, QStringLiteral("quick"), display);
    QVERIFY2(typed.startsWith("typed "), session.readAllStandardError().constData());
    // Skips the six characters of "typed " and decodes the rest, which is the text the session had
    // in its editor.
    const QString text = QUrl::fromPercentEncoding(typed.trimmed().mid(6));

    // Nothing is sent to the session. It has to notice by itself that its display is gone, write
    // its copy and end.
    server.kill();
    QVERIFY(server.waitForFinished(10000));
    QVERIFY(session.waitForFinished(10000));
    // The folder of the session, which hides the member function of the same name for the rest of
    // this test.
    const QString folder = m_dir->filePath(QStringLiteral("state/quelm/recovery"));
    const QStringList copies = CopiesIn(folder);
    QVERIFY2(copies.size() == 1, session.readAllStandardError().constData());
    const RecoveryCopy copy = ReadRecoveryCopy(QDir(folder).filePath(copies[0]));
    QByteArray recovered;
    QString problem;
    QVERIFY(ReadRecoveredText(copy, &recovered, &problem));
    QCOMPARE(QString::fromUtf8(recovered), text);
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
