// Opening, saving and inserting files, the recent-file list and the closing question, driven
// through the real menus with scripted answers in place of dialogs.
#include "app/conversation.h"
#include "app/documentmenus.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/insertfile.h"
#include "app/mainframe.h"
#include "document/documentfile.h"
#include "editor/editor.h"
#include "platform/diskfile.h"
#include "settings/settings.h"
#include "settings/store.h"

#include "apptest.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QProcess>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

// Drives file handling through the real menu actions, from opening and saving to drops, the
// command line and the closing question. A test puts its files in a scratch folder and queues file
// names and button answers on m_talk. It then triggers an action and compares the bytes on disk,
// the editor's text, the document's state and the requests and messages m_talk recorded. Answers
// have to be queued before the action that asks for them, since the question comes up while the
// action runs. Tests count on starting with one untitled window in slot 1. A slot named with _data
// supplies the rows for the test of the same name.
class TestFiles final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:

    void nameFiltersMatchWithoutCase_data();
    void nameFiltersMatchWithoutCase();
    void openedFileSavesToSameBytes_data();
    void openedFileSavesToSameBytes();
    void encodingShowsInTheStatusBar();
    void unencodableCharacterIsAskedAbout();
    void reopenAndSaveWithEncoding();
    void reopenedTextTakesTheViewItsLinesNeed();
    void statusBarNamesThePagesHtml();
    void openedWindowShowsItsFileFromTheFirst();
    void mixedLineBreaksAreToldAndAsked_data();
    void mixedLineBreaksAreToldAndAsked();
    void pageDeclaresWhatItIsWrittenIn_data();
    void pageDeclaresWhatItIsWrittenIn();
    void richTextShowsInTheStatusBar();
    void saveAsShowsTheExactPath();
    void cancelledDialogsChangeNothing();
    void failedSaveChangesNothing();
    void unreadableFileOpensNoWindow_data();
    void unreadableFileOpensNoWindow();
    void recentFilesNewestFirst();
    void recentFilesOfAnotherInstanceStay();
    void openingManyFilesWritesSettingsOnce();
    void insertFileReplacesSelection();
    void insertFileFailureInsertsNothing();
    void closingQuestion_data();
    void closingQuestion();
    void frameCloseCancelKeepsEveryWindow();
    void frameCloseSavesEachWindowToItsOwnFile();
    void undoStepsBackOneCommand();
    void openFileComesForward();
    void longLinePageComesForward();
    void changedOnDiskAtSave_data();
    void changedOnDiskAtSave();
    void changedOnDiskOnActivation();
    void changeKeepingSizeAndTimeIsSeen();
    void readOnlyFileAsksFirst_data();
    void readOnlyFileAsksFirst();
    void goneFileAtSave_data();
    void goneFileAtSave();
    void interruptedSaveIsOffered_data();
    void interruptedSaveIsOffered();
    void commandLineFilesOpenInOrder();
    void droppedFilesOpen();
    void dialogsStartBesideTheDocument();
    void shortcutsReachFileCommands_data();
    void shortcutsReachFileCommands();

private:
    QString writeFile(const QString &name, const QByteArray &bytes) const;
    static QByteArray readBytes(const QString &file);
    // Counts the untitled window the test starts with too, so expected numbers are one more than
    // the files opened: 31 for 30 files.
    int windowCount() const { return int(m_frame->mdiArea()->subWindowList().size()); }
    DocumentWindow *openScripted(const QString &file);
};

// Replaces what the file held before, so a second call with the same name plays another program
// changing the file behind the editor's back. The path comes back even when the file could not be
// written, and the folder has to exist already.
QString TestFiles::writeFile(const QString &name, const QByteArray &bytes) const
{
    const QString file = path(name);
    QFile f(file);
    // Opened without the Text flag, so the line breaks given are the line breaks stored. The file
    // is closed when f goes out of scope, before the caller uses the path.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return file;
}

// A file that is missing or cannot be read gives the same empty result as an empty one.
// closingQuestion counts on this when it looks at a file that was never made.
QByteArray TestFiles::readBytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Goes through File > Open with the name queued first. The result is whatever window is active
// afterwards: the new one, the one that already had the file open, or the earlier window when the
// file was refused. A test that needs a new window has to check for it.
DocumentWindow *TestFiles::openScripted(const QString &file)
{
    m_talk->chooseFile(file);
    trigger("mnuFOpen");
    return active();
}

void TestFiles::nameFiltersMatchWithoutCase_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("matches");

    // The index column picks one entry from the list NameFilters makes of these strings, counted
    // from 0. Reordering a filter string therefore means changing the rows as well.
    const QString openSave = QString::fromLatin1(kOpenSaveFilter);
    const QString insert = QString::fromLatin1(kInsertFileFilter);
    QTest::newRow("HTML takes capitals") << openSave << 0 << "HTML (*.htm;*.html)"
                                         << "INDEX.HTM" << true;
    QTest::newRow("HTML takes .html") << openSave << 0 << "HTML (*.htm;*.html)"
                                      << "a.Html" << true;
    QTest::newRow("HTML leaves text") << openSave << 0 << "HTML (*.htm;*.html)"
                                      << "a.txt" << false;
    QTest::newRow("HTML 3 patterns as written") << openSave << 1 << "HTML 3(*.ht3;*.htm3)"
                                                << "page.QUELM" << true;
    // README has no dot, and the pattern *.* taken literally wants one. The row passes only when
    // NameFilters turns that pattern into one that takes such names too.
    QTest::newRow("all files with blank before pattern") << openSave << 3 << "All Files (*.*)"
                                                         << "README" << true;
    QTest::newRow("insert: text") << insert << 0 << "Text Files (*.txt)"
                                  << "NOTES.TXT" << true;
    QTest::newRow("insert: all files take names without a dot") << insert << 3 << "All Files (*.*)"
                                                                << "Makefile" << true;
}

void TestFiles::nameFiltersMatchWithoutCase()
{
    QFETCH(QString, filter);
    QFETCH(int, index);
    QFETCH(QString, description);
    QFETCH(QString, file);
    QFETCH(bool, matches);

    const QStringList filters = NameFilters(filter);
    QCOMPARE(filters.size(), 4); // the doubled bar at the end adds no filter
    const QString nameFilter = filters[index];
    // An entry is the description, a blank and the patterns in brackets. With "HTML
    // (*.htm;*.html)", 19 characters long, and the patterns "*.htm *.html", the whole is 34 long;
    // the patterns start at 21 and run for 34 - 19 - 3 = 12 characters, without the closing
    // bracket.
    QVERIFY2(nameFilter.startsWith(description + QStringLiteral(" (")), qPrintable(nameFilter));
    // The patterns are the last bracketed part, as QFileDialog reads a name filter.
    const QString patterns = nameFilter.mid(description.size() + 2,
                                            nameFilter.size() - description.size() - 3);
    // QDir::match ignores case, which is how INDEX.HTM fits *.htm. It takes a list of patterns, so
    // they are split at the blanks that part them in a Qt name filter.
    QCOMPARE(QDir::match(patterns.split(QLatin1Char(' ')), file), matches);
}

