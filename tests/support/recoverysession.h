#pragma once

#include <QString>

// What the recovery session's "churn" mode puts at the end of its document at step n (odd): a
// few hundred kilobytes that differ from step to step.
inline QString CompactionBlock(int n)
{
    return QStringLiteral("<TD>%1 \u00e9t\u00e9</TD>").arg(n).repeated(20000);
}
