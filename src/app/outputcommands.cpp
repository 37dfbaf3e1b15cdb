/*
 * Prints a document, previews its pages, or hands its file to an external program. Both printing
 * functions let the document's editor draw onto a QPrinter that lives only as long as the call.
 * The viewer gets a path instead, so the text goes to the file before the program starts.
 */
#include "app/outputcommands.h"

#include "app/conversation.h"
#include "app/documentwindows.h"
#include "app/fileops.h"
#include "document/document.h"
#include "editor/editor.h"
#include "platform/launcher.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {

// The free functions here have no QObject class to translate for, so a fixed context name stands
// in; translations are looked up under it.
QString tr(const char *text)
{
    return QCoreApplication::translate("OutputCommands", text);
}

} // namespace

void PrintDocument(DocumentWindows &windows, Document &document)
{
    Editor &editor = document.editor();
    const bool hasSelection = editor.selectionLength() > 0;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.caption());
    printer.setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);
    if (!UserConversation().printSetup(windows.windowOf(&document), printer, hasSelection))
        return;
    // The dialog may have changed the range, so it is read back from the printer. A Selection
    // range without selected text still prints everything.
    const bool selectionOnly = hasSelection && printer.printRange() == QPrinter::Selection;
    editor.print(&printer, selectionOnly);
}

void PrintPreview(DocumentWindows &windows, Document &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.caption());
    const Editor &editor = document.editor();
    // The lambda refers to the editor by reference, so the document must stay open for as long as
    // the preview can ask for pages.
    UserConversation().printPreview(windows.windowOf(&document), printer,
                                    [&editor](QPrinter *target) { editor.print(target, false); });
}

void RunViewer(DocumentWindows &windows, Document &document)
{
    QWidget *window = windows.windowOf(&document);
    // A setting of blanks alone counts as no viewer.
    const QString viewer = ReadSetting(settings::Viewer).trimmed();
    if (viewer.isEmpty()) {
        Tell(window, tr("Please Define the Viewer in the Option Menu"), QMessageBox::NoIcon);
        return;
    }
    if (MustSaveAs(document)) {
        // A new document (or one read from rich-text source) is only saved: the viewer starts
        // on the next command.
        SaveDocumentAs(windows, document);
        return;
    }
    WriteDocumentFile(windows, document, document.path());
    // The file as the document knows it, whole, as the viewer's one argument.
    const launcher::Started started = launcher::startDetached(viewer, {document.path()});
    if (!started.ok) {
        Tell(window, tr("Can't start the viewer %1\n%2").arg(viewer, started.error),
             QMessageBox::Warning);
    }
    QCoreApplication::processEvents();
}
