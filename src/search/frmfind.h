#pragma once

#include <QDialog>

#include <functional>

class Editor;
class QLineEdit;
class QPushButton;

// The find dialog: a search text and a replacement for the active document, above every other
// window while it is open. Each button acts on the document active at the moment of the click.
class frmFind : public QDialog
{
    Q_OBJECT
public:
    // editor gives the active document's editor at the moment of a click, or null for none.
    explicit frmFind(std::function<Editor *()> editor, QWidget *parent = nullptr);

private:
    Editor *target();
    void findFirst();
    void findNext();
    void replace();

    std::function<Editor *()> m_editor;
    QLineEdit *m_what;
    QLineEdit *m_replacement;
    QPushButton *m_find;
    QPushButton *m_replace;
};
