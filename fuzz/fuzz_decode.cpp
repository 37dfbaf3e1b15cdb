// Fuzz target: the document decoder (UTF-8, UTF-16 and Windows-1252 detection, line breaks).
// A text it accepts has its line breaks as "\n" alone, and reads the same as UTF-8 bytes or
// as text.
#include "document/documentfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReadResult text = DecodeDocument(bytes, TextForm::Utf16);
    const ReadResult utf8 = DecodeDocument(bytes, TextForm::Utf8WhenPossible);
    if (text.ok != utf8.ok)
        std::abort();
    if (!text.ok || text.richText)
        return 0;
    if (text.text.contains(QLatin1Char('\r')) || utf8.plainText() != text.text
        || text.format.finalLineBreak != utf8.format.finalLineBreak)
        std::abort();
    return 0;
}
