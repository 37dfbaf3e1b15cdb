#pragma once

#include "editor/textformat.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

// A reader of rich-text source (RTF) of our own: the plain text it shows, line breaks as "\n",
// with the formats of its runs and the alignment of its paragraphs. It reads groups, control
// words and symbols, the font and colour tables, \'hh bytes in the document's code page
// (\ansicpg, Windows-1252 unless it says otherwise), \uN with its \ucN skip count, and skips
// the destinations that are not text (\* groups, pictures, objects, headers, footnotes...).
// Damaged source gives the best text it can: nesting, words, numbers and tables are bounded,
// and reading takes time in proportion to the source.
namespace rtf {

enum class Alignment { Left, Centre, Right, Justified };

struct Paragraph {
    int start = 0; // where it begins in the text
    Alignment alignment = Alignment::Left;
};

struct Document {
    QString text;
    std::vector<FormattedRun> runs; // stretches in a format other than plain, in order
    std::vector<Paragraph> paragraphs;
};

// Whether bytes hold rich-text source: they begin with "{\rtf".
bool IsRichText(QByteArrayView bytes);

Document Read(QByteArrayView bytes);

} // namespace rtf
