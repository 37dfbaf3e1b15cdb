#pragma once

#include "wizards/formelements.h"
#include "wizards/insertviaclipboard.h"

#include <QDialog>

#include <optional>
#include <span>

class QPlainTextEdit;
class QStackedWidget;

// The form wizard's pages, all in one place, in the order of their names Picture1 to Picture5.
enum class FormPage { Action, Types, RadioGroup, CheckBoxGroup, List };

// A box of the type page: the page it turns to, or the text it writes and the dialog it opens.
struct FormTypeBox {
    int index; // Check1's index
    const char *caption;
    std::optional<FormPage> page;
    std::optional<FormElementKind> element;
};

// A button of the group and list pages, with the check box that serves as its caption.
struct FormGroupStep {
    FormPage page;
    const char *button; // the button array; its caption array by page
    int index;
    const char *caption;
    const char *written; // written at the output box's caret
    std::optional<FormElementKind> element;
    bool backToTypes; // ends the group: the type page comes back
};

// An item of the "&Style" menu: the output box's selection goes between open and close.
struct FormStyleRow {
    int index; // mnustyle's index
    const char *caption;
    const char *open;
    const char *close;
};

extern const std::span<const FormTypeBox> kFormTypeBoxes;
extern const std::span<const FormGroupStep> kFormGroupSteps;
extern const std::span<const FormStyleRow> kFormStyleRows;

// The form wizard: assembles a whole fill-in form step by step in its editable output box,
// the element dialogs writing at its caret, and puts it with its closing tag into the active
// document on "&Finish". It owns the output box and the dialog open at the moment.
class FormWizard : public QDialog
{
    Q_OBJECT
public:
    // target is asked for at "&Finish": the active document, or nothing.
    explicit FormWizard(std::function<TextTarget()> target, QWidget *parent = nullptr);

    // What the output box holds, line breaks as "\n".
    QString assembled() const;
    FormPage page() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildAction();
    QWidget *buildTypes();
    QWidget *buildGroup(FormPage page, const char *name, const char *captions);
    void buildStyleMenu(class QMenu *menu);

    void write(const QString &text);
    void showPage(FormPage page);
    void typeClicked(const FormTypeBox &box);
    void methodClicked(const char *method);
    void stepClicked(const FormGroupStep &step);
    void styleChosen(const FormStyleRow &row);
    void openElement(FormElementKind kind);
    void showModal(QDialog *dialog);
    void finish();

    std::function<TextTarget()> m_target;
    QStackedWidget *m_pages;
    QPlainTextEdit *m_output;
};
