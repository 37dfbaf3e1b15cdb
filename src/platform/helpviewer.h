#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

// The help that ships inside the program: HTML pages with a contents page and a keyword index
// (keyword, tab, page#anchor a line in keywords.txt), shown in one help window.
namespace help {

struct Keyword {
    QString keyword;
    QString target; // page#anchor under the help pages
};

// The keyword index, sorted without regard to case.
QList<Keyword> Keywords();

// Where a search text leads in the index: the first keyword that starts with it (without
// regard to case), as a position in Keywords(); -1 when none does.
qsizetype FirstKeyword(const QString &search);

} // namespace help

// The help window: a Contents page and an Index whose search field selects the first keyword
// that starts with what is typed. One at a time; it is deleted when closed.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // The one help window, made when needed, raised and showing its contents or its index.
    static HelpWindow *showContents(QWidget *owner);
    static HelpWindow *showIndex(QWidget *owner);
    // The help window while it is open, else null.
    static HelpWindow *current();

    QTextBrowser *page() const { return m_page; }
    QLineEdit *searchField() const { return m_search; }
    QListWidget *keywordList() const { return m_keywords; }

    // Shows a page of the help by its name and anchor ("index.html", "file.html#open").
    void showTarget(const QString &target);
    // Shows the page of the keyword selected in the index.
    void displaySelected();

private:
    explicit HelpWindow(QWidget *owner);
    static HelpWindow *instance(QWidget *owner);
    void searchChanged(const QString &text);

    QTabWidget *m_tabs;
    QTextBrowser *m_page;
    QLineEdit *m_search;
    QListWidget *m_keywords;
};
