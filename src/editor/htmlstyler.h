#pragma once

#include <QByteArray>
#include <QColor>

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

// The colours of the styles on a light and on a dark background, in style order (Text has the
// text's own colour).
inline constexpr QRgb kLightColours[kStyleCount] = {0,        0x1a4d9c, 0x8a3b00,
                                                    0x0a7d20, 0x7a7a7a, 0x9c1a7a};
inline constexpr QRgb kDarkColours[kStyleCount] = {0,        0x7fb8ff, 0xf0b070,
                                                   0x9fe08c, 0x9a9a9a, 0xff9ee0};

// Each style has look-alikes, kTwin and twice kTwin higher: ShortRuns moves bytes to them to
// cut a long run into short ones.
inline constexpr int kTwin = 8;
inline constexpr int kLookAlikes = 3;

// The styles of a document read from rich-text source show its formats from kFirstFormat on
// (32 to 39 are Scintilla's own), kFormatCount of them, each with its look-alikes kFormatTwin
// and twice kFormatTwin higher.
inline constexpr int kFirstFormat = 40;
inline constexpr int kFormatTwin = 72;
inline constexpr int kFormatCount = kFormatTwin;

// The style a look-alike stands for, and how far above it its own look-alikes are.
constexpr int BaseStyle(int style)
{
    return style < kFirstFormat ? style % kTwin
                                : kFirstFormat + (style - kFirstFormat) % kFormatTwin;
}
constexpr int TwinDistance(int style)
{
    return style < kFirstFormat ? kTwin : kFormatTwin;
}

// How far back a view looks for the state the text before what it shows leaves: the start of
// the tag that holds a picture's data some megabytes long.
inline constexpr long kStateLookBack = 8L << 20;

// Where the scanner stands between two bytes.
enum class State : std::uint8_t { Text, TagName, InTag, AfterEquals, Quoted, Bare, Comment };

// The state after the text before a piece, found from the last ">" of that text (the caller
// gives as much of it as is worth a look) and, for an open comment, from its last 64 KB.
State StateAfter(const char *text, long length);

// Styles bytes of text scanned from state; styles has room for length bytes. Returns the state
// after them (a quoted value taken as in double quotes).
State StyleBytes(const char *text, long length, State state, std::uint8_t *styles);

// Cuts every run of one style into runs of at most kLongestRun bytes (a character more at
// most) by moving bytes to the style's look-alikes. Once a run has kShortestCut bytes it ends
// after a blank or where the four bytes before make a mark (one place in eight), failing that
// where it is full; never inside a character. Where the runs are cut and which look-alike
// each takes depend on the text near the cut alone: the same words come out as the same runs
// wherever they stand, and after an edit the runs are again those of before within a
// kilobyte or so. Scintilla keeps the measures of runs this short, so a long line is measured once.
inline constexpr int kLongestRun = 26;
inline constexpr int kShortestCut = 20;
// The styles given are styles that stand for themselves (HTML styles or formats).
void ShortRuns(const char *text, long length, std::uint8_t *styles);

} // namespace htmlstyle
