#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QObject>
#include <QRadioButton>
#include <QString>
#include <QTest>

// The child of parent with that object name, as tests find a window's controls; a warning
// names it when there is none.
template <class W> W *widget(QObject *parent, const char *name)
{
    W *found = parent->findChild<W *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// A mouse click on a button as a user gives it: on a check box or a radio button, on its box
// (past its caption the click would miss).
inline void clickButton(QAbstractButton *button)
{
    const bool boxed = qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      boxed ? QPoint(6, button->height() / 2) : button->rect().center());
}

// The same for the button of that name in parent.
inline void click(QObject *parent, const char *name)
{
    clickButton(widget<QAbstractButton>(parent, name));
}
