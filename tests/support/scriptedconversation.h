#pragma once

#include "app/conversation.h"

#include <QList>
#include <QQueue>

// A conversation that answers from a script instead of showing dialogs, and keeps what it
// was asked. It installs itself while it lives. A message box with no scripted answer gets OK
// when it has that button and Cancel otherwise; a file dialog with none is cancelled. Either
// is counted as unanswered, so a test sees a question it did not expect.
class ScriptedConversation final : public Conversation
{
public:
    ScriptedConversation();
    ~ScriptedConversation() override;

    // The next message box gets this button.
    void answer(QMessageBox::StandardButton button) { m_buttons.enqueue(button); }
    // The next file dialog returns this path; an empty path cancels it.
    void chooseFile(const QString &path) { m_files.enqueue(path); }

    QMessageBox::StandardButton message(QWidget *parent, const MessageRequest &request) override;
    QString fileName(QWidget *parent, const FileRequest &request) override;

    QList<MessageRequest> messages;
    QList<FileRequest> fileRequests;
    int unanswered = 0;

private:
    QQueue<QMessageBox::StandardButton> m_buttons;
    QQueue<QString> m_files;
};
