// The documents open when quelm ends, opened again at the next start as they were: through a
// second frame made as the program makes it at its start, with the settings the first left.
#include "app/bookmarks.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "app/session.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/launcher.h"
#include "platform/singlewindow.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include "appfixture.h"
#include "apptest.h"

#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QUrl>

class TestSession final : public AppTest
{
    Q_OBJECT

private Q_SLOTS:
    void reopensWhatWasOpen();
    void aFileGoneIsToldOnceAndLeftOut();
    void switchedOffReopensNothing();
    void aCancelledEndRemembersNothing();
    void windowsAsTabsAndBack();
    void fileBookmarksOpenTheirLine();
    void addressBookmarksOpenInTheViewer();

private:
    QString writeFile(const QString &name, int lines);
    // Ends the program's frame as F3 does (false when it would not close), and starts another
    // as the program does; both.
    bool end();
    void start();
    bool startAgain()
    {
        if (!end())
            return false;
        start();
        return true;
    }
    Document *documentAt(const QString &file) const;
};

QString TestSession::writeFile(const QString &name, int lines)
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (int i = 1; i <= lines; ++i)
        file.write(QByteArray("<P>line ") + QByteArray::number(i) + "\n");
    return file.fileName();
}

bool TestSession::end()
{
    if (!m_frame->close())
        return false;
    m_app->frame.reset();
    return true;
}

void TestSession::start()
{
    m_app->frame = std::make_unique<MainFrame>(m_app->windows);
    m_frame = m_app->frame.get();
    const session::Session remembered = session::Remembered();
    session::PlaceFrame(*m_frame, remembered);
    m_frame->show();
    session::Reopen(*m_frame, remembered);
}

Document *TestSession::documentAt(const QString &file) const
{
    for (Document *document : m_frame->all()) {
        if (document->path() == file)
            return document;
    }
    return nullptr;
}

// Every document kept in a file, with its caret, first line shown and zoom, its window's place
// and state, the one that was active, and the frame's size; not an untitled document.
void TestSession::reopensWhatWasOpen()
{
    m_frame->resize(900, 700);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    const QString a = writeFile(QStringLiteral("a.htm"), 3);
    const QString b = writeFile(QStringLiteral("b.htm"), 200);
    const QString c = writeFile(QStringLiteral("c.htm"), 5);
    for (const QString &file : {a, b, c})
        QVERIFY(OpenDocumentFile(*m_frame, file));
    Editor &bEditor = documentAt(b)->editor();
    bEditor.setCaret(bEditor.positionOf(150, 4));
    bEditor.setTopLine(140);
    const int bTop = bEditor.topLine();
    documentAt(c)->editor().setZoom(3);
    documentAt(c)->editor().setWrapping(true);
    QMdiSubWindow *aWindow = nullptr;
    for (QMdiSubWindow *sub : m_frame->mdiArea()->subWindowList()) {
        if (sub->widget() == m_frame->windowOf(documentAt(a)))
            aWindow = sub;
    }
    QVERIFY(aWindow);
    aWindow->setGeometry(20, 30, 400, 300);
    m_frame->activateDocument(*documentAt(b));

    QVERIFY(startAgain());
    QCOMPARE(m_frame->size(), QSize(900, 700));
    for (const QString &file : {a, b, c})
        QVERIFY2(documentAt(file), qPrintable(file));
    // The start-up document, and the three.
    QCOMPARE(m_frame->all().size(), 4);
    Editor &again = documentAt(b)->editor();
    QCOMPARE(again.lineAndColumn(again.caretPosition()), std::make_pair(150, 4));
    QCOMPARE(again.topLine(), bTop);
    QCOMPARE(documentAt(c)->editor().zoom(), 3);
    QVERIFY(documentAt(c)->editor().wrapping());
    QVERIFY(!documentAt(a)->editor().wrapping());
    QCOMPARE(m_frame->activeDocument(), documentAt(b));
    for (QMdiSubWindow *sub : m_frame->mdiArea()->subWindowList()) {
        if (sub->widget() == m_frame->windowOf(documentAt(a)))
            QCOMPARE(sub->geometry(), QRect(20, 30, 400, 300));
    }
    QCOMPARE(m_talk->messages.size(), 0);
}

