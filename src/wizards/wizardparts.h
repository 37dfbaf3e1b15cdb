#pragma once

#include "platform/pushbutton.h"

#include <QString>

// What the wizards' windows have in common.

// A fixed-size dialog with a title and a close box, and no minimise or maximise button.
inline constexpr Qt::WindowFlags kWizardWindowFlags = Qt::Dialog | Qt::WindowTitleHint
                                                      | Qt::WindowCloseButtonHint
                                                      | Qt::MSWindowsFixedSizeDialogHint;

// A named button that Enter in a text box does not press, and Return on it does.
inline QPushButton *WizardButton(const char *name, const QString &caption)
{
    return NamedButton(QString::fromLatin1(name), caption);
}
