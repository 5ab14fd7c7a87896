#pragma once

#include "core/text_format_profile.h"
#include "core/window_layer.h"

#include <optional>
#include <string>

namespace orv {

// What the author typed into the "Set Color Value" input box of a colour
// component, read as one of three outcomes.
struct ComponentEntry {
    enum class Kind { ignored, value, invalid };
    Kind kind = Kind::ignored;
    int value = 0; // 0..255, meaningful for Kind::value only

    static ComponentEntry ignored() { return {Kind::ignored, 0}; }
    static ComponentEntry valueOf(int n) { return {Kind::value, n}; }
    static ComponentEntry invalid() { return {Kind::invalid, 0}; }
    bool operator==(const ComponentEntry&) const = default;
};

// Reads an input box answer; never throws and never fails on any text.
//
// The empty text (also what Cancel gives) is ignored. Otherwise the text must
// read as a number v with -1 < v < 256, and v rounded to the nearest whole
// number, halves to the even neighbour, must lie in 0..255: 12.5 gives 12,
// 13.5 gives 14, -0.4 gives 0, while 255.6, 256, -1 and -0.6 are invalid.
//
// Notations accepted: blanks (spaces, tabs) before and after the number, one
// optional sign ("+" or "-"), decimal digits with an optional fraction after a
// point ("12.5", ".5", "7."), and an optional exponent ("1e2"). The point is
// the only decimal separator whatever the locale, so "12,5" is invalid, as are
// thousands separators, hexadecimal, "inf", "nan", a text of blanks alone,
// line breaks and every other character.
ComponentEntry parseComponentEntry(const std::string& text);

// The input box's title, and its prompt for slider 0 (red), 1 (green) or
// 2 (blue). Any other index names no component.
inline constexpr const char* kComponentInputTitle = "Set Color Value";
std::string componentInputPrompt(int sliderIndex);

// The "..." button of slider `sliderIndex`: shows the input box proposing
// `proposed` and gives the value to set the slider to. An empty answer gives
// nothing; an invalid one shows the program's message (OK, no icon, the
// program's title) and gives nothing, so the slider keeps its value.
std::optional<int> askComponentValue(WindowLayer& layer, const TextFormatProfile& profile,
                                     int sliderIndex, int proposed);

} // namespace orv
