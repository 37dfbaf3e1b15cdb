#include "editor/htmlstyler.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace htmlstyle {

namespace {

struct Scanner {
    State state;
    char quote = '"';

    // The style of the byte at text[i], moving the state on; may style bytes after it too and
    // returns how many bytes it styled.
    long step(const char *text, long i, long length, std::uint8_t *styles)
    {
        const char c = text[i];
        switch (state) {
        case State::Text:
            if (c == '<') {
                if (i + 3 < length && std::memcmp(text + i, "<!--", 4) == 0) {
                    state = State::Comment;
                    if (styles)
                        std::memset(styles + i, Comment, 4);
                    return 4;
                }
                state = State::TagName;
                return put(styles, i, Tag);
            }
            if (c == '&') {
                long j = i + 1;
                while (j < length && j - i < 12 && (isalnum(text[j]) || text[j] == '#'))
                    ++j;
                if (j < length && text[j] == ';' && j > i + 1) {
                    if (styles)
                        std::memset(styles + i, Entity, std::size_t(j + 1 - i));
                    return j + 1 - i;
                }
            }
            return put(styles, i, Text);
        case State::TagName: // a word ends at a blank or the end of the tag
        case State::Bare:
            if (c == '>') {
                state = State::Text;
                return put(styles, i, Tag);
            }
            if (isspace(c)) {
                state = State::InTag;
                return put(styles, i, Text);
            }
            return put(styles, i, state == State::TagName ? Tag : Value);
        case State::InTag:
            if (c == '>') {
                state = State::Text;
                return put(styles, i, Tag);
            }
            if (c == '=') {
                state = State::AfterEquals;
                return put(styles, i, Text);
            }
            return put(styles, i, isspace(c) ? Text : Attribute);
        case State::AfterEquals:
            if (c == '"' || c == '\'') {
                state = State::Quoted;
                quote = c;
                return put(styles, i, Value);
            }
            if (isspace(c))
                return put(styles, i, Text);
            if (c == '>') {
                state = State::Text;
                return put(styles, i, Tag);
            }
            state = State::Bare;
            return put(styles, i, Value);
        case State::Quoted:
            if (c == quote)
                state = State::InTag;
            return put(styles, i, Value);
        case State::Comment:
            if (c == '-' && i + 2 < length && text[i + 1] == '-' && text[i + 2] == '>') {
                state = State::Text;
                if (styles)
                    std::memset(styles + i, Comment, 3);
                return 3;
            }
            return put(styles, i, Comment);
        }
        return 1;
    }

    static long put(std::uint8_t *styles, long i, Style style)
    {
        if (styles)
            styles[i] = style;
        return 1;
    }

    static bool isspace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isalnum(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
};

// How far back an open comment is looked for.
constexpr long kCommentLookBack = 64 * 1024;

} // namespace

State StateAfter(const char *text, long length)
{
    // A comment is open if the last "<!--" before has no "-->" after it. Both hold "--": going
    // back from dash to dash, the first of them met tells (a closing that shares a dash with
    // an opening, as in "<!-->" and "<!--->", closes nothing).
    const long stop = std::max(0L, length - kCommentLookBack);
    for (long end = length; end > stop;) {
        const void *dash = memrchr(text + stop, '-', std::size_t(end - stop));
        if (!dash)
            break;
        const long i = static_cast<const char *>(dash) - text;
        if (i >= 3 && std::memcmp(text + i - 3, "<!--", 4) == 0)
            return State::Comment;
        if (i >= 1 && text[i - 1] == '-' && i + 1 < length && text[i + 1] == '>') {
            if (i >= 4 && std::memcmp(text + i - 4, "<!--", 4) == 0)
                return State::Comment;
            break;
        }
        end = i;
    }
    // Elsewhere the state is known after the last ">": text. From there the scanner finds it,
    // skipping text and quoted values (a picture's data may be megabytes) in one stride.
    const void *close = memrchr(text, '>', std::size_t(length));
    Scanner scanner{State::Text};
    for (long i = close ? long(static_cast<const char *>(close) - text) + 1 : 0; i < length;) {
        if (scanner.state == State::Text || scanner.state == State::Quoted) {
            const char wanted = scanner.state == State::Text ? '<' : scanner.quote;
            const void *next = std::memchr(text + i, wanted, std::size_t(length - i));
            if (!next)
                break;
            i = static_cast<const char *>(next) - text;
        }
        i += scanner.step(text, i, length, nullptr);
    }
    return scanner.state;
}

State StyleBytes(const char *text, long length, State state, std::uint8_t *styles)
{
    Scanner scanner{state};
    for (long i = 0; i < length;) {
        const long styled = scanner.step(text, i, length, styles);
        i += styled;
    }
    return scanner.state;
}

namespace {

// A mark of the four bytes before text[i]: a number that depends on them alone.
std::uint32_t Mark(const char *text, long i)
{
    std::uint32_t hash = 0;
    for (long j = i - 4; j < i; ++j)
        hash = hash * 0x9E3779B1u + static_cast<unsigned char>(text[j]);
    return hash;
}

} // namespace

void ShortRuns(const char *text, long length, std::uint8_t *styles)
{
    int run = 1;     // bytes in the run so far
    int variant = 0; // which look-alike of its style the run has
    for (long i = 1; i < length; ++i) {
        const int style = styles[i];
        if (style != BaseStyle(styles[i - 1])) {
            variant = 0;
            run = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && run >= kShortestCut) {
            // A run ends after a blank, where the bytes before it are marked, or when full;
            // the next one takes the look-alike the mark names, if the last one had another.
            const std::uint32_t mark = Mark(text, i);
            if (text[i - 1] == ' ' || mark >> 29 == 0 || run >= kLongestRun) {
                const int named = int(mark % kLookAlikes);
                variant = named != variant ? named : (named + 1) % kLookAlikes;
                run = 1;
            } else {
                ++run;
            }
        } else {
            ++run;
        }
        styles[i] = std::uint8_t(style + variant * TwinDistance(style));
    }
}

} // namespace htmlstyle
