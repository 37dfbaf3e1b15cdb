/*
 * Asks for a line, or a line and column, until the input can be read or the user cancels, then
 * moves the caret and gives the editor the focus.
 */
#include "app/gotoline.h"

#include "app/captions.h"
#include "app/conversation.h"
#include "app/documentwindows.h"
#include "document/document.h"
#include "editor/editor.h"

#include <QCoreApplication>
#include <QRegularExpression>

void GoToLine(DocumentWindows &windows, Document &document)
{
    Editor &editor = document.editor();
    QWidget *parent = windows.windowOf(&document);
    const int lines = editor.lineCount();
    // Starts as the caret's line; after a mistake it holds what was typed, so the user can correct
    // it.
    QString typed = QString::number(editor.lineAndColumn(editor.caretPosition()).first);
    for (;;) {
        typed = UserConversation().text(
            parent,
            {QString::fromLatin1(kMessageTitle),
             QCoreApplication::translate("GoToLine", "Line (1 to %1), or line:column:").arg(lines),
             typed});
        // Null means cancelled; an empty but confirmed input fails the match below and gets the
        // message.
        if (typed.isNull())
            return;
        // Nine digits at most, so toInt cannot overflow: 999999999 still fits an int.
        static const QRegularExpression place(
            QStringLiteral("^\\s*(\\d{1,9})\\s*(?:[:,]\\s*(\\d{1,9})\\s*)?$"));
        const QRegularExpressionMatch found = place.match(typed);
        if (found.hasMatch()) {
            const int line = found.captured(1).toInt();
            const int column = found.captured(2).isEmpty() ? 1 : found.captured(2).toInt();
            // Zero is raised to 1 here; values too large are left to positionOf.
            editor.setCaret(editor.positionOf(std::max(line, 1), std::max(column, 1)));
            editor.focus();
            return;
        }
        Tell(parent, QCoreApplication::translate(
                         "GoToLine", "“%1” is not a line: type a line number from 1 to %2, or a "
                                     "line and a column as 12:5.")
                         .arg(typed, QString::number(lines)));
    }
}
