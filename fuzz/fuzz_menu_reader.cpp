// Feeds arbitrary bytes to the menu file reader, and writes back what it read:
// a file that was read must always build again, since every text read from
// Windows-1252 can be stored in it.
#include "menu_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orv::MenuDefinition read = orv::parseMenuDefinition(orv::MenuDefinition{}, bytes);
    const orv::BuildResult built = orv::buildMenuFile(read, orv::editorWriter());
    if (built.outcome.status != orv::WriteStatus::written)
        std::abort();
    const orv::MenuDefinition again = orv::parseMenuDefinition(orv::MenuDefinition{}, built.bytes);
    if (again.buttonCount != read.buttonCount || again.caption != read.caption)
        std::abort();
    return 0;
}
