#pragma once

#include <QStatusBar>

#include <functional>

class QLabel;
class QTimer;

// The main frame's status bar: an unused text panel, then time, date, CAPS, NUM and INS,
// kept current by a timer and after every key press.
class FrameStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    // insertMode tells whether the active editor inserts (true) or overwrites (false).
    explicit FrameStatusBar(std::function<bool()> insertMode, QWidget *parent = nullptr);

    QLabel *panel(int number) const; // 1 to 6
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> m_insertMode;
    QList<QLabel *> m_panels;
    QTimer *m_timer;
};