void TestSession::aFileGoneIsToldOnceAndLeftOut()
{
    const QString a = writeFile(QStringLiteral("a.htm"), 3);
    const QString b = writeFile(QStringLiteral("b.htm"), 3);
    const QString c = writeFile(QStringLiteral("c.htm"), 3);
    for (const QString &file : {a, b, c})
        QVERIFY(OpenDocumentFile(*m_frame, file));
    QVERIFY(end());
    QVERIFY(QFile::remove(a));
    QVERIFY(QFile::remove(c));
    m_talk->answer(QMessageBox::Ok);
    start();
    QVERIFY(documentAt(b));
    QVERIFY(!documentAt(a) && !documentAt(c));
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(m_talk->messages[0].text.contains(QStringLiteral("a.htm")));
    QVERIFY(m_talk->messages[0].text.contains(QStringLiteral("c.htm")));
    // Told once: the next end remembers only what is there.
    QVERIFY(startAgain());
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(documentAt(b));
}

// Off, the start is as it always was; the frame's size is kept all the same.
void TestSession::switchedOffReopensNothing()
{
    m_frame->resize(880, 660);
    QVERIFY(OpenDocumentFile(*m_frame, writeFile(QStringLiteral("a.htm"), 3)));
    settings::WriteFlag(settings::ReopenDocuments, false);
    QVERIFY(startAgain());
    QCOMPARE(m_frame->all().size(), 1); // the start-up document
    QCOMPARE(m_frame->all().constFirst()->path(), QString());
    QCOMPARE(m_frame->size(), QSize(880, 660));
}

// Cancel at a closing question keeps quelm running, and what the last end remembered.
void TestSession::aCancelledEndRemembersNothing()
{
    const QString a = writeFile(QStringLiteral("a.htm"), 3);
    QVERIFY(OpenDocumentFile(*m_frame, a));
    QVERIFY(startAgain());
    QVERIFY(documentAt(a));
    QVERIFY(OpenDocumentFile(*m_frame, writeFile(QStringLiteral("b.htm"), 3)));
    active()->editor().replaceSelection(QStringLiteral("changed"));
    m_talk->answer(QMessageBox::Cancel);
    QVERIFY(!m_frame->close());
    const session::Session remembered = session::Remembered();
    QCOMPARE(remembered.documents.size(), 1);
    QCOMPARE(remembered.documents[0].path, a);
    active()->editor().setModified(false);
}

// Tabs in place of windows: the Window menu's arranging items are greyed meanwhile; the choice
// holds at the next start; and back.
void TestSession::windowsAsTabsAndBack()
{
    m_frame->show();
    newWindow();
    QMenu *menu = nullptr;
    const auto windowMenu = [this, &menu] {
        QAction *cascade = DocumentItem(*m_frame, "mnuWCascade_0");
        menu = qobject_cast<QMenu *>(cascade->parent());
        Q_EMIT menu->aboutToShow();
        return cascade;
    };
    QVERIFY(windowMenu()->isEnabled());
    QAction *tabs = DocumentItem(*m_frame, "mnuWindowsAsTabs");
    QVERIFY(!tabs->isChecked());
    tabs->trigger();
    QCOMPARE(m_frame->mdiArea()->viewMode(), QMdiArea::TabbedView);
    QCOMPARE(m_frame->mdiArea()->findChildren<QTabBar *>().value(0)->count(), 2);
    QVERIFY(!windowMenu()->isEnabled());
    QVERIFY(!DocumentItem(*m_frame, "mnuWCascade_1")->isEnabled());
    QVERIFY(DocumentItem(*m_frame, "mnuWindowsAsTabs")->isChecked());
    QVERIFY(startAgain());
    QCOMPARE(m_frame->mdiArea()->viewMode(), QMdiArea::TabbedView);
    DocumentItem(*m_frame, "mnuWindowsAsTabs")->trigger();
    QCOMPARE(m_frame->mdiArea()->viewMode(), QMdiArea::SubWindowView);
    QVERIFY(windowMenu()->isEnabled());
}

