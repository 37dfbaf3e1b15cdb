#pragma once

#include <QKeyEvent>
#include <QPushButton>
#include <QString>

// A push button that is no dialog's default, so that Enter in a text box of its window never
// presses it; while it has the focus, Return and Enter press it as Space does, as everywhere on
// this desktop.
class PushButton : public QPushButton
{
public:
    explicit PushButton(const QString &caption = {}, QWidget *parent = nullptr)
        : QPushButton(caption, parent)
    {
        setAutoDefault(false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            animateClick();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// A PushButton with its object name.
inline QPushButton *NamedButton(const QString &name, const QString &caption = {})
{
    auto *button = new PushButton(caption);
    button->setObjectName(name);
    return button;
}
