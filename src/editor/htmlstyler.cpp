#include "editor/htmlstyler.h"

#include <cstring>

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

// How far back the state is guessed from: far enough for any tag, not for a long comment.
constexpr long kLookBack = 4096;

} // namespace

State StateAfter(const char *text, long length)
{
    // Start where the state is known: in text, after the last ">" or "-->" of the window,
    // unless a comment opened after that.
    const long from = length > kLookBack ? length - kLookBack : 0;
    long start = from;
    for (long i = length - 1; i >= from; --i) {
        if (text[i] == '>') {
            start = i + 1;
            break;
        }
    }
    Scanner scanner{State::Text};
    // A comment opened before the last ">" and not closed is still open.
    for (long i = from; i + 3 < length; ++i) {
        if (std::memcmp(text + i, "<!--", 4) == 0) {
            const char *close = nullptr;
            for (long j = i + 4; j + 2 < length; ++j) {
                if (std::memcmp(text + j, "-->", 3) == 0) {
                    close = text + j;
                    break;
                }
            }
            if (!close) {
                return State::Comment;
            }
            i = close - text + 2;
        }
    }
    for (long i = start; i < length;)
        i += scanner.step(text, i, length, nullptr);
    return scanner.state;
}

void StyleBytes(const char *text, long length, State state, std::uint8_t *styles)
{
    Scanner scanner{state};
    for (long i = 0; i < length;) {
        const long styled = scanner.step(text, i, length, styles);
        i += styled;
    }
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
        if (style != styles[i - 1] % kTwin) {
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
        styles[i] = std::uint8_t(style + variant * kTwin);
    }
}

} // namespace htmlstyle