// Rows give the bytes on disk, the text the editor shows and the bytes after saving. The editor
// does not show the file's last line break, and saving puts it back: "a\nb\n" shows as "a\nb", and
// a page ending in two breaks shows one of them.
void TestFiles::openedFileSavesToSameBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("UTF-8") << QByteArray("<P>caf\xC3\xA9</P>\r\n\r\n")
                           << QStringLiteral("<P>caf\u00E9</P>\n")
                           << QByteArray("<P>caf\xC3\xA9</P>\r\n\r\n");
    // The byte E9 followed by a blank is not valid UTF-8, so the page has to be taken for
    // Windows-1252, where 93 and 94 are the curly quotes U+201C and U+201D. Saving must write the
    // same single bytes again.
    QTest::newRow("Windows-1252") << QByteArray("<P>caf\xE9 \x93q\x94</P>\r\n")
                                  << QStringLiteral("<P>caf\u00E9 \u201Cq\u201D</P>")
                                  << QByteArray("<P>caf\xE9 \x93q\x94</P>\r\n");
    QTest::newRow("LF lines keep their bytes")
        << QByteArray("a\nb\n") << QStringLiteral("a\nb") << QByteArray("a\nb\n");
    QTest::newRow("CR lines keep their bytes")
        << QByteArray("a\rb\r") << QStringLiteral("a\nb") << QByteArray("a\rb\r");
    // Saving hands the text over in pieces: a character split between two stays whole.
    constexpr int kPiece = 1 << 21;
    // With 2097151 letters in front, the emoji's first byte is the last of the first 2097152 and
    // its other three begin the next piece. Counted in UTF-16 units its surrogate pair is split at
    // the same place. The b stands in a literal of its own because "\x80b" would be read as one
    // longer hex escape.
    const QByteArray straddling = QByteArray(kPiece - 1, 'a') + "\xF0\x9F\x98\x80" + "b\r\n";
    QTest::newRow("an emoji across two pieces")
        << straddling << QString(kPiece - 1, u'a') + QStringLiteral("\U0001F600b") << straddling;
    // Separators and noncharacters that text widgets like to turn into line breaks.
    QTest::newRow("U+2028, U+2029, U+FDD0 and U+FDD1 kept")
        << QByteArray("a\xE2\x80\xA8"
                      "b\xE2\x80\xA9"
                      "c\xEF\xB7\x90\xEF\xB7\x91\r\n")
        << QStringLiteral("a\u2028b\u2029c\uFDD0\uFDD1")
        << QByteArray("a\xE2\x80\xA8"
                      "b\xE2\x80\xA9"
                      "c\xEF\xB7\x90\xEF\xB7\x91\r\n");
}

void TestFiles::openedFileSavesToSameBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, saved);
    const QString file = writeFile(QStringLiteral("Page.htm"), bytes);

    DocumentWindow *doc = openScripted(file);
    QCOMPARE(m_talk->fileRequests.constLast().mode, FileDialogMode::Open);
    QCOMPARE(m_talk->fileRequests.constLast().filter, QString::fromLatin1(kOpenSaveFilter));
    // The untitled window keeps slot 1; an opened file gets a window of its own instead of taking
    // over the empty one.
    QCOMPARE(doc->slot(), 2);
    QCOMPARE(doc->document().caption(), file);
    QCOMPARE(doc->editor().text(), text);
    QCOMPARE(doc->editor().selectionStart(), 0);
    QVERIFY(!doc->document().isModified());
    QCOMPARE(doc->statusText(), QString());

    trigger("mnuFSave");
    QCOMPARE(readBytes(file), saved);
    QCOMPARE(doc->document().caption(), file);
    // Saved twice: still the same bytes, no line break gained.
    trigger("mnuFSave");
    QCOMPARE(readBytes(file), saved);
    // The one request is that of the opening. Both saves knew their file and asked for no name.
    QCOMPARE(m_talk->fileRequests.size(), 1);
    // No question came up either, so the file as the first save left it was not taken at the
    // second for a change by another program.
    QCOMPARE(m_talk->messages.size(), 0);
}

// The status bar of a document window names the encoding its file is read and saved in.
void TestFiles::encodingShowsInTheStatusBar()
{
    // Finds the label by its object name and uses it at once, so renaming lblEncoding in the
    // window would crash this test rather than fail it.
    const auto shown = [](DocumentWindow *window) {
        return window->findChild<QLabel *>(QStringLiteral("lblEncoding"))->text();
    };
    QCOMPARE(shown(active()), QStringLiteral("UTF-8"));
    QStringEncoder cyrillic("windows-1251");
    const QString page = QStringLiteral("<META CHARSET=\"windows-1251\">\n<P>\u0416\u0443\u043a\n");
    DocumentWindow *doc = openScripted(
        writeFile(QStringLiteral("Page.htm"), cyrillic.encode(page)));
    QCOMPARE(shown(doc), QStringLiteral("windows-1251"));
    // The page's last line break is chopped off the expected text, as the editor does not show it.
    QCOMPARE(doc->editor().text(), page.chopped(1));
    // Saved with a character the code page cannot hold, in UTF-8 as the user chose: shown so.
    doc->editor().setCaret(doc->editor().length());
    // The code page has a place for the euro sign but none for U+65E5, so it is the second
    // character that brings up the question. Yes is the answer that saves in UTF-8.
    doc->editor().replaceSelection(QStringLiteral(" \u20ac\u65e5"));
    m_talk->answer(QMessageBox::Yes);
    trigger("mnuFSave");
    QCOMPARE(shown(doc), QStringLiteral("UTF-8"));
}

// A character the file's code page cannot hold is never lost without a word: the user is told
// which and where, and saves in UTF-8, with character references, or not at all.
void TestFiles::unencodableCharacterIsAskedAbout()
{
    QStringEncoder cyrillic("windows-1251");
    const QString page = QStringLiteral("<meta charset=windows-1251>\n<P>\u0416 \n");
    const QString file = writeFile(QStringLiteral("Page.htm"), cyrillic.encode(page));
    DocumentWindow *doc = openScripted(file);
    // The file's own bytes are kept for the comparison, as the save that is cancelled must not
    // touch them.
    const QByteArray before = readBytes(file);
    doc->editor().setCaret(doc->editor().length());
    doc->editor().replaceSelection(QStringLiteral("\u65e5"));
    m_talk->answer(QMessageBox::Cancel);
    trigger("mnuFSave");
    QCOMPARE(readBytes(file), before);
    QVERIFY(doc->document().isModified());
    // The message goes on after a carriage return; only its first line, which names the character
    // and the place, is compared.
    QCOMPARE(m_talk->messages.constLast().text.section(QLatin1Char('\r'), 0, 0),
             QStringLiteral("The character \u201c\u65e5\u201d (U+65E5) on line 2, column 6 "
                            "cannot be written in windows-1251, this file's encoding."));
    // No stands for saving with character references: U+65E5 is 26085 in decimal, hence &#26085;
    // in the file. The Cyrillic letter stays the single byte C6, since the code page can hold it.
    m_talk->answer(QMessageBox::No);
    trigger("mnuFSave");
    QCOMPARE(readBytes(file), QByteArray("<meta charset=windows-1251>\n<P>\xc6 &#26085;\n"));
    QVERIFY(!doc->document().isModified());
}

// A window opened on a file is built with its document read: when it first shows, it shows the
// file, in the view its lines need, never an empty "Untitled" that the file then fills.
void TestFiles::openedWindowShowsItsFileFromTheFirst()
{
    struct Shown {
        QString caption;
        int length = 0;
        QByteArray view;
    };
    // Declared before the watcher, which keeps a reference to it and must not outlive it.
    QList<Shown> shown;
    class ShowWatcher : public QObject
    {
    public:
        explicit ShowWatcher(QList<Shown> &shown)
            : m_shown(shown)
        { }
        // Installed on the application, this sees an event before the object it is meant for does.
        // What it records is therefore the window's state at the moment of showing, not what it
        // becomes later. Returning false lets the event go on its way.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The window in the frame, shown in it (the frame itself need not be shown).
            auto *sub = qobject_cast<QMdiSubWindow *>(watched);
            // Both casts give null for an object of another class, and a subwindow may have no
            // widget yet. Such events are passed over.
            auto *window = sub ? qobject_cast<DocumentWindow *>(sub->widget()) : nullptr;
            if (event->type() == QEvent::ShowToParent && window)
                m_shown.push_back({window->document().caption(), window->editor().length(),
                                   window->editor().widget()->metaObject()->className()});
            return false;
        }

    private:
        QList<Shown> &m_shown;
    } watcher(shown);
    qApp->installEventFilter(&watcher);
    const QString page = writeFile(QStringLiteral("page.htm"), "<P>a page\r\n");
    const QString line = writeFile(QStringLiteral("line.htm"),
                                   QByteArray("<B>x</B>").repeated(20000));
    openScripted(page);
    openScripted(line);
    // Taken out before the checks, so that the list holds what the two openings showed and nothing
    // from the test's end.
    qApp->removeEventFilter(&watcher);
    // A window shown twice, or an empty one shown along the way, would make this more than two.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].caption, page);
    // "<P>a page" is 9 characters without its line break. The other page is 20000 times the 8
    // characters of "<B>x</B>" on one line, 160000 in all.
    QCOMPARE(shown[0].length, 9);
    QCOMPARE(shown[1].caption, line);
    QCOMPARE(shown[1].length, 160000);
    QCOMPARE(shown[1].view, QByteArray("SpanView"));
}

