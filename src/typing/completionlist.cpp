/*
 * Shows names in a small window near the caret and keeps one row chosen. showAt fills, sizes and
 * places the window before showing it; setNames refills and refits it while typing narrows the
 * names. Row changes reach screen readers through tellChoice, and a click goes out as the clicked
 * signal.
 */
#include "typing/completionlist.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int kRowsShown = 10;

} // namespace

CompletionList::CompletionList(QWidget *owner)
    : QListWidget(owner)
{
    setObjectName(QStringLiteral("lstCompletions"));
    setAccessibleName(tr("Completions"));
    // A window of its own that takes no focus: the keys stay with the text.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::currentRowChanged, this, &CompletionList::tellChoice);
    connect(this, &QListWidget::itemClicked, this, &CompletionList::clicked);
}

void CompletionList::setNames(const QStringList &names)
{
    // Read before clear() drops the current item. With TH chosen in TABLE, TD, TH, a refill with
    // TD, TH keeps TH, now at row 1; a name no longer there gives way to row 0.
    const QString was = chosen();
    clear();
    addItems(names);
    const qsizetype keep = names.indexOf(was);
    setCurrentRow(keep >= 0 ? int(keep) : 0);
    fit();
}

void CompletionList::fit()
{
    const int rowHeight = std::max(sizeHintForRow(0), fontMetrics().height());
    // An empty list still gets the height of one row; 3 entries get 3 rows, 25 get 10.
    const int rows = std::clamp(count(), 1, kRowsShown);
    const int width = std::max(sizeHintForColumn(0) + verticalScrollBar()->sizeHint().width(),
                               fontMetrics().averageCharWidth() * 12)
                      + 2 * frameWidth() + 8;
    // Taken before the resize. bottom() is top + height - 1, so a foot at 299 and a new height of
    // 100 put the top at 200.
    const QPoint bottomLeft = geometry().bottomLeft();
    resize(width, rows * rowHeight + 2 * frameWidth());
    // Above the caret, a list that shrinks keeps its foot where it was.
    if (m_above)
        move(bottomLeft.x(), bottomLeft.y() - height() + 1);
}

void CompletionList::showAt(const QRect &caret, const QStringList &names)
{
    // Cleared before setNames, so that fit() does not shift the window by the foot of its last
    // place.
    m_above = false;
    setNames(names);
    QPoint at = caret.bottomLeft() + QPoint(0, 2);
    if (const QScreen *screen = QGuiApplication::screenAt(caret.center())) {
        const QRect room = screen->availableGeometry();
        if (at.y() + height() > room.bottom()) {
            at.setY(caret.top() - height() - 2);
            m_above = true;
        }
        // The inner max keeps the upper bound from falling below the lower one when the list is
        // wider than the screen.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
    }
    move(at);
    show();
    raise();
    // tellChoice says nothing while the list is hidden, so the first choice is told after show().
    tellChoice();
}

void CompletionList::step(int rows)
{
    if (count() == 0)
        return;
    setCurrentRow(std::clamp(currentRow() + rows, 0, count() - 1));
}

int CompletionList::pageRows() const
{
    // One row less than shows, so that a row carries over between pages: 25 entries move by 9, 3
    // by 2, a single one by 1.
    return std::max(1, std::min(kRowsShown, count()) - 1);
}

QString CompletionList::chosen() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

void CompletionList::tellChoice()
{
    if (!isVisible() || currentRow() < 0 || !QAccessible::isActive())
        return;
    // The list never has the keyboard: the entry chosen is told as the one in focus.
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(currentRow());
    QAccessible::updateAccessibility(&event);
    QAccessibleEvent selected(this, QAccessible::Selection);
    selected.setChild(currentRow());
    QAccessible::updateAccessibility(&selected);
}
