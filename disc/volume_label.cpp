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
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const std::string& ch = chars[i];
        const char c = ch.size() == 1 ? ch[0] : '\0';
        if (i < kPrimaryLength) {
            if (c >= 'a' && c <= 'z')
                result.primary += static_cast<char>(c - 'a' + 'A');
            else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
                result.primary += c;
            else
                result.primary += '_';
        }
        if (i < kJolietLength)
            result.joliet += ch;
    }
    result.cut = chars.size() > kJolietLength;
    return result;
}

} // namespace orv::disc