// The saved column shows which line break wins: the most frequent one, so three LF against one CR
// LF give LF. With two CR LF and two CR the expected winner is CR LF. The label names CR LF first
// even where it is the rarer kind.
void TestFiles::mixedLineBreaksAreToldAndAsked_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("a CR LF among LF lines")
        << QByteArray("a\nb\nc\r\nd\n") << QStringLiteral("CR LF, LF")
        << QByteArray("a\nb\nc\nd\n");
    // The extra CR counts as a line break of its own and not as part of the CR LF behind it. Made
    // alike, each such pair becomes two CR LF, with an empty line between them.
    QTest::newRow("lines ending in CR CR LF")
        << QByteArray("a\r\r\nb\r\r\n") << QStringLiteral("CR LF, CR")
        << QByteArray("a\r\n\r\nb\r\n\r\n");
    QTest::newRow("a lone CR inside a line")
        << QByteArray("a\rb\r\nc\r\n") << QStringLiteral("CR LF, CR")
        << QByteArray("a\r\nb\r\nc\r\n");
}

// A file whose lines end in more than one way says so in the status bar, and its lines are made
// alike only when the user agrees to it at the save: Cancel leaves the file as it is.
void TestFiles::mixedLineBreaksAreToldAndAsked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    QFETCH(QByteArray, saved);
    const QString file = writeFile(QStringLiteral("Page.htm"), bytes);
    DocumentWindow *doc = openScripted(file);
    auto *label = doc->findChild<QLabel *>(QStringLiteral("lblLineBreaks"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Mixed line breaks: %1").arg(named));
    // isHidden asks about the label's own state. isVisible would also be false whenever the frame
    // is not on the screen, and would then say nothing about the label.
    QVERIFY(!label->isHidden());
    doc->editor().setCaret(0);
    doc->editor().replaceSelection(QStringLiteral("x"));
    doc->editor().undo(); // changed and back: Save still writes

    // Cancel has to leave the mixed bytes on disk; the label is checked only after Yes, when the
    // lines are alike and it must go away.
    m_talk->answer(QMessageBox::Cancel);
    trigger("mnuFSave");
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.contains(named));
    QCOMPARE(readBytes(file), bytes);
    m_talk->answer(QMessageBox::Yes);
    trigger("mnuFSave");
    QCOMPARE(readBytes(file), saved);
    QVERIFY(label->isHidden());
    // Alike now: the next save asks nothing.
    trigger("mnuFSave");
    // Two messages in all: the question answered with Cancel and the one answered with Yes. The
    // third save added none.
    QCOMPARE(m_talk->messages.size(), 2);
}

void TestFiles::pageDeclaresWhatItIsWrittenIn_data()
{
    QTest::addColumn<bool>("asked"); // saved in UTF-8 as the answer to a character it lacks
    QTest::newRow("Save in UTF-8, the answer") << true;
    QTest::newRow("File > Save with Encoding > UTF-8") << false;
}

// A page saved in another encoding than its <meta> names says so: the name is changed in the
// text as a step Undo takes back, and the file carries no byte-order mark; both ways alike.
void TestFiles::pageDeclaresWhatItIsWrittenIn()
{
    QFETCH(bool, asked);
    QStringEncoder cyrillic("windows-1251");
    const QString page = QStringLiteral("<meta charset=\"windows-1251\">\n<P>\u0416\u0443\u043a\n");
    const QString file = writeFile(QStringLiteral("Page.htm"), cyrillic.encode(page));
    DocumentWindow *doc = openScripted(file);
    Editor &editor = doc->editor();
    editor.setCaret(editor.length());
    editor.replaceSelection(QStringLiteral("\u65e5"));
    // Both ways have to end in the same bytes, label and caption, so the checks below are shared.
    // Only the way through the question may bring up a message.
    if (asked) {
        m_talk->answer(QMessageBox::Yes);
        trigger("mnuFSave");
        QCOMPARE(m_talk->messages.size(), 1);
    } else {
        // The items of the encoding menus are numbered by place in OfferedEncodings, so the place
        // is looked up here and a reordered list does not break the test.
        const int utf8 = int(OfferedEncodings().indexOf("UTF-8"));
        trigger(QStringLiteral("mnuSaveEncoding_%1").arg(utf8).toLatin1().constData());
    }
    // The comparison covers the whole file, so a byte-order mark in front of the <meta> would fail
    // it.
    QCOMPARE(readBytes(file),
             QStringLiteral("<meta charset=\"utf-8\">\n<P>\u0416\u0443\u043a\u65e5\n").toUtf8());
    QVERIFY(!doc->document().isModified());
    QCOMPARE(doc->findChild<QLabel *>(QStringLiteral("lblEncoding"))->text(),
             QStringLiteral("UTF-8"));
    QCOMPARE(doc->document().caption(), file); // the path as it is, not in capitals
    // One Undo takes back the changed name alone. The character typed before it must still be
    // there, which shows that the two are separate steps.
    editor.undo();
    QVERIFY(editor.text().startsWith(QStringLiteral("<meta charset=\"windows-1251\">")));
    QVERIFY(editor.text().endsWith(QStringLiteral("\u65e5")));
}

// The status bar says which HTML the page's DOCTYPE asks for, and follows an edit of it.
void TestFiles::statusBarNamesThePagesHtml()
{
    DocumentWindow *doc = openScripted(
        writeFile(QStringLiteral("modern.htm"), "<!DOCTYPE html>\n<html lang=en><p>x\n"));
    const auto *html = doc->findChild<QLabel *>(QStringLiteral("lblHtml"));
    QVERIFY(html);
    QCOMPARE(html->text(), QStringLiteral("HTML Living Standard"));
    Editor &editor = doc->editor();
    // "<!DOCTYPE " is 10 characters long, so the 4 from offset 10 are the word html, and the
    // closing bracket stays where it is.
    QVERIFY(editor.select(10, 4)); // "html" of the DOCTYPE
    editor.replaceSelection(QStringLiteral("HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\""));
    // Tried repeatedly, since the label may follow an edit only after events have been handled.
    // The same goes for the text below, which has no DOCTYPE and is named HTML 3.0.
    QTRY_COMPARE(html->text(), QStringLiteral("HTML 4.01"));
    editor.setText(QStringLiteral("<HTML><BODY>"));
    QTRY_COMPARE(html->text(), QStringLiteral("HTML 3.0"));
}

// A document read from rich-text source says so in its status bar, not an encoding.
void TestFiles::richTextShowsInTheStatusBar()
{
    DocumentWindow *doc = openScripted(
        writeFile(QStringLiteral("Letter.rtf"), "{\\rtf1\\ansi Plain {\\b bold} text.\\par}"));
    QVERIFY(doc->document().isRichText());
    QCOMPARE(doc->findChild<QLabel *>(QStringLiteral("lblEncoding"))->text(),
             QStringLiteral("Rich text"));
}

