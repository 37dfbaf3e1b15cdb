#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

// What HTML Tidy finds, told in this program's own words, through the translation catalogues:
// Tidy's messages name its options and the mending it would do, never what the author wrote
// wrong. Names in them are written as the page writes its names.
namespace tidywords {

// One of Tidy's message arguments: text, or a number.
using Arguments = QVariantList;

// The words for the message key Tidy gave, with its arguments, names in them written by
// named (which puts a name in the page's letter case).
QString Words(const char *key, const Arguments &arguments,
              const std::function<QString(const QString &)> &named);

// Whether a key has words of its own; a key without is told by a plain sentence that says
// there is a problem here.
bool HasWordsFor(const char *key);

} // namespace tidywords
