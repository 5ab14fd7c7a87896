#pragma once

#include <string>

namespace orv {

// How often the player moves a scrolling caption on by one character.
constexpr int kCaptionScrollMilliseconds = 250;

// The caption as the taskbar shows it after `step` moves of a menu that
// scrolls its caption: the text runs to the left, one character per step,
// and comes round again after a gap of three spaces. Characters are counted
// whole (a character of several UTF-8 bytes moves as one). An empty caption
// stays empty; a negative step counts as 0.
std::string scrolledCaption(const std::string& caption, int step);

} // namespace orv
