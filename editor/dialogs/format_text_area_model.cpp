#include "editor/dialogs/format_text_area_model.h"

#include "core/component_entry.h"
#include "core/text_format.h"
#include "core/text_format_profile.h"

#include <algorithm>

namespace orv {
namespace {

constexpr int kSliderMaximum = 255;

} // namespace

FormatTextAreaModel::FormatTextAreaModel(WindowLayer& layer, CanvasModel& canvas,
                                         EditorFlags& flags)
    : m_layer(layer), m_canvas(canvas), m_flags(flags) {
    const CanvasState& s = canvas.state();
    m_sample.fontSize = m_layer.realFontSize(8.25f);
    // The sample shows what the text area shows now, and does not follow
    // later edits of the default text.
    m_sample.text = s.labelText;
    if (const auto index = sizeChoiceIndexFor(s.font.size))
        chooseSize(*index);
    setSlider(0, s.textRed);
    setSlider(1, s.textGreen);
    setSlider(2, s.textBlue);
    chooseStyle(styleIndexFor(s.font.bold, s.font.italic));
    setUnderline(s.font.underline);
    m_defaultText = s.defaultText;
}

TwipPoint FormatTextAreaModel::place(double outerWidth, double outerHeight) {
    return placeAtRightEdge(m_layer.screenWidthTwips(), m_layer.screenHeightTwips(), outerWidth,
                            outerHeight, m_layer.twipsPerPixel());
}

void FormatTextAreaModel::chooseSize(int index) {
    const auto choices = sizeChoices();
    if (index < 0 || index >= static_cast<int>(choices.size()))
        return;
    m_sizeIndex = index;
    m_sample.fontSize = m_layer.realFontSize(static_cast<float>(std::stoi(choices[index])));
}

void FormatTextAreaModel::chooseStyle(int index) {
    const auto flags = styleFlags(index);
    if (!flags)
        return;
    m_styleIndex = index;
    m_sample.bold = flags->bold;
    m_sample.italic = flags->italic;
}

void FormatTextAreaModel::setUnderline(bool underline) {
    m_sample.underline = underline;
}

void FormatTextAreaModel::setSlider(int index, int value) {
    if (index < 0 || index >= 3)
        return;
    // A component beyond the slider's range, as a menu file may hold it, is
    // shown at the nearer end instead of being refused.
    m_sliders[index] = std::clamp(value, 0, kSliderMaximum);
    m_sample.colour = {m_sliders[0], m_sliders[1], m_sliders[2]};
}

void FormatTextAreaModel::setDefaultText(std::string text) {
    m_defaultText = std::move(text);
}

void FormatTextAreaModel::askComponent(int index) {
    if (index < 0 || index >= 3)
        return;
    const CanvasState& s = m_canvas.state();
    const int held[] = {s.textRed, s.textGreen, s.textBlue};
    if (const auto value =
            askComponentValue(m_layer, editorTextFormatProfile(), index, held[index]))
        setSlider(index, *value);
}

void FormatTextAreaModel::confirm() {
    m_canvas.setTextFont(m_sample.fontSize, m_sample.bold, m_sample.italic, m_sample.underline);
    m_canvas.setTextColour(m_sliders[0], m_sliders[1], m_sliders[2]);
    m_canvas.setDefaultText(m_defaultText);
    // Emptied first, so that the same text shown again still re-applies the
    // text area with its new colour.
    m_canvas.showText("");
    m_canvas.showText(m_canvas.state().defaultText);
    m_flags.modified = true;
}

} // namespace orv
