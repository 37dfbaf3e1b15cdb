// A quelm session for the recovery tests, started by them as a program of its own: the main
// frame with recovery copies in $XDG_STATE_HOME as the editor keeps them, driven from here.
//
//   recoverysession type FILE      opens FILE and types into it and into a new untitled
//                                  document, waits for their copies, prints each document's
//                                  text, then "ready", and runs on until it is killed
//   recoverysession answer BUTTON  offers what a session that is gone left and presses BUTTON
//                                  (cmdRecover, cmdDiscard or cmdLater), then prints each
//                                  document and ends; a message it shows is printed as "told"
//                                  and its text, and answered OK
//   recoverysession hangup FILE    opens FILE, types into it, prints "typed" and runs on; on
//                                  SIGHUP or SIGTERM, when the closing question comes, prints
//                                  "asked" and whether a copy with the document's text is on
//                                  disk ("copy-ok" or "copy-missing"), answers Cancel
//   recoverysession quick FILE     opens FILE, types into it, prints "typed" and runs on (the
//                                  tests take its display away)
//   recoverysession churn FILE     opens FILE and changes it in steps until it is killed: step
//                                  n types an "x" at the start, and puts CompactionBlock(n)
//                                  at the end when n is odd, takes it away again when even;
//                                  after every third step, once written, prints "written n"
//                                  (so its recovery file starts again from a copy often)
//
// A document is printed as one line: "doc", its path, its caption, 1 if changed, its text
// (each percent-encoded).
#include "recoverysession.h"
#include "app/application.h"
#include "app/conversation.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "app/mainframe.h"
#include "app/recoverdialog.h"
#include "document/document.h"
#include "document/recovery.h"
#include "editor/editor.h"
#include "everywindow.h"
#include "platform/statefolder.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace {

// Types text as keys, letters outside ASCII too.
void Type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void PrintDocuments(const MainFrame &frame)
{
    for (Document *document : frame.all()) {
        std::printf("doc %s %s %d %s\n", QUrl::toPercentEncoding(document->path()).constData(),
                    QUrl::toPercentEncoding(document->caption()).constData(),
                    int(document->isModified()),
                    QUrl::toPercentEncoding(document->editor().text()).constData());
    }
    std::fflush(stdout);
}

// Whether the folder holds a copy of document's text as it is now.
bool HasCopyOf(const QString &folder, const Document &document)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.recovery")}, QDir::Files);
    for (const QString &file : files) {
        const RecoveryCopy copy = ReadRecoveryCopy(QDir(folder).filePath(file));
        QByteArray text;
        QString problem;
        if (copy.problem.isEmpty() && copy.path == document.path()
            && ReadRecoveredText(copy, &text, &problem)
            && QString::fromUtf8(text) == document.editor().text())
            return true;
    }
    return false;
}

// Answers Cancel to every question, telling first whether the copy was already there.
class TellingConversation : public Conversation
{
public:
    TellingConversation(QString folder, const Document &document)
        : m_folder(std::move(folder))
        , m_document(document)
    { }
    QMessageBox::StandardButton message(QWidget *, const MessageRequest &) override
    {
        std::printf("asked %s\n", HasCopyOf(m_folder, m_document) ? "copy-ok" : "copy-missing");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, [] { std::exit(0); });
        return QMessageBox::Cancel;
    }
    QString fileName(QWidget *, const FileRequest &) override { return {}; }
    bool printSetup(QWidget *, QPrinter &, bool) override { return false; }
    void printPreview(QWidget *, QPrinter &, const std::function<void(QPrinter *)> &) override { }
    void about(QWidget *, const AboutRequest &) override { }
    bool chooseFont(QWidget *, QFont &) override { return false; }
    QString text(QWidget *, const TextRequest &) override { return {}; }

private:
    QString m_folder;
    const Document &m_document;
};

// Prints each message ("told" and its text on one line) and answers OK.
class PrintingConversation : public Conversation
{
public:
    QMessageBox::StandardButton message(QWidget *, const MessageRequest &request) override
    {
        std::printf("told %s\n",
                    qPrintable(QString(request.text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
        return QMessageBox::Ok;
    }
    QString fileName(QWidget *, const FileRequest &) override { return {}; }
    bool printSetup(QWidget *, QPrinter &, bool) override { return false; }
    void printPreview(QWidget *, QPrinter &, const std::function<void(QPrinter *)> &) override { }
    void about(QWidget *, const AboutRequest &) override { }
    bool chooseFont(QWidget *, QFont &) override { return false; }
    QString text(QWidget *, const TextRequest &) override { return {}; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    WindowProviders windows;
    ProvideEveryWindow(windows);
    RecoveryKeeper keeper(QDir(StateFolder()).filePath(QStringLiteral("recovery")));
    MainFrame frame(windows);
    frame.setRecovery(&keeper);
    frame.show();
    QCoreApplication::processEvents();

    if (args[1] == QLatin1String("hangup") || args[1] == QLatin1String("quick")) {
        Document *opened = OpenDocumentFile(frame, args[2]);
        if (!opened)
            return 3;
        CloseOnTermination(frame);
        TellingConversation telling(keeper.folder(), *opened);
        InstallConversation(&telling);
        // Typed just now: the copy that typing schedules is not due for a while yet.
        Type(opened->editor().widget(), QStringLiteral("Typed <B>\u00e9t\u00e9</B> "));
        QCoreApplication::processEvents();
        std::printf("typed %s\n", QUrl::toPercentEncoding(opened->editor().text()).constData());
        std::fflush(stdout);
        return app.exec();
    }

    if (args[1] == QLatin1String("type")) {
        Document *opened = OpenDocumentFile(frame, args[2]);
        if (!opened)
            return 3;
        Type(opened->editor().widget(), QStringLiteral("Typed <B>\u00e9t\u00e9</B> "));
        Document &untitled = frame.NewDocument();
        QTest::keyClicks(untitled.editor().widget(), QStringLiteral("Never saved"));
        QTest::keyClick(untitled.editor().widget(), Qt::Key_Return);
        QTest::keyClicks(untitled.editor().widget(), QStringLiteral("second line"));
        if (!keeper.waitUntilWritten(20000))
            return 4;
        PrintDocuments(frame);
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }

    if (args[1] == QLatin1String("churn")) {
        Document *opened = OpenDocumentFile(frame, args[2]);
        if (!opened)
            return 3;
        Editor &editor = opened->editor();
        for (int step = 1;; ++step) {
            editor.setCaret(0);
            QTest::keyClick(editor.widget(), Qt::Key_X);
            const QString block = CompactionBlock(step % 2 ? step : step - 1);
            if (step % 2) {
                editor.setCaret(editor.length());
                editor.replaceSelection(block);
            } else {
                editor.select(editor.length() - int(block.size()), int(block.size()));
                editor.replaceSelection(QString());
            }
            QCoreApplication::processEvents();
            if (step % 3 == 0) {
                if (!keeper.waitUntilWritten(20000))
                    return 4;
                std::printf("written %d\n", step);
                std::fflush(stdout);
            }
        }
    }

    if (args[1] == QLatin1String("answer")) {
        PrintingConversation printing;
        InstallConversation(&printing);
        RecoverDialog *offer = OfferRecovery(frame, keeper, &frame);
        std::printf("offered %d\n", offer ? 1 : 0);
        if (offer) {
            auto *button = offer->findChild<QPushButton *>(args[2]);
            if (!button)
                return 5;
            button->click();
        }
        if (!keeper.waitUntilWritten(20000))
            return 4;
        PrintDocuments(frame);
        return 0;
    }
    return 2;
}
