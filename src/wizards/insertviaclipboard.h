#pragma once

#include <QString>

#include <functional>

class QWidget;

// Where a wizard's text goes: replaces the target's selection (or goes in at its caret) and
// leaves the caret after it. Empty when there is no target (no document is open).
using TextTarget = std::function<void(const QString &text)>;

// Puts text on the system clipboard in place of what it held, hands the clipboard's text to
// the target, and closes the dialog that called it. A step that cannot be done is skipped:
// without a target the text stays on the clipboard all the same.
void InsertViaClipboard(const QString &text, const TextTarget &target, QWidget *caller);
