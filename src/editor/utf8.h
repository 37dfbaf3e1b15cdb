#pragma once

#include <QtGlobal>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

struct Counts {
    qint64 units = 0;      // UTF-16 units
    qint64 characters = 0; // code points
    qint64 breaks = 0;     // "\n"
};

// The UTF-16 units, characters and line breaks of text, in one pass: sixteen bytes at a time
// where the processor can, since every byte of a large text goes through here when it loads.
inline Counts Count(const char *text, qint64 length)
{
    Counts counts;
    qint64 i = 0;
#if defined(__SSE2__)
    // Compared as signed bytes, continuation bytes (0x80 to 0xBF) are the ones not above 0xBF.
    const __m128i lastContinuation = _mm_set1_epi8(char(0xBF));
    const __m128i fourByteLead = _mm_set1_epi8(char(0xF0));
    const __m128i newline = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    while (length - i >= 16) {
        // Each byte of a sum counts up to 255 blocks, then the sums are added up.
        __m128i leads = zero;
        __m128i pairs = zero;
        __m128i breaks = zero;
        const qint64 blocks = std::min<qint64>((length - i) / 16, 255);
        for (qint64 b = 0; b < blocks; ++b, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
            leads = _mm_sub_epi8(leads, _mm_cmpgt_epi8(v, lastContinuation));
            pairs = _mm_sub_epi8(pairs,
                                 _mm_cmpeq_epi8(_mm_and_si128(v, fourByteLead), fourByteLead));
            breaks = _mm_sub_epi8(breaks, _mm_cmpeq_epi8(v, newline));
        }
        const auto total = [zero](__m128i sums) {
            const __m128i halves = _mm_sad_epu8(sums, zero);
            return qint64(_mm_cvtsi128_si32(halves))
                   + qint64(_mm_cvtsi128_si32(_mm_unpackhi_epi64(halves, halves)));
        };
        const qint64 leadCount = total(leads);
        counts.characters += leadCount;
        counts.units += leadCount + total(pairs);
        counts.breaks += total(breaks);
    }
#endif
    for (; i < length; ++i) {
        counts.units += UnitsOf(text[i]);
        counts.characters += qint64(!IsContinuation(text[i]));
        counts.breaks += qint64(text[i] == '\n');
    }
    return counts;
}

inline qint64 Units(const char *text, qint64 length)
{
    return Count(text, length).units;
}

inline qint64 Characters(const char *text, qint64 length)
{
    return Count(text, length).characters;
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
