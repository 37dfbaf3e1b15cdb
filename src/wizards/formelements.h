#pragma once

#include "wizards/insertviaclipboard.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;

// The small modal dialogs that give the form wizard the text of one form element each. Every
// one builds its text from its boxes on "&Done", writes it at the caret of the wizard's output
// box through the clipboard and closes; "&Cancel" closes and writes nothing.

// What Enter does in a box. Apart from Own, the key itself never reaches the box.
enum class EnterKey {
    Own,     // the box's own handling
    Nothing, // swallowed
    NextBox, // the focus goes to the next box
    Done,    // as "&Done"
};

struct ElementBox {
    const char *caption;
    const char *initial;
    EnterKey enter;
    bool multiLine = false;
    const char *note = nullptr; // an explanation shown above the box
};

struct FormElement {
    const char *name; // the window's name
    const char *title;
    std::span<const ElementBox> boxes;
    // The element's text from the boxes' texts exactly as typed.
    QString (*text)(const QStringList &boxes);
};

enum class FormElementKind { CheckBox, Radio, TextArea, ListName, ListItem, Submit, Reset };

const FormElement &FormElementOf(FormElementKind kind);

// One of the element dialogs: its boxes and texts come from its row.
class FormElementDialog : public QDialog
{
    Q_OBJECT
public:
    FormElementDialog(const FormElement &element, TextTarget target, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void confirm();

    const FormElement &m_element;
    TextTarget m_target;
    QList<QWidget *> m_boxes; // QLineEdit or QPlainTextEdit, in the order of the row's boxes
};

// The action dialog: the URL of the form's action and its type (independent check boxes, the
// first ticked of "Mailto", "Http", "Other" counts). It also turns the wizard's pages.
class FormActionDialog : public QDialog
{
    Q_OBJECT
public:
    struct WizardPages {
        std::function<void()> showTypes;   // hide the action page, show the type page
        std::function<void()> backToStart; // show the action page, empty the output box
    };
    FormActionDialog(TextTarget target, WizardPages wizard, QWidget *parent = nullptr);

    // The close box and Escape act as "&Cancel".
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typeClicked(int index);
    void confirm();

    TextTarget m_target;
    WizardPages m_wizard;
    QLineEdit *m_url;
    QLabel *m_otherCaption;
    QLineEdit *m_other;
    QList<QCheckBox *> m_types; // Mailto, Http, Other
    bool m_finished = false;    // written, or cancelled: closing does nothing more
};
