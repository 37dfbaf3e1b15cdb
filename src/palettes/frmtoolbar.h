#pragma once

#include <QDialog>

class DocumentWindows;

// The toolbars dialog: a button for each tool palette that opens or closes it and stores the
// choice for document windows opened later. Above every other window while it is open.
class frmtoolbar : public QDialog
{
    Q_OBJECT
public:
    explicit frmtoolbar(DocumentWindows &windows, QWidget *parent = nullptr);

private:
    DocumentWindows &m_windows;
};
