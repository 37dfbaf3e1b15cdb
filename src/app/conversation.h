#pragma once

#include "app/captions.h"

#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

// A message box: its text, title, icon and buttons.
struct MessageRequest {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // Captions for buttons that do something other than their standard name says.
    QList<std::pair<QMessageBox::StandardButton, QString>> captions = {};
    // The button Enter presses; NoButton leaves the choice to the box.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

enum class FileDialogMode {
    Open,   // an existing file
    Save,   // any name; the name typed is used unchanged, no extension is added
    Folder, // an existing folder
};

// A file dialog. The filter is the menus' "description|patterns|description|patterns" text.
struct FileRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString filter;
    QString title;
    QString start; // the folder to show, or a file to preselect in it; empty: the usual place
};

// The about box: the program's name, a notice line and its icon.
struct AboutRequest {
    QString title;
    QString text;
    QString iconPath;
};

// A line of text asked for: the window's title, what it asks, and the text it starts with.
struct TextRequest {
    QString title;
    QString label;
    QString text;
};

// Everything the program asks of the user goes through one conversation: message boxes and
// the common dialogs. The program shows Qt's dialogs; tests install one that answers from a
// script, so that every path, cancelling included, runs without a modal dialog.
class Conversation
{
public:
    virtual ~Conversation() = default;

    // The button the user pressed; Cancel (or Escape's button) when the box was closed.
    virtual QMessageBox::StandardButton message(QWidget *parent, const MessageRequest &request) = 0;
    // The chosen file's path, or an empty text when the user cancelled.
    virtual QString fileName(QWidget *parent, const FileRequest &request) = 0;
    // The print dialog for printer: false when cancelled. With a selection the dialog offers
    // the selection range, already chosen; it never offers page ranges or printing to a file.
    virtual bool printSetup(QWidget *parent, QPrinter &printer, bool hasSelection) = 0;
    // The print preview of what paint draws on a printer; returns when it closes.
    virtual void printPreview(QWidget *parent, QPrinter &printer,
                              const std::function<void(QPrinter *)> &paint)
        = 0;
    virtual void about(QWidget *parent, const AboutRequest &request) = 0;
    // The font dialog, listing the screen fonts and starting at font: true and the font chosen
    // in font, or false and font as it was when the user cancelled.
    virtual bool chooseFont(QWidget *parent, QFont &font) = 0;
    // What the user typed, or a null text when they cancelled.
    virtual QString text(QWidget *parent, const TextRequest &request) = 0;
};

// The conversation in use: Qt's dialogs unless another one was installed.
Conversation &UserConversation();
// Installs a conversation (not owned); null goes back to Qt's dialogs.
void InstallConversation(Conversation *conversation);

// A message box with the program's title and an OK button.
void Tell(QWidget *parent, const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon);

// Qt name filters for a "description|patterns|..." filter text. Each pattern matches without
// regard to case and "*.*" matches every file, also one without a dot, as file dialogs on the
// desktop the filters were written for did; the descriptions stay as written.
QStringList NameFilters(const QString &filter);
