#pragma once

#include "core/colour.h"
#include "core/window_layer.h"
#include "editor/app/editor_state.h"
#include "editor/canvas/canvas_model.h"
#include "editor/dialogs/dialog_place.h"

#include <array>
#include <optional>
#include <string>

namespace orv {

// The live sample of the text format: what the "Sample" frame shows.
struct TextSample {
    std::string text;      // CR LF line breaks
    float fontSize = 8.25; // points, as the sample's font really has it
    bool bold = false;
    bool italic = false;
    bool underline = false;
    ColourComponents colour; // also the swatch's fill
};

// The "Format Text Area" dialog without its window. Built when the dialog
// opens, it reads the canvas text area's format, colour and default text into
// its controls; every change of a control updates the sample at once. Only
// OK writes back to the canvas; closing the dialog otherwise changes nothing.
class FormatTextAreaModel {
  public:
    // The dialog's outer size.
    static constexpr double kWidthTwips = 5055;
    static constexpr double kHeightTwips = 4590;

    // All references must outlive the model.
    FormatTextAreaModel(WindowLayer& layer, CanvasModel& canvas, EditorFlags& flags);

    // Where the dialog's frame stands for an outer size in twips: vertically
    // centred, 5 pixels from the right edge of the screen.
    TwipPoint place(double outerWidth, double outerHeight);

    // Combo1: the selected entry of sizeChoices(), or nothing.
    std::optional<int> sizeIndex() const { return m_sizeIndex; }
    // oStyle(0..3): the selected option.
    int styleIndex() const { return m_styleIndex; }
    bool underline() const { return m_sample.underline; }
    // SlideClr(0..2): red, green, blue.
    int slider(int index) const { return m_sliders.at(index); }
    // Text1: the default text, CR LF line breaks.
    const std::string& defaultText() const { return m_defaultText; }
    const TextSample& sample() const { return m_sample; }

    // Choosing entry `index` of the size list; a negative index (no
    // selection) or one beyond the list changes nothing.
    void chooseSize(int index);
    // Choosing style option 0..3; any other index changes nothing.
    void chooseStyle(int index);
    void setUnderline(bool underline);
    // A change of colour slider 0..2, kept within 0..255.
    void setSlider(int index, int value);
    void setDefaultText(std::string text);
    // The "..." button beside slider `index`: asks for the component,
    // proposing the value the canvas holds (not the moved slider), and sets
    // the slider to a valid answer.
    void askComponent(int index);

    // "&OK": the canvas text area takes the sample's font, the sliders'
    // colour and the default text, shows the default text and the menu is
    // marked modified, so that Exit asks before the new format is lost.
    void confirm();

  private:
    WindowLayer& m_layer;
    CanvasModel& m_canvas;
    EditorFlags& m_flags;
    TextSample m_sample;
    std::optional<int> m_sizeIndex;
    int m_styleIndex = 0;
    std::array<int, 3> m_sliders{};
    std::string m_defaultText;
};

} // namespace orv
