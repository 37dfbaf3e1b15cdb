#pragma once

#include "search/searchcontrols.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class Editor;
class Finder;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The find dialog: a search text and a replacement for the active document, above every other
// window while it is open. Each button acts on the document active at the moment of the click.
// Below them the choices of how to search (case, whole words, a pattern, direction, wrapping),
// kept in the settings, Replace All with its count, and the last texts searched for and put in.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    // editor gives the active document's editor at the moment of a click, or null for none.
    explicit FindDialog(std::function<Editor *()> editor, QWidget *parent = nullptr);
    ~FindDialog() override;

    // Puts what in the search box, chosen, to be found or typed over.
    void seek(const QString &what);
    // Find Next from the keys: the box's text with the window's choices, in its direction or
    // (reverse) the other one; false when the box is empty.
    bool findAgain(bool reverse);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Editor *target();
    const Finder &finder();
    void findFirst();
    void findNext();
    void replace();
    void replaceAll();
    void storeChoices();
    void followSelection();
    void keepScope();
    bool patternUsable();

    std::function<Editor *()> m_editor;
    QComboBox *m_whatBox;
    QComboBox *m_replacementBox;
    QLineEdit *m_what;
    QLineEdit *m_replacement;
    QPushButton *m_find;
    QPushButton *m_replace;
    SearchChoiceBoxes m_choices;
    QRadioButton *m_up;
    QRadioButton *m_down;
    QCheckBox *m_wrap;
    QCheckBox *m_inSelection;
    QPushButton *m_replaceAll;
    QLabel *m_status;
    std::unique_ptr<Finder> m_finder; // the last search, kept with its copy of the text
    // The stretch "In selection" stands for: the selection when it was ticked, in the text as
    // it was then.
    struct Scope {
        QPointer<Editor> editor;
        int start = 0;
        int length = 0;
        quint64 changeCount = 0;
    } m_scope;
};
