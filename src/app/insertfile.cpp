/*
 * Asks for a file, reads it whole and only then touches the document, so a cancelled dialog or a
 * failed read leaves text, selection and modified state as they were. Dialog and error message
 * both belong to the document's window.
 */
#include "app/insertfile.h"

#include "app/conversation.h"
#include "app/documentwindows.h"
#include "app/fileops.h"
#include "document/document.h"
#include "document/documentfile.h"
#include "editor/editor.h"
#include "platform/waitcursor.h"
#include "tags/insertion.h"

#include <QCoreApplication>

const char *const kInsertFileFilter
    = "Text Files (*.txt)|*.txt|Html Files (*.htm)|*.htm|Html 3.0 (*.ht3)|*.ht3|"
      "All Files (*.*)|*.*||";

void InsertFile(DocumentWindows &windows, Document &document)
{
    QWidget *window = windows.windowOf(&document);
    const QString path = UserConversation().fileName(
        window, {FileDialogMode::Open, QString::fromLatin1(kInsertFileFilter),
                 FileOpsText("Insert File"), FolderOfActiveFile(windows)});
    if (path.isEmpty())
        return;
    // Declared outside the block so that the result outlives the wait cursor, which is gone before
    // an error message appears.
    ReadResult read;
    {
        WaitCursor wait;
        read = ReadDocumentFile(path);
    }
    if (!read.ok) {
        Tell(window, CantOpenMessage(path, read.error), QMessageBox::NoIcon);
        return;
    }
    WaitCursor wait;
    // The whole file, the line break that ends its last line included.
    if (read.format.finalLineBreak)
        read.text += QLatin1Char('\n');
    ReplaceSelection(document.editor(), read.text);
    // Set whatever was read, so even an empty file marks the document as changed.
    document.setModified(true);
}
