/*
 * Shows the built-in help in one window: tabs with a contents list and a keyword index on the
 * left, the page on the right. The keyword list is read from the program's resources once and
 * sorted; the window copies it row for row, so a position from FirstKeyword() is also a row of the
 * list widget. Typing moves the selection, and Return, the button or activating a row loads the
 * target stored with the selected row. The static entry points go through singlewindow, which
 * makes the window or brings up the open one, before they touch its widgets.
 */
#include "platform/helpviewer.h"

#include "platform/singlewindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The URL form of the resource folder that Keywords() reads as ":/help"; the text browser takes
// its source as a URL.
const QString kHelpRoot = QStringLiteral("qrc:/help/");

// Shared by instance() and current(): under another name, current() would not find the window that
// instance() opened.
const QString kWindowName = QStringLiteral("HelpWindow");

} // namespace

namespace help {

QList<Keyword> Keywords()
{
    // Built on the first call and kept for the rest of the run, also when the file could not be
    // opened and the list is empty.
    static const QList<Keyword> keywords = [] {
        QList<Keyword> list;
        QFile file(QStringLiteral(":/help/keywords.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return list;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            // A line without a tab (-1) or with nothing before it (0) is skipped, which covers the
            // empty piece after a final newline. "open", tab, "file.html#open" gives the keyword
            // "open" and the target "file.html#open".
            if (tab > 0)
                list.append({line.left(tab).trimmed(), line.mid(tab + 1).trimmed()});
        }
        // Stable, so keywords that differ in case alone keep their order from the file.
        std::stable_sort(list.begin(), list.end(), [](const Keyword &a, const Keyword &b) {
            return a.keyword.compare(b.keyword, Qt::CaseInsensitive) < 0;
        });
        return list;
    }();
    return keywords;
}

qsizetype FirstKeyword(const QString &search)
{
    const QString wanted = search.trimmed();
    const QList<Keyword> keywords = Keywords();
    // An empty search matches at position 0, since every string starts with the empty one; -1 then
    // means that there are no keywords at all.
    for (qsizetype i = 0; i < keywords.size(); ++i) {
        if (keywords[i].keyword.startsWith(wanted, Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

} // namespace help

HelpWindow::HelpWindow(QWidget *owner)
    : QWidget(owner, Qt::Window)
    , m_tabs(new QTabWidget)
    , m_page(new QTextBrowser)
    , m_search(new QLineEdit)
    , m_keywords(new QListWidget)
{
    setWindowTitle(tr("quelm Help"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quelm.svg")));
    resize(900, 640);

    m_page->setObjectName(QStringLiteral("HelpPage"));
    m_page->setAccessibleName(tr("Help page"));
    m_page->setOpenExternalLinks(true);
    m_page->setSearchPaths({QStringLiteral(":/help")});

    auto *contents = new QListWidget;
    contents->setObjectName(QStringLiteral("HelpContents"));
    contents->setAccessibleName(tr("Contents"));
    auto *contentsItem = new QListWidgetItem(tr("Contents"), contents);
    // Each row carries its target in UserRole, the text that showTarget() takes.
    contentsItem->setData(Qt::UserRole, QStringLiteral("index.html"));
    connect(contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { showTarget(item->data(Qt::UserRole).toString()); });

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    auto *prompt = new QLabel(tr("&Type the first letters of the word you're looking for:"));
    // Gives the mnemonic in the prompt its effect: Alt+T puts the focus in the search field.
    prompt->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("HelpSearch"));
    m_search->setAccessibleName(tr("Search the index"));
    m_keywords->setObjectName(QStringLiteral("HelpKeywords"));
    m_keywords->setAccessibleName(tr("Index"));
    // Rows are added in the order of Keywords() and the widget must stay unsorted, because
    // searchChanged() uses a position in that list as a row number.
    for (const help::Keyword &k : help::Keywords()) {
        auto *item = new QListWidgetItem(k.keyword, m_keywords);
        item->setData(Qt::UserRole, k.target);
    }
    auto *display = new QPushButton(tr("&Display"));
    display->setObjectName(QStringLiteral("HelpDisplay"));
    indexLayout->addWidget(prompt);
    indexLayout->addWidget(m_search);
    indexLayout->addWidget(m_keywords, 1);
    indexLayout->addWidget(display, 0, Qt::AlignRight);
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::searchChanged);
    connect(m_search, &QLineEdit::returnPressed, this, &HelpWindow::displaySelected);
    connect(m_keywords, &QListWidget::itemActivated, this, &HelpWindow::displaySelected);
    connect(display, &QPushButton::clicked, this, &HelpWindow::displaySelected);

    m_tabs->setObjectName(QStringLiteral("HelpTabs"));
    m_tabs->addTab(contents, tr("&Contents"));
    m_tabs->addTab(indexPage, tr("&Index"));

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_page);
    // Extra width goes to the page; the starting sizes of 260 and 640 add up to the window's 900.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
}

HelpWindow *HelpWindow::instance(QWidget *owner)
{
    // The lambda runs when no help window is open; with one open, owner has no effect. The owner's
    // top-level window becomes the parent, so the help goes when that window is destroyed.
    return singlewindow::show<HelpWindow>(
        kWindowName, [owner] { return new HelpWindow(owner ? owner->window() : nullptr); });
}

HelpWindow *HelpWindow::current()
{
    // The cast relies on nothing but a HelpWindow being shown under this name.
    return static_cast<HelpWindow *>(singlewindow::find(kWindowName));
}

HelpWindow *HelpWindow::showContents(QWidget *owner)
{
    HelpWindow *window = instance(owner);
    window->m_tabs->setCurrentIndex(0);
    window->showTarget(QStringLiteral("index.html"));
    return window;
}

HelpWindow *HelpWindow::showIndex(QWidget *owner)
{
    HelpWindow *window = instance(owner);
    window->m_tabs->setCurrentIndex(1);
    window->m_search->setFocus();
    // With the old search text selected, the next key typed replaces it.
    window->m_search->selectAll();
    // A new window has no page yet; one already open keeps the page being read.
    if (window->m_page->source().isEmpty())
        window->showTarget(QStringLiteral("index.html"));
    return window;
}

void HelpWindow::showTarget(const QString &target)
{
    m_page->setSource(QUrl(kHelpRoot + target));
}

void HelpWindow::searchChanged(const QString &text)
{
    // Like a printed index: the list (one row per keyword, in index order) stays whole and
    // the first entry that starts with what was typed is selected and brought into view.
    const qsizetype row = help::FirstKeyword(text);
    // Clearing the selection leaves the current item in place, which is why displaySelected() also
    // asks whether that item is selected.
    if (row < 0) {
        m_keywords->clearSelection();
        return;
    }
    QListWidgetItem *item = m_keywords->item(int(row));
    m_keywords->setCurrentItem(item);
    m_keywords->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

void HelpWindow::displaySelected()
{
    const QListWidgetItem *item = m_keywords->currentItem();
    // Without the isSelected() test, Return after a search that matches nothing would open the
    // keyword found before it.
    if (item && item->isSelected())
        showTarget(item->data(Qt::UserRole).toString());
}
