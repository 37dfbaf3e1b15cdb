/*
 * Turns the open documents and the frame's geometry into settings text and back. Of takes a
 * snapshot of a frame, Remember writes it under numbered keys, Remembered reads those keys into
 * the same structure, and PlaceFrame and Reopen apply it to a frame. Writer and reader agree
 * through the small helpers at the top, so a key, state word or number format changed on one side
 * has to change on the other.
 */
#include "app/session.h"

#include "app/captions.h"
#include "app/conversation.h"
#include "app/documentframe.h"
#include "app/documentwindow.h"
#include "app/fileops.h"
#include "document/document.h"
#include "editor/editor.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace session {
namespace {

constexpr const char *kSection = "Session";

// Entries count from 1: the path of the first document is kept under "Document1.Path".
QString KeyOf(int n, const char *what)
{
    return QStringLiteral("Document%1.%2").arg(n).arg(QLatin1String(what));
}

// These words are stored and compared by StateNamed, so they must stay untranslated.
QString StateName(OpenDocument::State state)
{
    switch (state) {
    case OpenDocument::State::Maximized:
        return QStringLiteral("Maximized");
    case OpenDocument::State::Minimized:
        return QStringLiteral("Minimized");
    case OpenDocument::State::Normal:
        break;
    }
    return QStringLiteral("Normal");
}

// The inverse of StateName. An empty or unknown word counts as Normal, so a spoilt entry still
// opens its document.
OpenDocument::State StateNamed(const QString &name)
{
    if (name == QLatin1String("Maximized"))
        return OpenDocument::State::Maximized;
    if (name == QLatin1String("Minimized"))
        return OpenDocument::State::Minimized;
    return OpenDocument::State::Normal;
}

// Reads the "x,y,width,height" text that Remember writes. "10,20,300,200" gives a 300 by 200
// rectangle at (10,20); "10,20,0,200", a wrong number of parts or a part that is no integer gives
// a null rectangle, which Reopen takes as no place to set.
QRect RectOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QRect();
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return QRect();
    }
    const QRect rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    return rect.width() > 0 && rect.height() > 0 ? rect : QRect();
}

QMdiSubWindow *SubWindowOf(const DocumentFrame &frame, const QWidget *window)
{
    for (QMdiSubWindow *sub : frame.mdiArea()->subWindowList()) {
        if (sub->widget() == window)
            return sub;
    }
    return nullptr;
}

} // namespace

Session Of(const DocumentFrame &frame)
{
    Session session;
    session.frame = frame.windowOf(nullptr)->saveGeometry();
    const QMdiSubWindow *current = frame.mdiArea()->currentSubWindow();
    for (QMdiSubWindow *sub : frame.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        // The cast gives null for a sub-window that holds something other than a document window.
        // A document without a path has no file to open again, so it is passed over too.
        const auto *window = qobject_cast<DocumentWindow *>(sub->widget());
        if (!window || window->document().path().isEmpty())
            continue;
        const Editor &editor = window->editor();
        OpenDocument open;
        open.path = window->document().path();
        open.caret = editor.caretPosition();
        open.topLine = editor.topLine();
        open.zoom = editor.zoom();
        open.wrapping = editor.wrapping();
        open.state = sub->isMinimized()   ? OpenDocument::State::Minimized
                     : sub->isMaximized() ? OpenDocument::State::Maximized
                                          : OpenDocument::State::Normal;
        open.place = sub->isMinimized() || sub->isMaximized() ? sub->normalGeometry()
                                                              : sub->geometry();
        // If the current sub-window was passed over above, no entry is marked active, and Reopen
        // then activates none at its end.
        open.active = sub == current;
        session.documents << open;
    }
    return session;
}

