/*
 * Ties the search commands to what carries them out. ProvideSearch registers makers for the find
 * window and for Find in Files, and plain handlers for Find Next and Find Previous. Those handlers
 * prefer the find window if it is open and fall back on the stored history and choices, so
 * repeating a search works with the window closed. Both ways of opening the find window share one
 * name, under which FindAgain also looks it up; the names must stay equal.
 */
#include "search/search.h"

#include "app/commands.h"
#include "app/conversation.h"
#include "app/documentframe.h"
#include "document/document.h"
#include "platform/singlewindow.h"
#include "search/finddialog.h"
#include "search/findinfilesdialog.h"
#include "search/findtext.h"
#include "settings/catalogue.h"
#include "settings/settings.h"
#include "settings/typed.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The dialog gets a function rather than an editor, so it follows the active document as it
// changes. The function holds a reference to the document windows, which therefore must outlive
// the dialog.
QWidget *MakeFindDialog(const CommandContext &context)
{
    DocumentWindows &windows = context.frame;
    return new FindDialog(
        [&windows]() -> Editor * {
            Document *document = windows.activeDocument();
            return document ? &document->editor() : nullptr;
        },
        windows.windowOf(nullptr));
}

// What Find starts with from the keys: the selection when it lies on one line, else the word
// the caret is in or at (letters, digits, "_" and "-"), else nothing.
QString SoughtAt(const Editor &editor)
{
    const QString selected = editor.selectedText();
    if (!selected.isEmpty())
        return selected.contains(QLatin1Char('\n')) ? QString() : selected;
    // Bounds the text fetched around the caret to 256 characters each way, however long the
    // document; a longer word is cut at that reach.
    constexpr int kReach = 256;
    const int caret = editor.selectionStart();
    const int from = std::max(0, caret - kReach);
    const QString around = editor.textAt(from, caret - from + kReach);
    const auto inWord = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-');
    };
    // The caret's index within the fetched stretch: for caret 300, from is 44 and the index 256;
    // for caret 10, from is 0 and it stays 10.
    qsizetype start = caret - from;
    qsizetype end = start;
    // Grows both ways from the caret. In "int foo_bar;" with the caret at 6, start falls to 4 and
    // end rises to 11, giving "foo_bar". With no word on either side both stay put and the result
    // is empty.
    while (start > 0 && inWord(around.at(start - 1)))
        --start;
    while (end < around.size() && inWord(around.at(end)))
        ++end;
    return around.mid(start, end - start);
}

// Find Next and Find Previous from the keys: as the open Find window would, else with the
// text last searched for and the choices last made; with nothing searched for yet, the Find
// window opens.
void FindAgain(const CommandContext &context, bool reverse, const WindowProviders &providers)
{
    // When the open window reports false, the search goes on below from the settings.
    if (auto *open = qobject_cast<FindDialog *>(singlewindow::find(QStringLiteral("frmFind")))) {
        if (open->findAgain(reverse))
            return;
    }
    const QString what = ReadSetting(settings::FindHistory[0]);
    if (what.isEmpty()) {
        providers.open(Command::FindSelection, context);
        return;
    }
    FindChoices choices;
    choices.matchCase = settings::ReadFlag(settings::FindMatchCase);
    choices.wholeWords = settings::ReadFlag(settings::FindWholeWords);
    choices.pattern = settings::ReadFlag(settings::FindPattern);
    // Anything stored other than "Up", in whatever case, means down.
    choices.up
        = ReadSetting(settings::FindDirection).compare(QLatin1String("Up"), Qt::CaseInsensitive)
          == 0;
    // Previous means against the stored direction, so with "Up" stored it searches down.
    if (reverse)
        choices.up = !choices.up;
    choices.wrap = settings::ReadFlag(settings::FindWrap);
    const Finder finder(what, choices);
    QWidget *parent = context.frame.windowOf(context.document);
    // Checked first because FindNext also returns false for a pattern that does not compile, and
    // the user would be told that nothing was found.
    if (!finder.error().isEmpty()) {
        Tell(parent, finder.error());
        return;
    }
    if (!FindNext(context.document->editor(), finder))
        Tell(parent, NotFoundMessage(what));
}

} // namespace

// The handlers for Find Next and Find Previous keep a reference to providers, so it has to live as
// long as they can be called.
void ProvideSearch(WindowProviders &providers)
{
    providers.provide(Command::FindReplace, QStringLiteral("frmFind"), MakeFindDialog);
    providers.provide(Command::FindSelection, QStringLiteral("frmFind"), MakeFindDialog,
                      [](QWidget *window, const CommandContext &context) {
                          const Document *document = context.frame.activeDocument();
                          auto *find = qobject_cast<FindDialog *>(window);
                          if (find && document) {
                              const QString sought = SoughtAt(document->editor());
                              // With nothing sought at the caret, seek is not called and the
                              // window is left as it is.
                              if (!sought.isEmpty())
                                  find->seek(sought);
                          }
                      });
    providers.provideHandler(Command::FindNext, [&providers](const CommandContext &context) {
        FindAgain(context, false, providers);
    });
    providers.provideHandler(Command::FindPrevious, [&providers](const CommandContext &context) {
        FindAgain(context, true, providers);
    });
    providers.provide(Command::FindInFiles, QStringLiteral("frmFindInFiles"),
                      [](const CommandContext &context) -> QWidget * {
                          DocumentWindows &windows = context.frame;
                          // The active document's folder, else the home folder.
                          const Document *document = windows.activeDocument();
                          // A document never saved has an empty path, and so no folder to offer.
                          const QString folder = document && !document->path().isEmpty()
                                                     ? QFileInfo(document->path()).absolutePath()
                                                     : QDir::homePath();
                          return new FindInFilesDialog(windows, folder, windows.windowOf(nullptr));
                      });
}