// A page read in the wrong code page is read again in the right one, as a step Undo takes
// back; a page is saved in another encoding; bytes that are not in the encoding chosen are
// refused with a message and change nothing.
void TestFiles::reopenAndSaveWithEncoding()
{
    // These three bytes are a Cyrillic word in windows-1251 and three accented letters in
    // Windows-1252. They are not valid UTF-8, as C6 needs a continuation byte after it and F3 is
    // none. With no <meta> to say otherwise the page is first read as Windows-1252.
    const QString file = writeFile(QStringLiteral("Page.htm"), "<P>\xc6\xf3\xea\r\n");
    DocumentWindow *doc = openScripted(file);
    Editor &editor = doc->editor();
    const QString misread = editor.text(); // as Windows-1252: too little to tell
    QCOMPARE(misread, QStringLiteral("<P>\u00c6\u00f3\u00ea"));
    const QList<QByteArray> offered = OfferedEncodings();
    // Builds an item's object name from the menu's name and the encoding's place in the list. The
    // encoding must be spelled exactly as in OfferedEncodings, or the place is -1 and names no
    // such item.
    const auto item = [&](const char *menu, const char *encoding) {
        return QStringLiteral("%1_%2").arg(QLatin1String(menu)).arg(offered.indexOf(encoding));
    };
    trigger(item("mnuReopenEncoding", "windows-1251").toLatin1().constData());
    QCOMPARE(editor.text(), QStringLiteral("<P>\u0416\u0443\u043a"));
    QCOMPARE(doc->findChild<QLabel *>(QStringLiteral("lblEncoding"))->text(),
             QStringLiteral("windows-1251"));
    editor.undo();
    QCOMPARE(editor.text(), misread);
    // Brings the Cyrillic text back, since it is this text, not the misread one, that the next
    // step saves in UTF-8.
    editor.redo();

    trigger(item("mnuSaveEncoding", "UTF-8").toLatin1().constData());
    QCOMPARE(readBytes(file), QByteArray("<P>\xd0\x96\xd1\x83\xd0\xba\r\n"));
    QVERIFY(!doc->document().isModified());

    // Puts the old bytes back on disk, so that reading them as UTF-8 has to fail. The editor's
    // text from the earlier step must survive the refusal.
    writeFile(QStringLiteral("Page.htm"), "<P>\xc6\xf3\xea\r\n");
    m_talk->answer(QMessageBox::Ok);
    trigger(item("mnuReopenEncoding", "UTF-8").toLatin1().constData());
    // The refusal is the only message: reading the file again does not also ask about its having
    // changed on disk.
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.contains(QStringLiteral("not in UTF-8")));
    QCOMPARE(editor.text(), QStringLiteral("<P>\u0416\u0443\u043a"));
}

// Read again, a file that now has a line too long for Scintilla's view shows in the other view,
// and Undo brings the text and the view back.
void TestFiles::reopenedTextTakesTheViewItsLinesNeed()
{
    const QString file = writeFile(QStringLiteral("Page.htm"), "<P>short\r\n");
    DocumentWindow *doc = openScripted(file);
    Editor &editor = doc->editor();
    // The view is told by its class name, since the editor may swap the widget itself for one of
    // another class.
    QCOMPARE(editor.widget()->metaObject()->className(), "ScintillaView");
    writeFile(QStringLiteral("Page.htm"), QByteArray("<B>x</B>").repeated(20000));
    const int utf8 = int(OfferedEncodings().indexOf("UTF-8"));
    trigger(QStringLiteral("mnuReopenEncoding_%1").arg(utf8).toLatin1().constData());
    QCOMPARE(editor.length(), 160000);
    QCOMPARE(editor.widget()->metaObject()->className(), "SpanView");
    // text1() must give the widget now in use. A widget pointer taken before the file was read
    // again is no longer the editor's view, so callers have to fetch it anew.
    QCOMPARE(doc->text1(), editor.widget());
    editor.undo();
    QCOMPARE(editor.text(), QStringLiteral("<P>short"));
    QCOMPARE(editor.widget()->metaObject()->className(), "ScintillaView");
}

void TestFiles::saveAsShowsTheExactPath()
{
    DocumentWindow *doc = active();
    const QString file = path(QStringLiteral("Index.htm"));
    // The keys are sent straight to the view, so the frame need not be shown or have the focus.
    // The letter lands at the end of the skeleton, as the ending "</HTML>xy" below shows.
    QTest::keyClicks(doc->text1(), QStringLiteral("x"));
    m_talk->chooseFile(file);
    trigger("mnuFSave"); // an untitled document asks for a name
    QCOMPARE(m_talk->fileRequests.constLast().mode, FileDialogMode::Save);
    QCOMPARE(doc->document().caption(), file);
    QCOMPARE(doc->document().path(), file);
    QVERIFY(!doc->document().isModified());
    QCOMPARE(doc->statusText(), QString());
    // Reads the stored list itself, not the menu. The third argument is what comes back when
    // nothing is stored, so a save that did not record the file would give "Not Used".
    QCOMPARE(ReadSetting(QStringLiteral("RecentFile"), QStringLiteral("RecentFile1"),
                         QStringLiteral("Not Used")),
             file);
    QCOMPARE(m_frame->recentFileAction(1)->data().toString(), file);
    // Files are numbered from 1 in this menu. Entry 0 goes with the list as a whole: it shows once
    // there is a file and is hidden while the list is empty.
    QVERIFY(m_frame->documentMenus()->recentFileAction(0)->isVisible());
    QVERIFY(m_frame->documentMenus()->recentFileAction(1)->isVisible());

    // The next save writes the same file without asking, under its real name.
    QTest::keyClicks(doc->text1(), QStringLiteral("y"));
    trigger("mnuFSave");
    QCOMPARE(m_talk->fileRequests.size(), 1);
    QVERIFY(readBytes(file).startsWith("<!--DOCTYPE"));
    // Both letters are in the file, with a final CR LF that the editor's text does not show.
    QVERIFY(readBytes(file).endsWith("</HTML>xy\r\n"));
    // Name filters of QDir ignore case unless told otherwise, so a second file such as INDEX.HTM
    // would be listed here too and fail the comparison.
    QCOMPARE(QDir(m_app->dir.path()).entryList({QStringLiteral("*.htm")}, QDir::Files),
             QStringList{QStringLiteral("Index.htm")});
}

void TestFiles::cancelledDialogsChangeNothing()
{
    DocumentWindow *doc = active();
    QTest::keyClicks(doc->text1(), QStringLiteral("x"));
    const QString before = doc->editor().text();

    // An empty name stands for a cancelled dialog. Plain Save is among the four because an
    // untitled document has to ask for a name, and mnuEdittab_1 is Insert File.
    for (const char *item : {"mnuFOpen", "mnuFSaveAs", "mnuFSave", "mnuEdittab_1"}) {
        m_talk->chooseFile(QString());
        trigger(item);
    }
    QCOMPARE(m_talk->fileRequests.size(), 4);
    QCOMPARE(windowCount(), 1);
    QCOMPARE(doc->editor().text(), before);
    QCOMPARE(doc->document().caption(), QStringLiteral("Untitled"));
    // Still marked as changed from the letter typed above: a cancelled save must not pass for a
    // finished one.
    QVERIFY(doc->document().isModified());
    QCOMPARE(RecentFile(1), QString());
    QVERIFY(!m_frame->documentMenus()->recentFileAction(0)->isVisible());
    // The settings file is all the folder may hold, so nothing was written under any name.
    QCOMPARE(QDir(m_app->dir.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("quelm.ini")});
}

void TestFiles::failedSaveChangesNothing()
{
    const QString file = writeFile(QStringLiteral("page.htm"), "old\r\n");
    DocumentWindow *doc = openScripted(file);
    QTest::keyClicks(doc->text1(), QStringLiteral("new "));

    // A folder that does not exist: the save cannot be made.
    const QString nowhere = path(QStringLiteral("missing/page.htm"));
    // Two answers are needed, the name for Save As and Ok for the message about the failure.
    m_talk->chooseFile(nowhere);
    m_talk->answer(QMessageBox::Ok);
    trigger("mnuFSaveAs");
    QCOMPARE(m_talk->messages.size(), 1);
    const MessageRequest &told = m_talk->messages.constFirst();
    QCOMPARE(told.title, QStringLiteral("Quorvane for Win95"));
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY2(told.text.contains(nowhere), qPrintable(told.text));
    // Path, caption and changed mark have to stay with the old file, so that a plain Save
    // afterwards still goes there and closing still asks.
    QCOMPARE(doc->document().caption(), file);
    QCOMPARE(doc->document().path(), file);
    QVERIFY(doc->document().isModified());
    QCOMPARE(doc->statusText(), QStringLiteral("Text Has Changed"));
    QCOMPARE(readBytes(file), QByteArray("old\r\n"));
    // Only a file that was written joins the list.
    QCOMPARE(RecentFile(1), file);
}

void TestFiles::unreadableFileOpensNoWindow_data()
{
    // Each way in: the open dialog, the command line and Insert File. A pipe must not block
    // the program; a device must not fill its memory.
    QTest::addColumn<QString>("name"); // in the test's folder, or a path from the root
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing") << "gone.htm" << QByteArray() << "does not exist";
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    // Without it the row would hold only "GIF89a", with nothing binary in it.
    QTest::newRow("binary") << "picture.gif" << QByteArray("GIF89a\0\x01", 8) << "binary";
    QTest::newRow("folder") << "pages" << QByteArray() << "folder";
    QTest::newRow("pipe") << "pipe.htm" << QByteArray() << "pipe";
    QTest::newRow("endless device") << "/dev/zero" << QByteArray() << "device";
}

