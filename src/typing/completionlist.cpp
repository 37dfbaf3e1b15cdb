#include "typing/completionlist.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

constexpr int kRowsShown = 10;
constexpr int kDescriptionRole = Qt::UserRole + 1;
// Between a name and its description, in average characters.
constexpr int kGap = 3;

// An entry: its name as a list draws it, then its description in the colour of hints, the
// descriptions of all entries in one column after the widest name.
class EntryDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Where the descriptions begin, from an entry's left.
    void setNameColumn(int width) { m_nameColumn = width; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QString description = index.data(kDescriptionRole).toString();
        if (description.isEmpty())
            return;
        const QFontMetrics metrics(option.font);
        const int left = option.rect.left() + std::max(m_nameColumn, nameWidth(option, index))
                         + kGap * metrics.averageCharWidth();
        const QRect room(left, option.rect.top(), option.rect.right() - left, option.rect.height());
        if (room.width() <= 0)
            return;
        painter->save();
        const bool chosen = option.state & QStyle::State_Selected;
        painter->setPen(
            option.palette.color(chosen ? QPalette::HighlightedText : QPalette::PlaceholderText));
        painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(description, Qt::ElideRight, room.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString description = index.data(kDescriptionRole).toString();
        if (!description.isEmpty()) {
            const QFontMetrics metrics(option.font);
            size.setWidth(std::max(size.width(), m_nameColumn) + kGap * metrics.averageCharWidth()
                          + metrics.horizontalAdvance(description));
        }
        return size;
    }

    // How wide an entry's name is drawn.
    int nameWidth(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        return QStyledItemDelegate::sizeHint(option, index).width();
    }

private:
    int m_nameColumn = 0;
};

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
    setItemDelegate(new EntryDelegate(this));
    connect(this, &QListWidget::currentRowChanged, this, &CompletionList::tellChoice);
    connect(this, &QListWidget::itemClicked, this, &CompletionList::clicked);
}

QString CompletionList::descriptionOf(const QListWidgetItem *item)
{
    return item ? item->data(kDescriptionRole).toString() : QString();
}

void CompletionList::setNames(const QStringList &names, const QStringList &descriptions)
{
    const QString was = chosen();
    clear();
    addItems(names);
    for (qsizetype i = 0; i < descriptions.size() && i < names.size(); ++i) {
        if (descriptions.at(i).isEmpty())
            continue;
        QListWidgetItem *entry = item(int(i));
        entry->setData(kDescriptionRole, descriptions.at(i));
        // A screen reader hears it with the name.
        entry->setData(Qt::AccessibleDescriptionRole, descriptions.at(i));
        entry->setToolTip(descriptions.at(i));
    }
    // The widest entries: those with descriptions (a list of elements, a hundred or so), and of
    // the rest the names with the most characters, which are the widest but for a few narrow
    // letters. A page's ids may be thousands: measuring each would keep the list from showing.
    constexpr qsizetype kMeasured = 64;
    std::vector<int> measured;
    std::vector<int> byLength;
    for (int row = 0; row < int(names.size()); ++row) {
        if (row < descriptions.size() && !descriptions.at(row).isEmpty())
            measured.push_back(row);
        else
            byLength.push_back(row);
    }
    const auto longest = byLength.begin()
                         + std::min<qsizetype>(kMeasured, qsizetype(byLength.size()));
    std::partial_sort(byLength.begin(), longest, byLength.end(),
                      [&names](int a, int b) { return names.at(a).size() > names.at(b).size(); });
    measured.insert(measured.end(), byLength.begin(), longest);
    auto *delegate = static_cast<EntryDelegate *>(itemDelegate());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Descriptions begin after the widest name.
    int nameColumn = 0;
    for (const int row : measured)
        nameColumn = std::max(nameColumn, delegate->nameWidth(option, model()->index(row, 0)));
    delegate->setNameColumn(nameColumn);
    m_widest = 0;
    for (const int row : measured)
        m_widest = std::max(m_widest, delegate->sizeHint(option, model()->index(row, 0)).width());
    const qsizetype keep = names.indexOf(was);
    setCurrentRow(keep >= 0 ? int(keep) : 0);
    fit();
}

void CompletionList::fit()
{
    const int rowHeight = std::max(sizeHintForRow(0), fontMetrics().height());
    const int rows = std::clamp(count(), 1, kRowsShown);
    const int width = std::max(m_widest + verticalScrollBar()->sizeHint().width(),
                               fontMetrics().averageCharWidth() * 12)
                      + 2 * frameWidth() + 8;
    const QPoint bottomLeft = geometry().bottomLeft();
    resize(width, rows * rowHeight + 2 * frameWidth());
    // Above the caret, a list that shrinks keeps its foot where it was.
    if (m_above)
        move(bottomLeft.x(), bottomLeft.y() - height() + 1);
}

void CompletionList::showAt(const QRect &caret, const QStringList &names,
                            const QStringList &descriptions)
{
    m_above = false;
    setNames(names, descriptions);
    QPoint at = caret.bottomLeft() + QPoint(0, 2);
    if (const QScreen *screen = QGuiApplication::screenAt(caret.center())) {
        const QRect room = screen->availableGeometry();
        if (at.y() + height() > room.bottom()) {
            at.setY(caret.top() - height() - 2);
            m_above = true;
        }
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
    }
    move(at);
    show();
    raise();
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
