#pragma once

#include <QDialog>

class DocumentFrame;

// The toolbars dialog: a button for each tool palette that opens or closes it and stores the
// choice for document windows opened later. Above every other window while it is open.
class ToolbarsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ToolbarsDialog(DocumentFrame &frame, QWidget *parent = nullptr);

private:
    DocumentFrame &m_frame;
};