void TestFiles::unreadableFileOpensNoWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, cause);
    const QString file = name.startsWith(QLatin1Char('/')) ? name : path(name);
    if (!bytes.isEmpty())
        writeFile(name, bytes);
    if (name == QLatin1String("pages"))
        QDir(m_app->dir.path()).mkdir(name);
    // Nobody ever writes to this pipe, so opening it for reading in the plain way would wait for
    // ever.
    if (name == QLatin1String("pipe.htm"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);

    // Takes the message off the list after reading it, so that the three ways in can each expect
    // exactly one. A failed check leaves only this lambda; the test itself goes on to the next
    // way.
    auto verifyMessage = [&](const char *how) {
        QVERIFY2(m_talk->messages.size() == 1, how);
        const QString text = m_talk->messages.takeFirst().text;
        QVERIFY2(text.startsWith(QStringLiteral("Can't open file: ") + file), qPrintable(text));
        QVERIFY2(text.contains(cause), qPrintable(text));
    };
    m_talk->answer(QMessageBox::Ok);
    openScripted(file);
    verifyMessage("open");
    m_talk->answer(QMessageBox::Ok);
    // The name is a full path here, so the folder given with it plays no part.
    // commandLineFilesOpenInOrder covers relative names.
    OpenStartupFiles(*m_frame, {file}, m_app->dir.path());
    verifyMessage("command line");
    QCOMPARE(windowCount(), 1);

    const QString before = active()->editor().text();
    m_talk->answer(QMessageBox::Ok);
    m_talk->chooseFile(file);
    trigger("mnuEdittab_1");
    verifyMessage("insert file");
    // The file is refused before anything is inserted, so the text is the same to the character.
    QCOMPARE(active()->editor().text(), before);
}

void TestFiles::recentFilesNewestFirst()
{
    QStringList files;
    // Each file holds its own name as its text, so the text alone tells later which file a window
    // shows.
    for (const char *name : {"A.htm", "B.htm", "C.htm", "D.htm", "E.htm"})
        files << writeFile(QString::fromLatin1(name), name);
    for (const QString &file : std::as_const(files))
        openScripted(file);

    auto listed = [this] {
        QStringList entries;
        // Entries 1 to 4 are what the menu shows. With five files opened, E, D, C and B are
        // listed.
        for (int n = 1; n <= 4; ++n)
            entries << m_frame->recentFileAction(n)->text();
        return entries;
    };
    const QStringList newestFirst = {files[4], files[3], files[2], files[1]};
    QCOMPARE(listed(), newestFirst);
    // The stored list is longer than the one in the menu: A, pushed out of the four entries, is
    // kept as the fifth.
    QCOMPARE(ReadSetting(QStringLiteral("RecentFile"), QStringLiteral("RecentFile5"), QString()),
             files[0]);
    // The document windows' File menu shows the list, for the first one too.
    m_frame->activateDocument(m_frame->docSlots().window(1)->document());
    QVERIFY(m_frame->documentMenus()->recentFileAction(0)->isVisible());
    QCOMPARE(m_frame->documentMenus()->recentFileAction(4)->text(), files[1]);

    // A listed file opened again, or from the list, keeps its place.
    openScripted(files[2]);
    QCOMPARE(listed(), newestFirst);
    // Entry 3 is C, the file just opened once more. It comes up from the list like from the
    // dialog, without moving to the top.
    m_frame->documentMenus()->recentFileAction(3)->trigger();
    QCOMPARE(active()->document().path(), files[2]);
    QCOMPARE(active()->editor().text(), QStringLiteral("C.htm"));
    QCOMPARE(listed(), newestFirst);
    // Both times the window that has the file open came forward; none was added.
    QCOMPARE(windowCount(), 6);
}

void TestFiles::openFileComesForward()
{
    const QString file = writeFile(QStringLiteral("page.htm"), "page");
    DocumentWindow *page = openScripted(file);
    openScripted(writeFile(QStringLiteral("other.htm"), "other"));
    // QFile::link makes a symbolic link here, so the third spelling has a different name but leads
    // to the same file.
    QVERIFY(QFile::link(file, path(QStringLiteral("link.htm"))));
    const QStringList spellings = {file, path(QStringLiteral("./page.htm")),
                                   path(QStringLiteral("link.htm"))};
    for (const QString &spelling : spellings) {
        // Another window is brought to the front before each spelling. Otherwise the page would
        // already be active and the check after it would prove nothing.
        m_frame->activateDocument(m_frame->docSlots().window(1)->document());
        OpenStartupFiles(*m_frame, {spelling}, m_app->dir.path());
        QCOMPARE(active(), page);
        QCOMPARE(windowCount(), 3);
    }
}

// A page on one long line opens in the view for long lines, in a window that comes forward
// over the one that was active, with the keyboard in its text.
void TestFiles::longLinePageComesForward()
{
    // As the program starts: the frame shown, the files opened before it is on the screen.
    m_frame->show();
    // Kept to show that the opening really changed the active window and did not just leave the
    // old one in front.
    DocumentWindow *before = active();
    QVERIFY(before);
    const QString file = writeFile(QStringLiteral("long.htm"),
                                   QByteArray("<P>long</P>").repeated(20000));
    OpenStartupFiles(*m_frame, {file}, m_app->dir.path());
    QVERIFY(active() != before);
    QCOMPARE(active()->document().path(), file);
    // Activating the frame lets events run, which could bring another subwindow forward. So the
    // active document is checked again after this, and the focus last, as no widget has it until
    // the frame is active.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QCOMPARE(active()->document().path(), file);
    QTRY_COMPARE(QApplication::focusWidget(), active()->text1());
}

// At a save, Yes writes the user's text over the other program's, No takes the file's text into
// the editor, and Cancel leaves both as they are.
void TestFiles::changedOnDiskAtSave_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<QString>("inEditor");
    QTest::newRow("overwrite") << int(QMessageBox::Yes) << QByteArray("mine theirs\r\n")
                               << "mine theirs";
    QTest::newRow("reload") << int(QMessageBox::No) << QByteArray("other program\r\n")
                            << "other program";
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QByteArray("other program\r\n")
                            << "mine theirs";
}

void TestFiles::changedOnDiskAtSave()
{
    QFETCH(int, button);
    QFETCH(QByteArray, onDisk);
    QFETCH(QString, inEditor);
    const QString file = writeFile(QStringLiteral("page.htm"), "theirs\r\n");
    DocumentWindow *doc = openScripted(file);
    // The caret is at the start of an opened file, so the text becomes "mine theirs".
    QTest::keyClicks(doc->text1(), QStringLiteral("mine "));
    writeFile(QStringLiteral("page.htm"), "other program\r\n");

    m_talk->answer(QMessageBox::StandardButton(button));
    trigger("mnuFSave");
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages.constFirst().text.contains(QStringLiteral("changed by another")));
    // Cancel is the one answer that loses neither text, so it is what Enter gives.
    QCOMPARE(m_talk->messages.constFirst().defaultButton, QMessageBox::Cancel);
    QCOMPARE(readBytes(file), onDisk);
    QCOMPARE(doc->editor().text(), inEditor);
    QCOMPARE(doc->document().isModified(), button == QMessageBox::Cancel);
    if (button == QMessageBox::No) {
        // The reload is one step: the user's text is one Undo away.
        doc->editor().undo();
        QCOMPARE(doc->editor().text(), QStringLiteral("mine theirs"));
    }
    // Once settled, the next save asks nothing.
    if (button != QMessageBox::Cancel) {
        // After a reload, too, the file has to count as known again. In that row the Undo above
        // has brought the user's text back, and it is now written without a question.
        trigger("mnuFSave");
        QCOMPARE(m_talk->messages.size(), 1);
    }
}

