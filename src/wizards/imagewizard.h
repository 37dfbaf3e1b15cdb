#pragma once

#include "wizards/insertviaclipboard.h"

#include <QDialog>

class FolderLists;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// The local file address of a picture ("file:///home/ann/my%20pics/logo.gif"): three slashes,
// and the characters an address cannot hold percent-encoded.
QString PictureAddress(const QString &path);

// The image wizard: a picture chosen from the folders (gif and jpeg, in any case), its
// alternate text and alignment, written as an IMG tag into the active document.
class ImageWizard : public QDialog
{
    Q_OBJECT
public:
    // target is asked for when Finish is pressed: the active document, or nothing.
    explicit ImageWizard(std::function<TextTarget()> target, QWidget *parent = nullptr);

    // Lists a folder in the directory and file lists, as choosing it there does.
    void showDirectory(const QString &path);
    QString directory() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildChoice();
    QWidget *buildDetails();
    void fileChosen(const QString &path);
    void setAlternateText(const QString &text);
    void leaveAlternateText();
    void finish();

    std::function<TextTarget()> m_target;
    QStackedWidget *m_pages;
    FolderLists *m_lists = nullptr;
    QLineEdit *m_alternate = nullptr;
    QComboBox *m_alignments = nullptr;
    QLineEdit *m_alignment = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_finish = nullptr;
    QString m_reference = QStringLiteral(" "); // a single blank: no file chosen yet
    QString m_srcPart;
    QString m_altPart;
};
