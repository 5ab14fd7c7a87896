/*
 * Works out on a copy of the text what a refused path character leaves behind.
 */
#include "editor/panel/name_box_key.h"

#include <algorithm>

namespace orv {

bool isPathCharacter(char32_t character) {
    return character == U'\\' || character == U'/' || character == U':';
}

NameBoxAfterKey afterNameBoxKey(const NameBoxKey& key) {
    if (key.typed.size() != 1 || !isPathCharacter(static_cast<unsigned char>(key.typed[0])))
        return {};
    // Both clamps keep erase inside the text: with 5 bytes, start 3 and length 9 become 3 and 2.
    const std::size_t start = std::min(key.selectionStart, key.text.size());
    const std::size_t length = std::min(key.selectionLength, key.text.size() - start);
    std::string text = key.text;
    text.erase(start, length);
    return {true, text, start};
}

} // namespace orv
