#pragma once

#include "search/filesearch.h"
#include "search/searchcontrols.h"

#include <QDialog>

#include <atomic>
#include <memory>

class DocumentWindows;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Find in Files: a text or a pattern looked for in the files of a folder, listed (file, line,
// the line with the match marked) as the search goes on beside the editor. Return or a double
// click opens the file, or brings its window forward, with the match selected.
class FindInFilesDialog : public QDialog
{
    Q_OBJECT
public:
    // folder: where to search unless changed (the active document's folder).
    FindInFilesDialog(DocumentWindows &windows, const QString &folder, QWidget *parent = nullptr);
    ~FindInFilesDialog() override;

    bool isSearching() const { return m_cancel != nullptr; }
    void start();
    void stop();

Q_SIGNALS:
    // A search came to its end, or was stopped.
    void finished();

private:
    void browse();
    void add(std::vector<FileHit> hits, const FileSearchCount &count, bool last);
    void showCount(const FileSearchCount &count, bool searching);
    void go(QTreeWidgetItem *item);

    DocumentWindows &m_windows;
    QComboBox *m_whatBox;
    QLineEdit *m_what;
    QLineEdit *m_folder;
    QLineEdit *m_patterns;
    QCheckBox *m_subfolders;
    SearchChoiceBoxes m_choices;
    QPushButton *m_find;
    QPushButton *m_stop;
    QLabel *m_status;
    QTreeWidget *m_results;
    std::shared_ptr<std::atomic_bool> m_cancel; // the search running; null when none
};
