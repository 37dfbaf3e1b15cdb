#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPainter;
class QTimer;

// Repeats the tile over the area like wallpaper, from (0,0), both bounds included.
void TileSplashBackground(QPainter &painter, const QPixmap &tile, QSize area);

// The splash window shown while the program starts. It says finished() when its time is up;
// whoever shows it then brings up the main frame and closes it.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShowMs = 3000;

    explicit SplashWindow(QWidget *parent = nullptr);

    QTimer *timer() const { return m_timer; }

Q_SIGNALS:
    void finished();

public Q_SLOTS:
    void timerFired();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_tile;
    QTimer *m_timer;
};
