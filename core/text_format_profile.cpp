/*
 * Holds the two fixed sets of values by which the text format windows of the editor and the wizard
 * differ. Each function builds its profile on the first call and afterwards hands out a reference
 * to that same constant object, so a caller may keep the reference instead of copying it.
 */
#include "core/text_format_profile.h"

#include "core/application_titles.h"

namespace orv {

const TextFormatProfile& editorTextFormatProfile() {
    // The initialisers follow the order in which the struct declares its members, as C++ demands;
    // a new member goes in at its declared place.
    static const TextFormatProfile profile{
        .windowCaption = "Format Text Area",
        .messageTitle = kEditorTitle,
        .invalidEntryMessage = "Entry must be a number between 0 and 255.",
        .underlineCaption = "Underline",
        .sliderSmallChange = 1,
        .sliderLargeChange = 1,
        .fixedStart = std::nullopt,
        .fixedSampleText = std::nullopt,
        .inputDefault = ComponentInputDefault::heldComponent,
        .editsDefaultText = true,
        .hasOkAndCancel = true,
    };
    return profile;
}

const TextFormatProfile& wizardTextFormatProfile() {
    static const TextFormatProfile profile{
        .windowCaption = "Menu - Accessory Text Format",
        .messageTitle = kWizardTitle,
        .invalidEntryMessage = "Entered number must be between 0 and 255.",
        .underlineCaption = "Underline Text",
        .sliderSmallChange = 5,
        .sliderLargeChange = 10,
        // Size "10" (the seventh entry), "Normal", no underline, black.
        .fixedStart = TextFormatStart{6, 0, false, {0, 0, 0}},
        .fixedSampleText = "Sample Text",
        .inputDefault = ComponentInputDefault::sliderValue,
        .editsDefaultText = false,
        .hasOkAndCancel = false,
    };
    return profile;
}

} // namespace orv
