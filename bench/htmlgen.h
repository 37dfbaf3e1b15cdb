#pragma once

#include <QByteArray>

// A plausible hand-written HTML page of about the given size, lines ending in CR LF.
QByteArray GenerateHtml(qsizetype bytes);
