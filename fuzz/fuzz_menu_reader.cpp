// Feeds arbitrary bytes to the menu file reader, and writes back what it read:
// a file that was read must always build again, since every text read from
// Windows-1252 can be stored in it. Reading with the line map must give the
// same record, and the lines of the buttons must follow one another.
#include "core/menu_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orv::MenuDefinition read = orv::parseMenuDefinition(orv::MenuDefinition{}, bytes);
    orv::MenuFileLines lines;
    const orv::MenuDefinition mapped =
        orv::parseMenuDefinition(orv::MenuDefinition{}, bytes, &lines);
    if (mapped.buttonCount != read.buttonCount ||
        mapped.buttons[0].caption != read.buttons[0].caption)
        std::abort();
    int previous = lines.animationStyle;
    for (const orv::ButtonLines& button : lines.buttons) {
        if (button.caption != 0 && button.caption <= previous)
            std::abort();
        if (button.caption != 0)
            previous = button.caption;
    }
    if (lines.firstUnreadLine != 0 && lines.firstUnreadLine <= previous)
        std::abort();
    const orv::BuildResult built = orv::buildMenuFile(read, orv::editorWriter());
    if (built.outcome.status != orv::WriteStatus::written)
        std::abort();
    const orv::MenuDefinition again = orv::parseMenuDefinition(orv::MenuDefinition{}, built.bytes);
    if (again.buttonCount != read.buttonCount || again.caption != read.caption)
        std::abort();
    return 0;
}
