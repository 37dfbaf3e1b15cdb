// Fuzz target: the rich-text reader. Any bytes give a text whose runs and paragraphs lie
// inside it, in order, and no surrogate without its other half.
#include "document/rtfreader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const rtf::Document document = rtf::Read(bytes);
    const int length = int(document.text.size());
    if (length > qsizetype(size))
        std::abort(); // never more text than source
    int end = 0;
    for (const FormattedRun &run : document.runs) {
        if (run.start < end || run.length <= 0 || run.start + run.length > length)
            std::abort();
        end = run.start + run.length;
    }
    int start = -1;
    for (const rtf::Paragraph &paragraph : document.paragraphs) {
        if (paragraph.start <= start || paragraph.start > length)
            std::abort();
        start = paragraph.start;
    }
    for (qsizetype i = 0; i < document.text.size(); ++i) {
        const QChar c = document.text[i];
        if (c.isHighSurrogate() && i + 1 < document.text.size() && document.text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            std::abort();
    }
    return 0;
}
