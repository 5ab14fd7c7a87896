#pragma once

#include "core/colour.h"

#include <optional>
#include <string>

namespace orv {

// Where the two programs' text format windows differ. Both windows read their
// profile instead of carrying the differences themselves.

// A fixed format to start from.
struct TextFormatStart {
    int sizeChoiceIndex = 0; // entry of sizeChoices()
    int styleIndex = 0;
    bool underline = false;
    ColourComponents colour;
};

// What the "..." button of a colour slider proposes in its input box.
enum class ComponentInputDefault {
    heldComponent, // the component as the menu holds it, ignoring slider moves not yet confirmed
    sliderValue,   // the slider's current value
};

struct TextFormatProfile {
    std::string windowCaption;
    std::string messageTitle;        // titles the message for an invalid entry
    std::string invalidEntryMessage; // shown when an input box entry is invalid
    std::string underlineCaption;
    int sliderSmallChange = 1; // the colour sliders' arrow step
    int sliderLargeChange = 1; // and page step
    // Nothing: start from the text area's current format.
    std::optional<TextFormatStart> fixedStart;
    // Nothing: the sample shows the text that the text area shows.
    std::optional<std::string> fixedSampleText;
    ComponentInputDefault inputDefault = ComponentInputDefault::heldComponent;
    bool editsDefaultText = false; // the default-text box is part of the window
    bool hasOkAndCancel = false;   // otherwise the values simply stay in the controls
};

// The editor's "Format Text Area" dialog.
const TextFormatProfile& editorTextFormatProfile();
// The wizard's "Menu - Accessory Text Format" stage.
const TextFormatProfile& wizardTextFormatProfile();

} // namespace orv
