#include "editor/foldlevels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace foldlevels {
namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

bool IsNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// A name of up to eight letters (lower case) as one number; 0 for a longer one.
std::uint64_t KeyOf(std::string_view name)
{
    if (name.size() > 8)
        return 0;
    std::uint64_t key = 0;
    for (const char c : name)
        key = (key << 8) | std::uint8_t(c);
    return key;
}

// Elements that never enclose lines of their own: void ones, and those whose end tag may be
// left out (a page that leaves it out would fold wrong otherwise).
bool Encloses(std::string_view name)
{
    static const std::vector<std::uint64_t> never = [] {
        const char *const names[] = {
            "area", "base",   "basefont", "br",     "col",      "embed",    "frame",  "hr",
            "img",  "input",  "isindex",  "link",   "meta",     "param",    "source", "track",
            "wbr",  "keygen", "nextid",   "spacer", "tab",      "overlay",  "p",      "li",
            "dt",   "dd",     "rt",       "rp",     "option",   "optgroup", "tr",     "td",
            "th",   "thead",  "tbody",    "tfoot",  "colgroup", "caption",  "head",   "body",
            "html", "lh",     "image",    "bgsound"};
        std::vector<std::uint64_t> keys;
        for (const char *each : names)
            keys.push_back(KeyOf(each));
        std::sort(keys.begin(), keys.end());
        return keys;
    }();
    const std::uint64_t key = KeyOf(name);
    return key == 0 || !std::binary_search(never.begin(), never.end(), key);
}

} // namespace

std::vector<Line> Of(std::string_view text)
{
    std::vector<Line> lines;
    int depth = 0;
    int least = 0; // the least depth on the current line
    const auto endLine = [&] {
        lines.push_back({least, false});
        least = depth;
    };
    const auto close = [&] {
        depth = std::max(0, depth - 1);
        least = std::min(least, depth);
    };
    const char *data = text.data();
    const std::size_t size = text.size();
    char name[16];
    for (std::size_t at = 0; at < size; ++at) {
        // Text runs to the next "<", its line breaks counted on the way: most of a page.
        const void *found = std::memchr(data + at, '<', size - at);
        const std::size_t lt = found ? std::size_t(static_cast<const char *>(found) - data) : size;
        for (const char *line = data + at;
             (line = static_cast<const char *>(std::memchr(line, '\n', data + lt - line))); ++line)
            endLine();
        at = lt;
        if (at + 1 >= size)
            break;
        // A comment: one level until its end.
        if (data[at + 1] == '!' && text.compare(at, 4, "<!--") == 0) {
            const std::size_t end = text.find("-->", at + 4);
            ++depth;
            const std::size_t stop = end == std::string_view::npos ? size : end + 3;
            for (std::size_t i = at + 4; i < stop && i < size; ++i) {
                if (data[i] == '\n')
                    endLine();
            }
            close();
            at = stop - 1;
            continue;
        }
        const bool end = data[at + 1] == '/';
        std::size_t from = at + (end ? 2 : 1);
        std::size_t length = 0;
        while (from + length < size && IsNameCharacter(data[from + length]) && length < sizeof name)
            ++length;
        if (length == 0 || length >= sizeof name)
            continue;
        for (std::size_t i = 0; i < length; ++i)
            name[i] = Lower(data[from + i]);
        const std::string_view element(name, length);
        if (end) {
            if (Encloses(element))
                close();
            continue;
        }
        // The start tag to its ">", quoted values and all.
        std::size_t gt = from + length;
        char quote = 0;
        for (; gt < size; ++gt) {
            const char t = data[gt];
            if (quote) {
                if (t == quote)
                    quote = 0;
            } else if (t == '"' || t == '\'') {
                quote = t;
            } else if (t == '>') {
                break;
            }
            if (t == '\n')
                endLine();
        }
        if (gt >= size)
            break;
        at = gt;
        if (data[gt - 1] == '/' || !Encloses(element))
            continue;
        ++depth;
        // A script's or a style's text is not markup: up to its end tag.
        if (element == "script" || element == "style") {
            const std::string_view closing = element == "script" ? "</script" : "</style";
            std::size_t stop = gt + 1;
            for (; stop < size; ++stop) {
                if (data[stop] == '\n') {
                    endLine();
                } else if (data[stop] == '<' && stop + closing.size() <= size) {
                    bool same = true;
                    for (std::size_t i = 0; i < closing.size() && same; ++i)
                        same = Lower(data[stop + i]) == closing[i];
                    if (same)
                        break;
                }
            }
            at = stop - 1;
        }
    }
    endLine();
    // A line folds what follows it when the next one starts deeper than it.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        lines[i].header = lines[i + 1].level > lines[i].level;
    return lines;
}

} // namespace foldlevels
