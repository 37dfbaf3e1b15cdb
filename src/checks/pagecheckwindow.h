#pragma once

#include "checks/pagecheck.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QProcess>

#include <atomic>
#include <memory>

class Document;
class DocumentWindows;
class Editor;
class QProcess;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The Page Check window: the problems Check Page found in a document, a line each (line,
// column, kind, what), beside the documents. Return or a double click puts the document's caret
// at a problem. It shows the active document's list, named in its title: each document's last
// check is kept until it goes, and one not checked yet is said to be so; it says when a
// document's text has changed since its check. A check runs on a thread of its own; Escape
// gives it up, as does an edit of the document checked.
class PageCheckWindow : public QDialog
{
    Q_OBJECT
public:
    // helper: the checking program; by default quelm-check beside this program. Without it the
    // check runs on a thread.
    explicit PageCheckWindow(DocumentWindows &windows, QWidget *parent = nullptr,
                             const QString &helper = QString());
    ~PageCheckWindow() override;

    // Checks document now (giving up a check still running).
    void check(Document &document);
    bool isChecking() const { return m_cancel != nullptr || m_process != nullptr; }

Q_SIGNALS:
    // A check came to an end: its problems are listed, or it was given up.
    void checked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The last check of a document: what it found, the change count it read, and what the
    // window said of it.
    struct Kept {
        PageCheck result;
        quint64 changeCount = 0;
        QString status;
    };
    // Shows the active document's list.
    void followActive();
    void showDocument(Document *document);
    void showList(const Kept &kept);
    void follow(Document &document);
    void cancel();
    void list(const PageCheck &result, quint64 changeCount);
    void showProgress(int percent);
    void ended(const QString &status);
    void checkInThread(const QByteArray &text);
    // The text goes to the helper a piece at a time as the pipe takes it, read from the editor
    // as it goes (a change gives the check up), so that no copy of it is held.
    void checkInHelper(const QString &helper, Editor &editor);
    void feedHelper(QProcess *process, Editor &editor);
    void textChanged(Document *document);
    void markInText(Document &document, const PageCheck &result);
    void go(QTreeWidgetItem *item);

    DocumentWindows &m_windows;
    QString m_helper;
    QPointer<Document> m_document; // the one whose list shows
    QPointer<Document> m_checked;  // the one the check running reads
    QHash<const Document *, Kept> m_kept;
    QLabel *m_status;
    QTreeWidget *m_list;
    // The check running: in the helper program, or (without it) on a thread, given up by the
    // flag; null when none.
    QPointer<QProcess> m_process;
    qint64 m_fed = 0; // the bytes of the text handed to the helper
    std::shared_ptr<std::atomic_bool> m_cancel;
    quint64 m_checkedCount = 0; // the editor's change count the check read
    QString m_checking;         // the caption of the document being checked
    bool m_listed = false;      // the list holds a check's problems
};
