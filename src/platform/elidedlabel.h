#pragma once

#include <QLabel>

// A one-line label for a text that may be longer than the label (a path): it shows as much as
// fits, shortened in the middle, with the whole text as its tooltip when shortened. What it
// shows is what assistive technology reads as its name; its size does not follow the text.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_full; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_full;
};