void Remember(const Session &session)
{
    // Run when the outermost batch ends, perhaps after session is gone: a copy of its own.
    EditSettings([session](SettingsEdit &edit) {
        // The geometry is binary; Base64 makes it plain ASCII, which the Latin-1 conversions here
        // and in Remembered carry unchanged.
        edit.write(settings::FrameGeometry, QString::fromLatin1(session.frame.toBase64()));
        // The old count has to be read before the next write replaces it: the clearing loop at the
        // end needs it to know how far the old entries reach.
        const int before = edit.read(QLatin1String(kSection), QStringLiteral("Documents"),
                                     QStringLiteral("0"))
                               .toInt();
        edit.write(QLatin1String(kSection), QStringLiteral("Documents"),
                   QString::number(session.documents.size()));
        int n = 0;
        for (const OpenDocument &open : session.documents) {
            ++n;
            const QRect &r = open.place;
            const QString section = QLatin1String(kSection);
            edit.write(section, KeyOf(n, "Path"), QDir::toNativeSeparators(open.path));
            edit.write(section, KeyOf(n, "Caret"), QString::number(open.caret));
            edit.write(section, KeyOf(n, "Top Line"), QString::number(open.topLine));
            edit.write(section, KeyOf(n, "Zoom"), QString::number(open.zoom));
            edit.write(section, KeyOf(n, "Word Wrap"),
                       open.wrapping ? QStringLiteral("ON") : QStringLiteral("OFF"));
            edit.write(
                section, KeyOf(n, "Place"),
                QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
            edit.write(section, KeyOf(n, "State"), StateName(open.state));
            edit.write(section, KeyOf(n, "Active"),
                       open.active ? QStringLiteral("ON") : QStringLiteral("OFF"));
        }
        // What an earlier, longer session left.
        for (int gone = n + 1; gone <= before; ++gone) {
            for (const char *what :
                 {"Path", "Caret", "Top Line", "Zoom", "Word Wrap", "Place", "State", "Active"})
                edit.write(QLatin1String(kSection), KeyOf(gone, what), QString());
        }
    });
}

Session Remembered()
{
    Session session;
    session.frame = QByteArray::fromBase64(
        ReadSetting(settings::FrameGeometry, Reading::Peek).toLatin1());
    // The frame's geometry is already read at this point, so with the switch off the frame still
    // gets its place back and just the document list stays empty.
    if (!settings::ReadFlag(settings::ReopenDocuments, Reading::Peek))
        return session;
    const QString section = QLatin1String(kSection);
    // Text that is no number reads as 0, -3 becomes 0 and 5000 becomes 1000, so a spoilt count
    // cannot make the loop run on.
    const int count = std::clamp(
        ReadSetting(section, QStringLiteral("Documents"), QStringLiteral("0")).toInt(), 0, 1000);
    for (int n = 1; n <= count; ++n) {
        OpenDocument open;
        open.path = QDir::fromNativeSeparators(ReadSetting(section, KeyOf(n, "Path"), QString()));
        // A blank path marks a cleared or incomplete entry; the ones after it are still read.
        if (open.path.isEmpty())
            continue;
        // A negative caret is raised to 0 here; the upper bound has to wait for Reopen, where the
        // text's length is known.
        open.caret = std::max(0,
                              ReadSetting(section, KeyOf(n, "Caret"), QStringLiteral("0")).toInt());
        open.topLine = std::max(
            0, ReadSetting(section, KeyOf(n, "Top Line"), QStringLiteral("0")).toInt());
        open.zoom = ReadSetting(section, KeyOf(n, "Zoom"), QStringLiteral("0")).toInt();
        open.wrapping = ReadSetting(section, KeyOf(n, "Word Wrap"), QStringLiteral("OFF"))
                        == QLatin1String("ON");
        open.place = RectOf(ReadSetting(section, KeyOf(n, "Place"), QString()));
        open.state = StateNamed(ReadSetting(section, KeyOf(n, "State"), QString()));
        open.active = ReadSetting(section, KeyOf(n, "Active"), QStringLiteral("OFF"))
                      == QLatin1String("ON");
        session.documents << open;
    }
    return session;
}

// False also when Qt cannot use the stored bytes, so the caller can choose a place of its own in
// both cases.
bool PlaceFrame(DocumentFrame &frame, const Session &session)
{
    return !session.frame.isEmpty() && frame.windowOf(nullptr)->restoreGeometry(session.frame);
}

void Reopen(DocumentFrame &frame, const Session &session)
{
    if (session.documents.isEmpty())
        return;
    SettingsBatch command;
    QStringList gone;
    Document *active = nullptr;
    for (const OpenDocument &open : session.documents) {
        // A folder that now has the document's name fails this test as well, and is reported with
        // the missing files.
        if (!QFileInfo(open.path).isFile()) {
            gone << QDir::toNativeSeparators(open.path);
            continue;
        }
        Document *document = OpenDocumentFile(frame, open.path);
        // A file that is there but did not open is skipped without joining the list of missing
        // ones.
        if (!document)
            continue;
        Editor &editor = document->editor();
        editor.setZoom(open.zoom);
        editor.setWrapping(open.wrapping);
        // The file may have become shorter: a caret remembered at 500 lands at 120 in a text of
        // 120 characters. The top line is set after zoom, wrapping and caret, so that none of them
        // has the last word on scrolling.
        editor.setCaret(std::min(open.caret, editor.length()));
        editor.setTopLine(open.topLine);
        if (QMdiSubWindow *sub = SubWindowOf(frame, frame.windowOf(document))) {
            // The place is set before the state, while the window is still normal, so that it is
            // the place to return to when the window is restored.
            if (open.place.isValid())
                sub->setGeometry(open.place);
            if (open.state == OpenDocument::State::Maximized)
                sub->showMaximized();
            else if (open.state == OpenDocument::State::Minimized)
                sub->showMinimized();
        }
        if (open.active)
            active = document;
    }
    // Done after the loop, because documents opened later would otherwise come to the front of the
    // active one.
    if (active)
        frame.activateDocument(*active);
    if (!gone.isEmpty()) {
        Tell(frame.windowOf(nullptr),
             QCoreApplication::translate("Session",
                                         "These documents open when quelm ended are no longer "
                                         "there, and were left out:\n%1")
                 .arg(gone.join(QLatin1Char('\n'))),
             QMessageBox::Information);
    }
}

} // namespace session
