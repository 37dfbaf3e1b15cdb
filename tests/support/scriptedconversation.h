#pragma once

#include "app/conversation.h"

#include <QList>
#include <QPrinter>
#include <QQueue>

#include <optional>

// A conversation that answers from a script instead of showing dialogs, and keeps what it
// was asked. It installs itself while it lives. A message box with no scripted answer gets OK
// when it has that button and Cancel otherwise; a file dialog with none is cancelled. Either
// is counted as unanswered, and unfinished() tells a test of it, and of answers it scripted that
// no dialog took.
class ScriptedConversation final : public Conversation
{
public:
    ScriptedConversation();
    ~ScriptedConversation() override;

    // The next message box gets this button.
    void answer(QMessageBox::StandardButton button) { m_buttons.enqueue(button); }
    // The next file dialog returns this path; an empty path cancels it.
    void chooseFile(const QString &path) { m_files.enqueue(path); }

    // The next print dialog is confirmed with the range chosen and prints to a PDF file at
    // pdfPath; an empty pdfPath cancels it.
    void print(const QString &pdfPath, QPrinter::PrintRange range = QPrinter::AllPages)
    {
        m_prints.enqueue({pdfPath, range});
    }
    // The next font dialog returns this font; none cancels it.
    void chooseFont(const std::optional<QFont> &font) { m_fonts.enqueue(font); }
    // The next box that asks for a line of text gets this one; a null text cancels it.
    void type(const QString &text) { m_texts.enqueue(text); }

    // Print previews draw into a PDF file at this path.
    QString previewPath;

    QMessageBox::StandardButton message(QWidget *parent, const MessageRequest &request) override;
    QString fileName(QWidget *parent, const FileRequest &request) override;
    bool printSetup(QWidget *parent, QPrinter &printer, bool hasSelection) override;
    void printPreview(QWidget *parent, QPrinter &printer,
                      const std::function<void(QPrinter *)> &paint) override;
    void about(QWidget *parent, const AboutRequest &request) override;
    bool chooseFont(QWidget *parent, QFont &font) override;
    QString text(QWidget *parent, const TextRequest &request) override;

    // What each print dialog was shown with: whether it offered the selection and the range
    // it started with.
    struct PrintShown {
        bool selectionOffered;
        QPrinter::PrintRange range;
    };

    QList<MessageRequest> messages;
    QList<FileRequest> fileRequests;
    QList<PrintShown> printDialogs;
    QList<AboutRequest> abouts;
    QList<QFont> fontDialogs; // the font each font dialog started at
    QList<TextRequest> textRequests;
    int previews = 0;
    int unanswered = 0;

    // Forgets the answers no dialog took.
    void clearScript()
    {
        m_buttons.clear();
        m_files.clear();
        m_prints.clear();
        m_fonts.clear();
        m_texts.clear();
    }

    // What went otherwise than scripted: dialogs nobody answered, answers nobody asked for;
    // empty when the script was followed to its end.
    QString unfinished() const;

private:
    QQueue<QMessageBox::StandardButton> m_buttons;
    QQueue<QString> m_files;
    struct PrintAnswer {
        QString pdfPath;
        QPrinter::PrintRange range;
    };
    QQueue<PrintAnswer> m_prints;
    QQueue<std::optional<QFont>> m_fonts;
    QQueue<QString> m_texts;
};
