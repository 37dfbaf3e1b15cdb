/*
 * Puts Qt's message boxes and common dialogs behind the Conversation interface and keeps the
 * switch between them and a replacement. Callers reach whichever is in use through
 * UserConversation(), which looks at one shared pointer on each call. A dialog is built on the
 * stack of its method and run with exec(), so the method returns once the user has answered and
 * nothing is carried over to the next call. Filter texts go through NameFilters, which rewrites
 * them in Qt's form before the file dialog gets them.
 */
#include "app/conversation.h"

#include "platform/fontchoice.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// "*.htm" -> "*.[hH][tT][mM]": Qt and the desktop's dialogs match patterns case-sensitively.
QString caseInsensitivePattern(const QString &pattern)
{
    // Taken literally this pattern demands a dot and would hide a file named README.
    if (pattern == QLatin1String("*.*"))
        return QStringLiteral("*");
    QString out;
    for (const QChar c : pattern) {
        const QChar lower = c.toLower();
        const QChar upper = c.toUpper();
        // Characters without case, such as digits, dots and stars, go through unchanged: "*.mp3"
        // becomes "*.[mM][pP]3".
        if (lower == upper)
            out += c;
        else
            out += QLatin1Char('[') + lower + upper + QLatin1Char(']');
    }
    return out;
}

class DialogConversation final : public Conversation
{
public:
    QMessageBox::StandardButton message(QWidget *parent, const MessageRequest &request) override
    {
        QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
        box.setObjectName(QStringLiteral("MessageBox"));
        for (const auto &[button, caption] : request.captions) {
            // button() gives null for a button the box was not built with, so a caption for one
            // missing from request.buttons is passed over.
            if (QAbstractButton *shown = box.button(button))
                shown->setText(caption);
        }
        if (request.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(request.defaultButton);
        const int answer = box.exec();
        // The box holds standard buttons alone, and for those exec() returns the StandardButton
        // value, which makes the cast valid.
        return static_cast<QMessageBox::StandardButton>(answer);
    }

    QString fileName(QWidget *parent, const FileRequest &request) override
    {
        QFileDialog dialog(parent, request.title);
        dialog.setObjectName(QStringLiteral("CommonDialog1"));
        dialog.setNameFilters(NameFilters(request.filter));
        // Shows the descriptions without their patterns, so the user does not see the bracketed
        // forms that NameFilters makes.
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        if (!request.start.isEmpty()) {
            // Anything that is not an existing folder is taken as a file in its parent:
            // "/home/a/new.htm" opens /home/a with new.htm filled in, whether or not that file
            // exists.
            const QFileInfo start(request.start);
            if (start.isDir()) {
                dialog.setDirectory(start.absoluteFilePath());
            } else {
                dialog.setDirectory(start.absolutePath());
                dialog.selectFile(start.fileName());
            }
        }
        if (request.mode == FileDialogMode::Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
        } else if (request.mode == FileDialogMode::Folder) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        }
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    bool printSetup(QWidget *parent, QPrinter &printer, bool hasSelection) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("CommonDialog1"));
        dialog.setOption(QAbstractPrintDialog::PrintSelection, hasSelection);
        // Qt's print dialog offers page ranges and printing to a file by default, so they have to
        // be switched off explicitly.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return dialog.exec() == QDialog::Accepted;
    }

    void printPreview(QWidget *parent, QPrinter &printer,
                      const std::function<void(QPrinter *)> &paint) override
    {
        QPrintPreviewDialog dialog(&printer, parent);
        // The preview asks for painting when it opens and again when the page setup changes, so
        // paint may run several times and must draw the whole document each time.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
        dialog.exec();
    }

    void about(QWidget *parent, const AboutRequest &request) override
    {
        QMessageBox box(parent);
        box.setObjectName(QStringLiteral("AboutBox"));
        box.setWindowTitle(request.title);
        // The bold tags make this rich text, so the title is escaped: "A & B" goes in as "A &amp;
        // B" and shows as written.
        box.setText(QStringLiteral("<b>%1</b>").arg(request.title.toHtmlEscaped()));
        box.setInformativeText(request.text);
        box.setIconPixmap(QIcon(request.iconPath).pixmap(64, 64));
        box.exec();
    }

    bool chooseFont(QWidget *parent, QFont &font) override
    {
        QFontDialog dialog(parent);
        dialog.setCurrentFont(WithFaceStyle(font));
        // Read before exec(), because currentFont() follows the user's choices afterwards.
        // FontChosen gets the dialog's starting font beside the caller's font and the final
        // selection.
        const QFont shown = dialog.currentFont();
        if (dialog.exec() != QDialog::Accepted)
            return false;
        font = FontChosen(font, shown, dialog.selectedFont());
        return true;
    }

    QString text(QWidget *parent, const TextRequest &request) override
    {
        QInputDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("InputBox"));
        dialog.setWindowTitle(request.title);
        dialog.setLabelText(request.label);
        dialog.setTextValue(request.text);
        dialog.setInputMode(QInputDialog::TextInput);
        // Wide enough for its title and an address.
        dialog.resize(std::max(dialog.sizeHint().width(), 420), dialog.sizeHint().height());
        // QInputDialog creates its line edit itself and has no accessor for it, hence the search
        // among its children. The name tells a screen reader what is being asked.
        if (auto *box = dialog.findChild<QLineEdit *>())
            box->setAccessibleName(request.label);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        // A null text means cancelled, so an empty line accepted with OK must come back as empty
        // but not null.
        return dialog.textValue().isNull() ? QStringLiteral("") : dialog.textValue();
    }
};

// Null while Qt's dialogs are in use. The pointer is kept as given, so an installed object must
// stay alive until another one or null is installed.
Conversation *g_installed = nullptr;

} // namespace

// The choice is made per call, so a reference kept by a caller still leads to the old conversation
// after another is installed.
Conversation &UserConversation()
{
    static DialogConversation dialogs;
    return g_installed ? *g_installed : dialogs;
}

void InstallConversation(Conversation *conversation)
{
    g_installed = conversation;
}

void Tell(QWidget *parent, const QString &text, QMessageBox::Icon icon)
{
    UserConversation().message(parent,
                               {text, QString::fromLatin1(kMessageTitle), icon, QMessageBox::Ok});
}

QStringList NameFilters(const QString &filter)
{
    QStringList filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are taken in pairs, and a last description without patterns is dropped:
    // "Web|*.htm;*.css|All" gives the single filter "Web (*.[hH][tT][mM] *.[cC][sS][sS])". An
    // empty filter text splits into one part and gives an empty list.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i];
        QStringList patterns;
        const QStringList written = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &pattern : written) {
            const QString trimmed = pattern.trimmed();
            if (!trimmed.isEmpty())
                patterns << caseInsensitivePattern(trimmed);
        }
        // A pair is left out when both halves are empty; with just one of them empty it still
        // makes a filter.
        if (description.isEmpty() && patterns.isEmpty())
            continue;
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                       + QLatin1Char(')');
    }
    return filters;
}
