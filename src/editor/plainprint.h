#pragma once

class QFont;
class QPrinter;
class QString;

// Prints text in font, wrapped to the page, on as many pages as it needs.
void PrintPlainText(QPrinter *printer, const QFont &font, const QString &text);
