/*
 * Compares the first and last four characters of a name with the mask and changes the name on Yes.
 * Both tests work on the same copy in turn, so the ending is judged after the start may have been
 * rebuilt. A rebuilt name already ends in ".ini" and raises no second question.
 */
#include "wizard/rules/ini_name_check.h"

#include "core/file_names.h"
#include "core/utf8_text.h"

namespace orv {
namespace {

constexpr const char* kMaskPrefix = "orva";
constexpr const char* kMaskEnding = ".ini";
constexpr std::size_t kCompared = 4;

// Byte offsets of character boundaries in UTF-8 text, so that the first and
// last four characters are taken whole, never half a letter.
std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
        ++end;
        while (end < text.size() && isUtf8Continuation(text[end]))
            ++end;
    }
    return text.substr(0, end);
}

std::string lastCharacters(const std::string& text, std::size_t count) {
    std::size_t start = text.size();
    for (std::size_t taken = 0; start > 0 && taken < count; ++taken) {
        --start;
        while (start > 0 && isUtf8Continuation(text[start]))
            --start;
    }
    return text.substr(start);
}

} // namespace

std::string checkIniFileName(const std::string& name, const AskYesNo& ask) {
    std::string kept = name;
    const std::string start = firstCharacters(kept, kCompared);
    // Only the comparison folds case: "MyMenu.ini" becomes "orvaMyMe.ini", keeping its capitals.
    // An empty name becomes "orva.ini".
    if (foldNameCase(start) != kMaskPrefix && ask(kIniMaskQuestion))
        kept = kMaskPrefix + start + kMaskEnding;
    if (foldNameCase(lastCharacters(kept, kCompared)) != kMaskEnding && ask(kIniMaskQuestion))
        kept += kMaskEnding;
    return kept;
}

} // namespace orv
