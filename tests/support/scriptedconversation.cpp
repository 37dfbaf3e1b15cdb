#include "scriptedconversation.h"

ScriptedConversation::ScriptedConversation()
{
    InstallConversation(this);
}

ScriptedConversation::~ScriptedConversation()
{
    InstallConversation(nullptr);
}

QMessageBox::StandardButton ScriptedConversation::message(QWidget *, const MessageRequest &request)
{
    messages << request;
    if (!m_buttons.isEmpty())
        return m_buttons.dequeue();
    ++unanswered;
    return request.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
}

QString ScriptedConversation::fileName(QWidget *, const FileRequest &request)
{
    fileRequests << request;
    if (!m_files.isEmpty())
        return m_files.dequeue();
    ++unanswered;
    return QString();
}
