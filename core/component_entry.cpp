/*
 * Turns what is typed for a colour component into a slider value or into nothing.
 * askComponentValue shows the input box, has parseComponentEntry judge the answer and shows a
 * message only when it is invalid.
 */
#include "core/component_entry.h"

#include "core/number_text.h"

#include <array>

namespace orv {

ComponentEntry parseComponentEntry(const std::string& text) {
    if (text.empty())
        return ComponentEntry::ignored();
    const std::optional<double> number = parseNumber(text);
    // Written as a negated range test so that a NaN would be refused too.
    if (!number || !(*number > -1.0 && *number < 256.0))
        return ComponentEntry::invalid();
    const double rounded = roundHalfEven(*number);
    // 255.6 passes the first test but rounds to 256, and -0.6 to -1; both are caught here.
    if (rounded < 0.0 || rounded > 255.0)
        return ComponentEntry::invalid();
    return ComponentEntry::valueOf(static_cast<int>(rounded));
}

std::string componentInputPrompt(int sliderIndex) {
    static constexpr std::array<const char*, 3> names{"Red", "Green", "Blue"};
    // An index outside 0..2 must not reach the array; the prompt then simply lacks a colour.
    const std::string name = (sliderIndex >= 0 && sliderIndex < 3) ? names[sliderIndex] : "";
    return "Please enter the " + name + " color value (a integer value between 0 and 255).";
}

std::optional<int> askComponentValue(WindowLayer& layer, const TextFormatProfile& profile,
                                     int sliderIndex, int proposed) {
    const std::string answer = layer.input(componentInputPrompt(sliderIndex), kComponentInputTitle,
                                           std::to_string(proposed));
    const ComponentEntry entry = parseComponentEntry(answer);
    if (entry.kind == ComponentEntry::Kind::invalid)
        layer.message(profile.invalidEntryMessage, profile.messageTitle, MessageIcon::none);
    if (entry.kind != ComponentEntry::Kind::value)
        return std::nullopt;
    return entry.value;
}

} // namespace orv
