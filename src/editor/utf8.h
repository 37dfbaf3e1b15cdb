#pragma once

#include <QtGlobal>

#include <algorithm>

// Counting in UTF-8 bytes: what every part of the program that turns byte positions into UTF-16
// units or characters (code points) goes by. A count adds up over any split of the bytes, so it
// may start or stop inside a character.
namespace utf8 {

inline bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The UTF-16 units of the character a byte begins: two for a four-byte sequence, one for any
// other lead byte, none for a byte inside a character.
inline int UnitsOf(char byte)
{
    const auto c = static_cast<unsigned char>(byte);
    return IsContinuation(byte) ? 0 : c >= 0xF0 ? 2 : 1;
}

// The bytes of the character a lead byte begins (a stray continuation byte counts as one).
inline int LengthOf(char byte)
{
    const auto c = static_cast<unsigned char>(byte);
    return c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

inline qint64 Units(const char *text, qint64 length)
{
    qint64 units = 0;
    for (qint64 i = 0; i < length; ++i)
        units += UnitsOf(text[i]);
    return units;
}

inline qint64 Characters(const char *text, qint64 length)
{
    qint64 characters = 0;
    for (qint64 i = 0; i < length; ++i)
        characters += qint64(!IsContinuation(text[i]));
    return characters;
}

// The byte at which units UTF-16 units of text end; inside a surrogate pair, the byte where that
// character starts.
inline qint64 ByteAfterUnits(const char *text, qint64 length, qint64 units)
{
    qint64 counted = 0;
    qint64 i = 0;
    while (i < length && counted < units) {
        const int needed = std::max(1, UnitsOf(text[i]));
        if (counted + needed > units)
            break;
        counted += needed;
        i += LengthOf(text[i]);
    }
    return std::min(i, length);
}

} // namespace utf8