void TestFiles::changedOnDiskOnActivation()
{
    // The buttons mean something else here than at a save: Yes reads the file again and No keeps
    // the editor's text. Whoever changes one of the two questions must not carry its answers over
    // to the other.
    const QString file = writeFile(QStringLiteral("page.htm"), "first\r\n");
    DocumentWindow *page = openScripted(file);
    DocumentWindow *other = openScripted(writeFile(QStringLiteral("other.htm"), "other"));
    writeFile(QStringLiteral("page.htm"), "second\r\n");

    // Coming back to the window asks; keeping the text marks it changed.
    m_talk->answer(QMessageBox::No);
    m_frame->activateDocument(page->document());
    // The check runs from a queued event after the window is activated, so the message is waited
    // for.
    QTRY_COMPARE(m_talk->messages.size(), 1);
    QCOMPARE(page->editor().text(), QStringLiteral("first"));
    QVERIFY(page->document().isModified());
    // Whatever Undo does: the file no longer holds this text.
    QTest::keyClicks(page->editor().widget(), QStringLiteral("x"));
    page->editor().undo();
    QCOMPARE(page->editor().text(), QStringLiteral("first"));
    QVERIFY(page->document().isModified());
    // The same change is not asked about twice.
    m_frame->activateDocument(other->document());
    m_frame->activateDocument(page->document());
    QCoreApplication::sendPostedEvents(); // the check the activation queued
    QCOMPARE(m_talk->messages.size(), 1);

    // Enter keeps the user's changes; without changes it reloads.
    QCOMPARE(m_talk->messages[0].defaultButton, QMessageBox::Yes);
    // A further change is; reloading takes the file's text.
    writeFile(QStringLiteral("page.htm"), "third and longer\r\n");
    m_frame->activateDocument(other->document());
    // Queued before the page is activated, since the question may come up as soon as events run.
    m_talk->answer(QMessageBox::Yes);
    m_frame->activateDocument(page->document());
    QTRY_COMPARE(m_talk->messages.size(), 2);
    QCOMPARE(m_talk->messages[1].defaultButton, QMessageBox::No); // the kept text was a change
    QCOMPARE(page->editor().text(), QStringLiteral("third and longer"));
    QVERIFY(!page->document().isModified());
}

void TestFiles::changeKeepingSizeAndTimeIsSeen()
{
    const QString file = writeFile(QStringLiteral("page.htm"), "first\r\n");
    DocumentWindow *page = openScripted(file);
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &before), 0);
    // Another program writes as many bytes and sets the modification time back, to the
    // nanosecond; only the change time tells.
    QTest::qWait(20);
    // Both contents are 7 bytes long, so the size does not give the change away. The pause before
    // this makes sure the change time differs, even where the file system's clock moves in steps
    // of some milliseconds.
    writeFile(QStringLiteral("page.htm"), "other\r\n");
    // utimensat takes the access time first and the modification time second. It cannot set the
    // change time, which the system moves to the present with this very call.
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    QTest::keyClicks(page->text1(), QStringLiteral("mine "));
    m_talk->answer(QMessageBox::Cancel);
    trigger("mnuFSave");
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.contains(QStringLiteral("changed by another")));
    QCOMPARE(readBytes(file), QByteArray("other\r\n"));
}

void TestFiles::interruptedSaveIsOffered_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("put back") << int(QMessageBox::Yes);
    QTest::newRow("leave it") << int(QMessageBox::No);
}

void TestFiles::interruptedSaveIsOffered()
{
    QFETCH(int, button);
    // 2 << 20 is 2097152 bytes, enough content for a save to be stopped with the file partly new
    // and partly old.
    const QByteArray before(2 << 20, 'o');
    const QString file = writeFile(QStringLiteral("page.htm"), before);
    // A hard link gives the file a second name. A save that put a new file in its place would
    // leave that name on the old content, so this is the case where the bytes are written into the
    // file itself and can be caught halfway.
    QCOMPARE(::link(QFile::encodeName(file).constData(),
                    QFile::encodeName(path(QStringLiteral("link.htm"))).constData()),
             0);
    const QString backups = path(QStringLiteral("backups"));
    QVERIFY(QDir().mkpath(backups));
    // The folder is a setting of the whole process. The helper program gets the same one as an
    // argument, so the backup it leaves behind is found here afterwards.
    diskfile::UseBackupFolder(backups);
    QProcess save;
    save.start(QCoreApplication::applicationDirPath() + QStringLiteral("/killedsave"),
               {QStringLiteral("part written"), file, backups});
    QVERIFY(save.waitForFinished(30000));
    const QByteArray mixed = readBytes(file);
    // Makes sure the helper did get as far as changing the file; otherwise there would be nothing
    // to repair and the rest would pass without meaning.
    QVERIFY(mixed != before);

    m_talk->answer(QMessageBox::StandardButton(button));
    // Leaving the file as it is brings a second message, which tells where the old content is kept
    // and needs an answer of its own.
    if (button == QMessageBox::No)
        m_talk->answer(QMessageBox::Ok);
    RepairInterruptedSaves(*m_frame);
    // Set back before the checks, because a failing check returns at once and would leave the
    // folder set for the tests after it.
    diskfile::UseBackupFolder(QString());
    QVERIFY(m_talk->messages[0].text.contains(file));
    QCOMPARE(m_talk->messages[0].defaultButton, QMessageBox::Yes);
    QCOMPARE(readBytes(file), button == QMessageBox::Yes ? before : mixed);
    if (button == QMessageBox::No) {
        // Told where the content from before is; not offered again.
        QCOMPARE(m_talk->messages.size(), 2);
        const QStringList kept = QDir(backups).entryList({QStringLiteral("kept-*")});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(readBytes(QDir(backups).filePath(kept[0])), before);
        // Set once more only to ask what would be offered now: the backup is still in the folder
        // under its kept- name, but no longer counts as an interrupted save.
        diskfile::UseBackupFolder(backups);
        QVERIFY(diskfile::InterruptedSaves().isEmpty());
        diskfile::UseBackupFolder(QString());
    }
}

void TestFiles::readOnlyFileAsksFirst_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("cancel") << int(QMessageBox::Cancel);
    QTest::newRow("save over it") << int(QMessageBox::Yes);
}

void TestFiles::readOnlyFileAsksFirst()
{
    QFETCH(int, button);
    const QString file = writeFile(QStringLiteral("page.htm"), "theirs\r\n");
    // Set after the content is written and before the program opens the file, so the program meets
    // it read-only from the start.
    QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0444), 0);
    DocumentWindow *doc = openScripted(file);
    QTest::keyClicks(doc->text1(), QStringLiteral("mine "));
    m_talk->answer(QMessageBox::StandardButton(button));
    trigger("mnuFSave");
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.contains(QStringLiteral("read-only")));
    QCOMPARE(m_talk->messages[0].defaultButton, QMessageBox::Cancel);
    QCOMPARE(readBytes(file),
             button == QMessageBox::Yes ? QByteArray("mine theirs\r\n") : QByteArray("theirs\r\n"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    // The mask leaves out the file type bits. Saving over the file must give it back as read-only
    // as it was, whether or not it was written.
    QCOMPARE(st.st_mode & 07777, mode_t(0444));
    QCOMPARE(doc->document().isModified(), button != QMessageBox::Yes);
}

// Yes writes the file again under its old name, No goes on to Save As, and Cancel does nothing. In
// the rows with a moved file, the file lives on under another name.
void TestFiles::goneFileAtSave_data()
{
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("button");
    QTest::newRow("deleted, Save") << false << int(QMessageBox::Yes);
    QTest::newRow("deleted, Save As") << false << int(QMessageBox::No);
    QTest::newRow("moved, Cancel") << true << int(QMessageBox::Cancel);
    QTest::newRow("moved, Save") << true << int(QMessageBox::Yes);
}

void TestFiles::goneFileAtSave()
{
    QFETCH(bool, moved);
    QFETCH(int, button);
    const QString file = writeFile(QStringLiteral("page.htm"), "theirs\r\n");
    DocumentWindow *doc = openScripted(file);
    QTest::keyClicks(doc->text1(), QStringLiteral("mine "));
    if (moved)
        QVERIFY(QFile::rename(file, path(QStringLiteral("elsewhere.htm"))));
    else
        QVERIFY(QFile::remove(file));

    m_talk->answer(QMessageBox::StandardButton(button));
    const QString other = path(QStringLiteral("other.htm"));
    // A name is queued only for the answer that leads to the dialog.
    if (button == QMessageBox::No)
        m_talk->chooseFile(other);
    trigger("mnuFSave");
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.contains(QStringLiteral("no longer there")));
    QCOMPARE(m_talk->messages[0].defaultButton, QMessageBox::Yes);
    // The old name exists again only after Yes. After No the text must be in the other file alone.
    QCOMPARE(QFileInfo::exists(file), button == QMessageBox::Yes);
    if (button == QMessageBox::Yes)
        QCOMPARE(readBytes(file), QByteArray("mine theirs\r\n"));
    if (button == QMessageBox::No)
        QCOMPARE(readBytes(other), QByteArray("mine theirs\r\n"));
    QCOMPARE(doc->document().isModified(), button == QMessageBox::Cancel);
    // The program must not follow a moved file: what it writes goes to the old name, and the file
    // elsewhere keeps its content.
    if (moved)
        QCOMPARE(readBytes(path(QStringLiteral("elsewhere.htm"))), QByteArray("theirs\r\n"));
}

