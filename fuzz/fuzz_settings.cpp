// Fuzz target: the settings file reader. Whatever it accepts, it writes back in a form that
// reads back the same.
#include "settings/inifile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    int skipped = 0;
    const std::optional<IniData> read = IniData::parse(bytes, &skipped);
    if (!read)
        return 0;
    const std::optional<IniData> again = IniData::parse(read->serialize());
    if (!again || again->sections().size() != read->sections().size())
        std::abort();
    for (const IniData::Section &section : read->sections()) {
        for (const IniData::Entry &entry : section.entries) {
            if (again->value(section.name, entry.key) != read->value(section.name, entry.key))
                std::abort();
        }
    }
    return 0;
}