// A file bookmark keeps a file and the caret's line, across starts; opened from its list it
// brings the file back with the caret there; renamed and removed in the list.
void TestSession::fileBookmarksOpenTheirLine()
{
    m_frame->show();
    // An untitled document has no file to keep.
    m_talk->answer(QMessageBox::Ok);
    trigger("mnuWCascade_7");
    QCOMPARE(m_talk->messages.size(), 1);
    QVERIFY(bookmarks::Read(bookmarks::Kind::File).isEmpty());
    const QString b = writeFile(QStringLiteral("b.htm"), 60);
    Document *document = OpenDocumentFile(*m_frame, b);
    QVERIFY(document);
    document->editor().setCaret(document->editor().positionOf(30, 2));
    trigger("mnuWCascade_7");
    const QList<bookmarks::Bookmark> kept = bookmarks::Read(bookmarks::Kind::File);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept[0].name, QStringLiteral("b.htm:30"));
    QCOMPARE(kept[0].target, b);
    QCOMPARE(kept[0].line, 30);
    settings::WriteFlag(settings::ReopenDocuments, false);
    QVERIFY(startAgain());
    QVERIFY(!documentAt(b));
    trigger("mnuWCascade_8");
    QWidget *list = singlewindow::find(QStringLiteral("frmFileBookmarks"));
    QVERIFY(list);
    auto *entries = list->findChild<QListWidget *>(QStringLiteral("lstBookmarks"));
    QCOMPARE(entries->count(), 1);
    QVERIFY(entries->item(0)->text().startsWith(QLatin1String("b.htm:30")));
    list->findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
    QVERIFY(documentAt(b));
    Editor &editor = documentAt(b)->editor();
    QCOMPARE(editor.lineAndColumn(editor.caretPosition()), std::make_pair(30, 1));
    m_talk->type(QStringLiteral("The lakes"));
    list->findChild<QPushButton *>(QStringLiteral("cmdRename"))->click();
    QVERIFY(entries->item(0)->text().startsWith(QLatin1String("The lakes")));
    QCOMPARE(bookmarks::Read(bookmarks::Kind::File).value(0).name, QStringLiteral("The lakes"));
    list->findChild<QPushButton *>(QStringLiteral("cmdRemove"))->click();
    QCOMPARE(entries->count(), 0);
    QVERIFY(bookmarks::Read(bookmarks::Kind::File).isEmpty());
    QVERIFY(!list->findChild<QPushButton *>(QStringLiteral("cmdOpen"))->isEnabled());
    list->close();
}

// An address bookmark is asked for (the document's own address to start with) and opens in
// the viewer.
void TestSession::addressBookmarksOpenInTheViewer()
{
    m_frame->show();
    const QString a = writeFile(QStringLiteral("a.htm"), 3);
    QVERIFY(OpenDocumentFile(*m_frame, a));
    m_talk->type(QStringLiteral(" https://example.org/trips/ "));
    trigger("mnuWCascade_4");
    QCOMPARE(m_talk->textRequests.size(), 1);
    QCOMPARE(m_talk->textRequests[0].text, QUrl::fromLocalFile(a).toString());
    m_talk->type(QString()); // cancelled: nothing kept
    trigger("mnuWCascade_4");
    QCOMPARE(bookmarks::Read(bookmarks::Kind::Address).size(), 1);
    QStringList started;
    launcher::useStarter([&started](const QString &program, const QStringList &arguments) {
        started << program << arguments;
        return launcher::Started{true, {}};
    });
    WriteSetting(settings::Viewer, QStringLiteral("/usr/bin/browser"));
    trigger("mnuWCascade_5");
    QWidget *list = singlewindow::find(QStringLiteral("frmUrlBookmarks"));
    QVERIFY(list);
    list->findChild<QPushButton *>(QStringLiteral("cmdOpen"))->click();
    launcher::useStarter({});
    QCOMPARE(started, (QStringList{QStringLiteral("/usr/bin/browser"),
                                   QStringLiteral("https://example.org/trips/")}));
    list->close();
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
