/*
 * Plays the user's part in the program's dialogs during tests. Overrides that need an answer
 * record the request, then take the oldest entry from the queue for their kind of dialog, so
 * answers are used in the order they were scripted and one kind never uses up another's. When that
 * queue is empty they fall back to a default button or a cancel and raise unanswered, which
 * unfinished() later reports together with the leftover answers.
 */
#include "scriptedconversation.h"

ScriptedConversation::ScriptedConversation()
{
    InstallConversation(this);
}

ScriptedConversation::~ScriptedConversation()
{
    // Installs null rather than whatever was installed before, so the lifetimes of two of these
    // should not overlap.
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

bool ScriptedConversation::printSetup(QWidget *, QPrinter &printer, bool hasSelection)
{
    printDialogs << PrintShown{hasSelection, printer.printRange()};
    if (m_prints.isEmpty()) {
        ++unanswered;
        return false;
    }
    const PrintAnswer answer = m_prints.dequeue();
    // A scripted cancel: the answer has been used up, so it does not count as unanswered, and the
    // printer stays as it was.
    if (answer.pdfPath.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(answer.pdfPath);
    printer.setPrintRange(answer.range);
    return true;
}

void ScriptedConversation::printPreview(QWidget *, QPrinter &printer,
                                        const std::function<void(QPrinter *)> &paint)
{
    ++previews;
    // Without a path the preview is counted but paint is not called, so the drawing code does not
    // run.
    if (previewPath.isEmpty())
        return;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(previewPath);
    paint(&printer);
}

void ScriptedConversation::about(QWidget *, const AboutRequest &request)
{
    abouts << request;
}

bool ScriptedConversation::chooseFont(QWidget *, QFont &font)
{
    fontDialogs << font;
    if (m_fonts.isEmpty()) {
        ++unanswered;
        return false;
    }
    // The queue holds optionals so that a scripted cancel (no value) differs from an empty queue;
    // only the empty queue raises unanswered.
    const std::optional<QFont> chosen = m_fonts.dequeue();
    if (!chosen)
        return false;
    font = *chosen;
    return true;
}

QString ScriptedConversation::text(QWidget *, const TextRequest &request)
{
    textRequests << request;
    if (m_texts.isEmpty()) {
        ++unanswered;
        return QString();
    }
    return m_texts.dequeue();
}

QString ScriptedConversation::unfinished() const
{
    QStringList problems;
    if (unanswered > 0)
        problems << QStringLiteral("%1 dialog(s) without a scripted answer").arg(unanswered);
    if (!m_buttons.isEmpty())
        problems << QStringLiteral("%1 message answer(s) not used").arg(m_buttons.size());
    if (!m_files.isEmpty())
        problems << QStringLiteral("%1 file answer(s) not used").arg(m_files.size());
    if (!m_fonts.isEmpty())
        problems << QStringLiteral("%1 font answer(s) not used").arg(m_fonts.size());
    if (!m_texts.isEmpty())
        problems << QStringLiteral("%1 text answer(s) not used").arg(m_texts.size());
    if (!m_prints.isEmpty())
        problems << QStringLiteral("%1 print answer(s) not used").arg(m_prints.size());
    if (!messages.isEmpty() && unanswered > 0)
        problems << QStringLiteral("last message: ") + messages.constLast().text;
    return problems.join(QStringLiteral("; "));
}
