#pragma once

#include <QString>

// The text without the blanks (spaces) at its start and end, as the old platform trimmed typed
// values; tabs and line breaks stay.
inline QString TrimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}