void TestFiles::recentFilesOfAnotherInstanceStay()
{
    const QString a = writeFile(QStringLiteral("A.htm"), "A");
    const QString b = writeFile(QStringLiteral("B.htm"), "B");
    openScripted(a);
    // Another quelm adds a file of its own to the list behind this one's back.
    SettingsStore other(m_app->path(QStringLiteral("quelm.ini")));
    // A second store on the same settings file plays the other program. The first entry is moved
    // down to 2 before X.htm is put in its place; the other way round, A.htm would be overwritten
    // and lost.
    other.change([](IniData &data) {
        data.setValue(
            QStringLiteral("RecentFile"), QStringLiteral("RecentFile2"),
            data.value(QStringLiteral("RecentFile"), QStringLiteral("RecentFile1")).value());
        data.setValue(QStringLiteral("RecentFile"), QStringLiteral("RecentFile1"),
                      QStringLiteral("/elsewhere/X.htm"));
    });
    // Opening B has to start from the list now in the file, X and A, and not from the one this
    // program last knew, which had A alone. The result is B, X, A.
    openScripted(b);
    QCOMPARE(RecentFile(1), b);
    QCOMPARE(RecentFile(2), QStringLiteral("/elsewhere/X.htm"));
    QCOMPARE(RecentFile(3), a);
    QCOMPARE(m_frame->recentFileAction(2)->text(), QStringLiteral("/elsewhere/X.htm"));
}

void TestFiles::openingManyFilesWritesSettingsOnce()
{
    QStringList files;
    for (int n = 0; n < 30; ++n)
        files << writeFile(QStringLiteral("page%1.htm").arg(n), "page");
    // Taken after the files are made and before they open, so the difference is what the opening
    // itself wrote. Recording each file separately would make it 30 instead of 1.
    const int writes = SettingsFileWrites();
    OpenStartupFiles(*m_frame, files, m_app->dir.path());
    QCOMPARE(windowCount(), 31);
    QCOMPARE(SettingsFileWrites(), writes + 1);
    QCOMPARE(RecentFile(1), files.last());
}

void TestFiles::insertFileReplacesSelection()
{
    const QString file = writeFile(QStringLiteral("part.txt"), "one\r\ntwo\r\n");
    DocumentWindow *doc = newWindow();
    doc->editor().setText(QStringLiteral("[old]"));
    // setText may have marked the document as changed. Clearing the mark lets the later check show
    // that the insertion sets it.
    doc->document().setModified(false);
    QVERIFY(doc->editor().select(1, 3));

    m_talk->chooseFile(file);
    trigger("mnuEdittab_1");
    QCOMPARE(m_talk->fileRequests.constLast().filter, QString::fromLatin1(kInsertFileFilter));
    // Unlike in a file that is opened, the last line break is kept, so the closing bracket ends up
    // on a line of its own.
    QCOMPARE(doc->editor().text(), QStringLiteral("[one\ntwo\n]"));
    // The caret stands behind what was inserted: 1 for the opening bracket plus the 8 characters
    // of "one\ntwo\n".
    QCOMPARE(doc->editor().selectionStart(), 9);
    QCOMPARE(doc->editor().selectionLength(), 0);
    QVERIFY(doc->document().isModified());
    QCOMPARE(doc->statusText(), QStringLiteral("Text Has Changed"));
    // The window takes neither the name nor the path of the inserted file; the empty caption is
    // the one it had before.
    QCOMPARE(doc->document().caption(), QString());

    // One step to undo.
    trigger("mnuUndo_0");
    QCOMPARE(doc->editor().text(), QStringLiteral("[old]"));
}

void TestFiles::insertFileFailureInsertsNothing()
{
    DocumentWindow *doc = active();
    const QString before = doc->editor().text();
    const QString file = path(QStringLiteral("none.txt"));
    m_talk->chooseFile(file);
    m_talk->answer(QMessageBox::Ok);
    trigger("mnuEdittab_1");
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(
        m_talk->messages.constFirst().text.startsWith(QStringLiteral("Can't open file: ") + file));
    QCOMPARE(m_talk->messages.constFirst().title, QStringLiteral("Quorvane for Win95"));
    QCOMPARE(doc->editor().text(), before);
    // The document was untouched before, and an insertion that fails must not mark it as changed,
    // or closing would ask for no reason.
    QVERIFY(!doc->document().isModified());
}

void TestFiles::closingQuestion_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<int>("button");
    // Three cases share this column: "-" queues no name at all, an empty text is a dialog that is
    // cancelled, and anything else is the name chosen, which may lie in a folder that does not
    // exist.
    QTest::addColumn<QString>("saveAs"); // the name chosen in Save As; "-" when not asked
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    const int cancel = QMessageBox::Cancel;
    QTest::newRow("No closes without saving") << true << no << "-" << true << false;
    QTest::newRow("Cancel keeps the window") << true << cancel << "-" << false << false;
    QTest::newRow("Yes saves to the window's file") << true << yes << "-" << true << true;
    QTest::newRow("Yes asks a name for a new document")
        << false << yes << "new.htm" << true << true;
    QTest::newRow("Yes, then cancelled Save As keeps the window")
        << false << yes << "" << false << false;
    QTest::newRow("Yes, then failed save keeps the window")
        << false << yes << "missing/new.htm" << false << false;
}

void TestFiles::closingQuestion()
{
    QFETCH(bool, hasFile);
    QFETCH(int, button);
    QFETCH(QString, saveAs);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    QString file = writeFile(QStringLiteral("page.htm"), "old\r\n");
    DocumentWindow *doc = hasFile ? openScripted(file) : newWindow();
    if (!hasFile)
        file = path(saveAs);
    // Typing alone is a change that must not be lost.
    QTest::keyClicks(doc->text1(), QStringLiteral("typed"));
    // Read before the closing, since the question is expected to name the window as it was at that
    // moment.
    const QString caption = doc->document().caption();
    m_talk->answer(QMessageBox::StandardButton(button));
    if (saveAs != QLatin1String("-"))
        m_talk->chooseFile(saveAs.isEmpty() ? QString() : file);
    if (saveAs.startsWith(QLatin1String("missing/")))
        m_talk->answer(QMessageBox::Ok); // the failed save's message
    // Counted after the window under test is open, so closing it has to give exactly one less.
    const int windows = windowCount();

    trigger("mnuFClose");
    // The first message is the closing question; in the row with the failed save, the message
    // about the failure comes second.
    const MessageRequest &asked = m_talk->messages.constFirst();
    QCOMPARE(asked.text,
             QStringLiteral("The text in [") + caption
                 + QStringLiteral("] has changed.\r\nDo you want to save the changes?"));
    QCOMPARE(asked.title, QStringLiteral("Quorvane"));
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

    // Tried repeatedly, since a closed subwindow may leave the list only after events have been
    // handled.
    QTRY_COMPARE(windowCount(), closes ? windows - 1 : windows);
    QCOMPARE(m_frame->docSlots().state(doc->slot()).Deleted, closes);
    // The typed letters come first in the file, before "old" in a file that was opened. A file
    // that was never written reads as empty and so counts as not saved.
    QCOMPARE(readBytes(file).startsWith("typed"), saved);
}

