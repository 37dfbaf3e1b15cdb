#pragma once

#include "editor/editor.h"

#include <memory>

class QWidget;

// The editor of a document window (text1): the contract together with the widget behind it,
// which parent holds in its layout. The only place that chooses the text widget.
std::unique_ptr<Editor> CreateDocumentEditor(QWidget *parent = nullptr);
