#pragma once

#include <QByteArray>
#include <QString>

// Text as the editor holds it: one character ("\n") for a line break; CR LF and lone CR
// become "\n". One pass, in place.
QString NormaliseLineBreaks(QString text);

// The same for text in UTF-8 bytes.
QByteArray NormaliseLineBreaks(QByteArray text);
