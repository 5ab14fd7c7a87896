#pragma once

#include <cstddef>
#include <string>

namespace orv {

// True for the characters that would make a file name a path: "\", "/", ":".
bool isPathCharacter(char32_t character);

// A key typed into one of the panel's two name boxes, with the box as it was
// just before the key. Positions count bytes of the UTF-8 text.
struct NameBoxKey {
    std::string text;
    std::size_t selectionStart = 0; // the cursor when nothing is selected
    std::size_t selectionLength = 0;
    std::string typed; // the key's text, UTF-8
};

struct NameBoxAfterKey {
    bool refused = false; // the key was a path character and is taken back
    std::string text;     // the box's text after a refused key
    std::size_t cursor = 0;
};

// What a refused path character leaves in a box: the character is first
// inserted in place of the selection and then taken back with one Backspace,
// so the text is as before except that a replaced selection stays deleted.
// Any other key is not refused and leaves the box to the window.
NameBoxAfterKey afterNameBoxKey(const NameBoxKey& key);

} // namespace orv
