#pragma once

#include <string_view>
#include <vector>

// Where a page's markup folds: elements that span lines (those with an end tag: not BR or IMG,
// nor P, LI or TD, whose end tags may be left out) and comments. Read from the text alone, with
// the text of scripts and styles passed over.
namespace foldlevels {

struct Line {
    int level = 0;       // how deep the line starts (the least it reaches, when it closes first)
    bool header = false; // what it opens goes on past it: it folds what follows
};

// One entry a line of text (UTF-8, lines ending in "\n").
std::vector<Line> Of(std::string_view text);

} // namespace foldlevels
