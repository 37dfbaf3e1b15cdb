/*
 * Keeps the whole text in m_full and shows a copy shortened in the middle, worked out afresh when
 * the text is set or the label is resized.
 */
#include "platform/elidedlabel.h"

#include <QResizeEvent>

#include <algorithm>

namespace {

constexpr int kWidth = 200;

} // namespace

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setFullText(const QString &text)
{
    m_full = text;
    elide();
}

QSize ElidedLabel::sizeHint() const
{
    return {kWidth, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    // The default indent of -1 widens this by 2: at width 200 with no margin or frame, room is 200
    // + 2 - 4 = 198.
    const int room = contentsRect().width() - 2 * margin() - 2 * indent() - 4;
    const QString shown = fontMetrics().elidedText(m_full, Qt::ElideMiddle, std::max(room, 0));
    setText(shown);
    setToolTip(shown == m_full ? QString() : m_full);
}