void TestFiles::frameCloseCancelKeepsEveryWindow()
{
    DocumentWindow *first = active();
    DocumentWindow *second = newWindow();
    QTest::keyClicks(first->text1(), QStringLiteral("a"));
    QTest::keyClicks(second->text1(), QStringLiteral("b"));
    // No for one window and Cancel for the next. The Cancel holds for the whole closing, so the
    // window already answered with No has to stay open as well.
    m_talk->answer(QMessageBox::No);
    m_talk->answer(QMessageBox::Cancel);
    QSignalSpy unloaded(m_frame, &MainFrame::unloaded);

    QVERIFY(!m_frame->close());
    QCOMPARE(m_talk->messages.size(), 2);
    QCOMPARE(unloaded.count(), 0);
    QCOMPARE(windowCount(), 2);
    QVERIFY(m_frame->AnyDocumentOpen());
    QVERIFY(!m_frame->docSlots().state(1).Deleted);
    QVERIFY(!m_frame->docSlots().state(2).Deleted);
}

void TestFiles::frameCloseSavesEachWindowToItsOwnFile()
{
    const QString fileA = writeFile(QStringLiteral("a.htm"), "a\r\n");
    const QString fileB = writeFile(QStringLiteral("b.htm"), "b\r\n");
    DocumentWindow *a = openScripted(fileA);
    DocumentWindow *b = openScripted(fileB);
    QTest::keyClicks(a->text1(), QStringLiteral("1"));
    QTest::keyClicks(b->text1(), QStringLiteral("2"));
    // The second window is the active one when the frame closes. A save that always worked on the
    // active window would put the wrong text into a.htm, which the byte checks below would show.
    QCOMPARE(active(), b);
    m_talk->answer(QMessageBox::Yes);
    m_talk->answer(QMessageBox::Yes);
    QSignalSpy unloaded(m_frame, &MainFrame::unloaded);

    QVERIFY(m_frame->close());
    QCOMPARE(m_talk->messages.size(), 2);
    QCOMPARE(readBytes(fileA), QByteArray("1a\r\n"));
    QCOMPARE(readBytes(fileB), QByteArray("2b\r\n"));
    // The signal comes once for the frame, not once per window, and not at all when the closing is
    // cancelled, as the test before this one checks.
    QCOMPARE(unloaded.count(), 1);
}

void TestFiles::undoStepsBackOneCommand()
{
    DocumentWindow *doc = active();
    const QString skeleton = doc->editor().text();
    QAction *undo = DocumentItem(*m_frame, "mnuUndo_0");
    QAction *redo = DocumentItem(*m_frame, "mnuRedo");
    QVERIFY(!undo->isEnabled()); // nothing to undo: the skeleton is where the document starts
    // Triggered although it is disabled: the text must stay as it is even then.
    undo->trigger();
    QCOMPARE(doc->editor().text(), skeleton);

    QTest::keyClicks(doc->text1(), QStringLiteral("ab"));
    const QString typed = doc->editor().text();
    // The tag command has to be a step of its own, apart from the two letters typed before it. The
    // letters count as one step together, so two Undos lead back to the skeleton.
    trigger("mnuHTtab_16");
    const QString withTag = doc->editor().text();
    undo->trigger();
    QCOMPARE(doc->editor().text(), typed);
    undo->trigger();
    QCOMPARE(doc->editor().text(), skeleton);
    // Undoing back to the start also takes away the changed mark, and Redo sets it again.
    QVERIFY(!doc->document().isModified());
    redo->trigger();
    redo->trigger();
    QCOMPARE(doc->editor().text(), withTag);
    QVERIFY(doc->document().isModified());
}

void TestFiles::commandLineFilesOpenInOrder()
{
    QDir(m_app->dir.path()).mkdir(QStringLiteral("site"));
    const QString first = writeFile(QStringLiteral("site/first.htm"), "1\r\n");
    const QString second = writeFile(QStringLiteral("second.htm"), "2\r\n");
    const QString missing = path(QStringLiteral("site/missing.htm"));
    m_talk->answer(QMessageBox::Ok);
    // Relative names are taken from the folder handed over, not from the test's working directory.
    // "../second.htm" therefore leads out of site, and the document's path must come out without
    // the dots.
    OpenStartupFiles(*m_frame,
                     {QStringLiteral("first.htm"), QStringLiteral("../second.htm"),
                      QStringLiteral("missing.htm")},
                     path(QStringLiteral("site")));
    // The untitled window and the two files that exist. The missing one brings its message but
    // does not keep the others from opening.
    QCOMPARE(windowCount(), 3);
    QCOMPARE(m_frame->docSlots().window(1)->document().caption(), QStringLiteral("Untitled"));
    QCOMPARE(m_frame->docSlots().window(2)->document().path(), first);
    QCOMPARE(m_frame->docSlots().window(3)->document().path(), second);
    QCOMPARE(active()->editor().text(), QStringLiteral("2"));
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.startsWith(QStringLiteral("Can't open file: ") + missing));
}

void TestFiles::droppedFilesOpen()
{
    const QString file = writeFile(QStringLiteral("dropped.htm"), "<P>dropped</P>\r\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    // Dropped on the text, the drop goes up to the frame: the file opens, and its address is
    // not written into the text.
    DocumentWindow *first = active();
    const QString before = first->editor().text();
    QWidget *target = EditorSurface(first);
    // The events are made by hand and delivered at once. They only point to the data, which has to
    // live until both are handled. An accepted enter event is what tells the source that a drop is
    // welcome here.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCOMPARE(windowCount(), 2);
    QCOMPARE(active()->document().path(), file);
    QCOMPARE(active()->editor().text(), QStringLiteral("<P>dropped</P>"));
    QCOMPARE(first->editor().text(), before);
    QCOMPARE(RecentFile(1), file);
}

void TestFiles::dialogsStartBesideTheDocument()
{
    QVERIFY(QDir(m_app->dir.path()).mkdir(QStringLiteral("site")));
    const QString file = writeFile(QStringLiteral("site/page.htm"), "x\r\n");
    openScripted(file);
    for (const char *item : {"mnuFOpen", "mnuFSaveAs", "mnuEdittab_1"}) {
        m_talk->chooseFile(QString());
        trigger(item);
    }
    const QString folder = path(QStringLiteral("site"));
    // Request 0 is the one openScripted made. The loop's three follow: Open and Insert File start
    // in the document's folder, while Save As starts with the file itself, so its name is already
    // filled in.
    QCOMPARE(m_talk->fileRequests[0].start, QString()); // nothing open with a file yet
    QCOMPARE(m_talk->fileRequests[1].start, folder);
    QCOMPARE(m_talk->fileRequests[2].start, file);
    QCOMPARE(m_talk->fileRequests[3].start, folder);
}

void TestFiles::shortcutsReachFileCommands_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("mode"); // the dialog it asks for
    QTest::newRow("Ctrl+A is Save As")
        << QKeySequence(Qt::CTRL | Qt::Key_A) << int(FileDialogMode::Save);
    // Save asks for a name here because the document is untitled, which is what makes the shortcut
    // visible as a dialog request.
    QTest::newRow("Ctrl+S saves") << QKeySequence(Qt::CTRL | Qt::Key_S)
                                  << int(FileDialogMode::Save);
    QTest::newRow("Ctrl+O opens") << QKeySequence(Qt::CTRL | Qt::Key_O)
                                  << int(FileDialogMode::Open);
}

void TestFiles::shortcutsReachFileCommands()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, mode);
    m_frame->show();
    // Shortcuts are matched in the active window, so the frame has to be shown and active before
    // the keys are sent.
    QVERIFY(QTest::qWaitForWindowActive(m_frame));
    QWidget *edit = active()->text1();
    edit->setFocus();
    const QString before = active()->editor().text();
    m_talk->chooseFile(QString()); // cancelled
    QTest::keySequence(edit, keys);
    QCOMPARE(m_talk->fileRequests.size(), 1);
    QCOMPARE(int(m_talk->fileRequests.constFirst().mode), mode);
    // A text view usually takes Ctrl+A for Select All. Nothing may be selected here, which shows
    // that the key reached the menu and not the view as well.
    QCOMPARE(active()->editor().selectionLength(), 0);
    QCOMPARE(active()->editor().text(), before);
}

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestFiles)
#include "tst_files.moc"
