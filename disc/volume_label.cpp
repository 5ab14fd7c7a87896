#include "disc/volume_label.h"

#include <vector>

namespace orv::disc {
namespace {

constexpr std::size_t kPrimaryLength = 32;
constexpr std::size_t kJolietLength = 16;

// The label's characters, each as its UTF-8 bytes; a stray byte stands alone.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !out.empty() &&
            static_cast<unsigned char>(out.back()[0]) >= 0xC0)
            out.back() += c;
        else
            out.emplace_back(1, c);
    }
    return out;
}

} // namespace

VolumeLabel cutVolumeLabel(const std::string& label) {
    VolumeLabel result;
    result.full = label;
    const std::vector<std::string> chars = characters(label);
    std::size_t jolietLength = 0;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string& ch = chars[i];
        const char c = ch.size() == 1 ? ch[0] : '\0';
        if (i < kPrimaryLength) {
            if (c >= 'a' && c <= 'z') {
                result.primary += static_cast<char>(c - 'a' + 'A');
            } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
                result.primary += c;
            } else {
                result.primary += '_';
                // A blank is written "_" there by custom; anything else is lost.
                result.cut = result.cut || c != ' ';
            }
        } else {
            result.cut = true;
        }
        // Joliet holds 16-bit characters only: one beyond them (an emoji),
        // or a byte that is no UTF-8, is written "_" there.
        const bool beyond = ch.size() == 4 || static_cast<unsigned char>(ch[0]) >= 0xF0 ||
                            (static_cast<unsigned char>(ch[0]) >= 0x80 && ch.size() == 1);
        if (jolietLength < kJolietLength) {
            result.joliet += beyond ? std::string("_") : ch;
            ++jolietLength;
            result.cut = result.cut || beyond;
        } else {
            result.cut = true;
        }
    }
    return result;
}

} // namespace orv::disc
