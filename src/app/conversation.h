#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// A message box: its text, title, icon and buttons.
struct MessageRequest {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

enum class FileDialogMode {
    Open, // an existing file
    Save, // any name; the name typed is used unchanged, no extension is added
};

// A file dialog. The filter is the menus' "description|patterns|description|patterns" text.
struct FileRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString filter;
    QString title;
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
};

// The conversation in use: Qt's dialogs unless another one was installed.
Conversation &UserConversation();
// Installs a conversation (not owned); null goes back to Qt's dialogs.
void InstallConversation(Conversation *conversation);

// Qt name filters for a "description|patterns|..." filter text. Each pattern matches without
// regard to case and "*.*" matches every file, also one without a dot, as file dialogs on the
// desktop the filters were written for did; the descriptions stay as written.
QStringList NameFilters(const QString &filter);
