#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

// The colours of HTML source: a style for each byte of a piece of text, found by a small
// scanner that knows tags, attribute names, values, comments and entities. It never parses the
// page: it starts from a state guessed from the text just before the piece, so that any piece
// of a document of any size can be coloured alone.
namespace htmlstyle {

enum Style : std::uint8_t {
    Text = 0,
    Tag = 1,       // "<", the tag name, ">"
    Attribute = 2, // an attribute's name
    Value = 3,     // an attribute's value, quoted or not
    Comment = 4,   // "<!-- ... -->"
    Entity = 5,    // "&amp;"
};
inline constexpr int kStyleCount = 6;

// Each style has a twin that looks the same, this much higher: ShortRuns alternates between
// them to cut a long run into short ones.
inline constexpr int kTwin = 8;

// Where the scanner stands between two bytes.
enum class State : std::uint8_t { Text, TagName, InTag, AfterEquals, Quoted, Bare, Comment };

// The state after the text before a piece, from at most the last bytes of that text.
State StateAfter(const char *text, long length);

// Styles bytes of text scanned from state; styles has room for length bytes.
void StyleBytes(const char *text, long length, State state, std::uint8_t *styles);

// Cuts every run of one style into runs of at most kLongestRun bytes (a character more at
// most) by moving bytes to the style's twin: after a blank once a run has kBlankCut bytes,
// else where it grows too long, never inside a character. The cuts depend only on the text
// since the run began, so the same words come out as the same runs wherever they stand.
inline constexpr int kLongestRun = 24;
inline constexpr int kBlankCut = 12;
void ShortRuns(const char *text, long length, std::uint8_t *styles);

} // namespace htmlstyle
