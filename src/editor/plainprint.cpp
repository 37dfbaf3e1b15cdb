/*
 * Prints plain text through a temporary QTextDocument, which lays out the pages itself.
 */
#include "editor/plainprint.h"

#include <QPrinter>
#include <QTextDocument>

void PrintPlainText(QPrinter *printer, const QFont &font, const QString &text)
{
    QTextDocument pages;
    pages.setDefaultFont(font);
    pages.setPlainText(text);
    pages.print(printer);
}
