#pragma once

#include <QDialog>

class DocumentWindows;
class ElidedLabel;
class FolderLists;
class QLabel;
class QLineEdit;
class QTabWidget;

// The options dialog: the date and time formats, the editor font and the viewer, each stored
// the moment it is chosen, and the authorship texts, stored by "&OK". Choices that show in a
// document change the window active at the moment of the choice.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OptionsDialog(DocumentWindows &windows, QWidget *parent = nullptr);

    // Lists a folder in the Browser tab's directory and file lists, as opening it there does.
    void showDirectory(const QString &path);

private:
    QWidget *buildTimeDate();
    QWidget *buildFonts();
    QWidget *buildBrowser();
    QWidget *buildAuthorship();
    void chooseFont();
    void viewerChosen(const QString &path);
    void confirm();

    DocumentWindows &m_windows;
    QTabWidget *m_tabs;
    QLabel *m_dateSample = nullptr;
    QLabel *m_timeSample = nullptr;
    ElidedLabel *m_viewer = nullptr;
    FolderLists *m_lists = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_company = nullptr;
};
