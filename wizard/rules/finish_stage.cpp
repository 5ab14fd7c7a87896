/*
 * Turns the inputs gathered by the wizard into a menu file, step by step, ending at the first step
 * that fails. finishMenu settles the background's stored name, the target's name and the question
 * of replacing first, and only then copies, measures, places the elements and writes. The
 * placement feeds both the view, which shows a lowered gap, and the definition handed to the
 * writer. `written` carries the saved names from one call to the next, so a second Finish under
 * the same name asks nothing.
 */
#include "wizard/rules/finish_stage.h"

#include "core/application_titles.h"
#include "core/file_names.h"
#include "core/menu_file.h"

#include <algorithm>
#include <optional>

namespace orv {
namespace {

// The background's name as it stands in its directory, or nothing when it
// counts as missing.
std::optional<std::string> findBackground(const FinishInputs& inputs, WindowLayer& layer) {
    if (!isBareFileName(inputs.backgroundFile))
        return std::nullopt;
    const std::optional<std::string> found =
        findFileName(inputs.backgroundDirectory, inputs.backgroundFile);
    // The name found in the directory, not the typed one, is tested and returned, so the menu file
    // carries the bitmap's stored spelling.
    if (!found || isTooShortForABitmapName(*found) ||
        !layer.fileExists(pathInDirectory(inputs.backgroundDirectory, *found)))
        return std::nullopt;
    return found;
}

void tell(WindowLayer& layer, const char* text) {
    layer.message(text, kWizardTitle, MessageIcon::none);
}

// Reports gapReduced as false even when the view has already been shown a lowered gap.
FinishResult writeFailed(WindowLayer& layer) {
    tell(layer, kUnableToWrite);
    return {FinishStatus::writeFailed, false};
}

} // namespace

MenuDefinition buildMenuDefinition(const FinishInputs& inputs, const ElementPlacement& placement,
                                   const std::string& backgroundName) {
    MenuDefinition d;
    d.caption = inputs.caption;
    d.backgroundFile = backgroundName;
    d.windowPosition = inputs.windowPosition;
    d.buttonGap = placement.buttonGap;
    d.buttonWidth = inputs.buttonWidth;
    d.buttonHeight = inputs.buttonHeight;
    d.firstButtonTop = placement.firstButtonTop;
    d.firstButtonLeft = placement.firstButtonLeft;
    d.orientation = inputs.orientation;
    d.controlLeft = placement.controlLeft;
    d.controlTop = placement.controlTop;
    d.defaultText = inputs.defaultText;
    d.textFontSize = static_cast<float>(inputs.textFontSize);
    d.textBold = inputs.textBold;
    d.textItalic = inputs.textItalic;
    d.textUnderline = inputs.textUnderline;
    d.textRed = std::to_string(inputs.textRed);
    d.textGreen = std::to_string(inputs.textGreen);
    d.textBlue = std::to_string(inputs.textBlue);
    d.textLeft = placement.textLeft;
    d.textTop = placement.textTop;
    d.textRight = placement.textRight;
    d.textBottom = placement.textBottom;
    d.animationStyle = 0;
    d.animateCaption = inputs.animateCaption != 0 ? 1 : 0;
    // Entries past kButtonSlots are left out, and buttonCount covers only those copied.
    const std::size_t count = std::min<std::size_t>(inputs.buttons.size(), kButtonSlots);
    d.buttonCount = static_cast<int>(count);
    for (std::size_t k = 0; k < count; ++k) {
        MenuButton& button = d.buttons[k];
        // The whole entry is copied first, because the next two lines then override single fields
        // of it: a flag of 5 becomes 1, and the argument is emptied.
        button = inputs.buttons[k];
        button.exitOnClick = button.exitOnClick != 0 ? 1 : 0;
        button.argument.clear();
    }
    return d;
}

std::string replaceMenuQuestion(const std::string& fileName) {
    return "The INI file \"" + fileName +
           "\" already exists, would you like the Wizard to replace it?";
}

FinishResult finishMenu(const FinishInputs& inputs, const std::string& programDirectory,
                        WindowLayer& layer, FinishView& view, WrittenMenus& written) {
    const std::optional<std::string> background = findBackground(inputs, layer);
    if (!background) {
        tell(layer, kBackgroundNotFound);
        view.returnToBackground();
        return {FinishStatus::backgroundMissing, false};
    }
    // A name with a directory in it would write outside the program
    // directory; it fails before anything is copied.
    if (!isBareFileName(inputs.iniFileName))
        return writeFailed(layer);
    const std::optional<std::string> existing = findFileName(programDirectory, inputs.iniFileName);
    // The set is tested before the question, so a menu saved earlier in this run is rewritten
    // without asking. The lookup uses the spelling found on disk, which is also the one remembered
    // after a successful write.
    if (existing && !written.contains(*existing) &&
        !layer.ask(replaceMenuQuestion(*existing), kWizardTitle, MessageIcon::question))
        return {FinishStatus::notReplaced, false};

    const std::string source = pathInDirectory(inputs.backgroundDirectory, *background);
    if (inputs.backgroundDirectory != programDirectory &&
        !layer.copyFile(source, resolvePathInDirectory(programDirectory, *background)))
        return writeFailed(layer);
    // The size is read from the source, so it does not depend on whether a copy was made. If it
    // cannot be read, the menu file is still untouched, but a copy made just above stays.
    const std::optional<PictureSize> size = layer.pictureSize(source);
    if (!size)
        return writeFailed(layer);

    const ElementPlacement placement = placeElements(
        size->width, size->height, static_cast<int>(inputs.buttons.size()), inputs.buttonWidth,
        inputs.buttonHeight, inputs.buttonGap, inputs.orientation);
    // Shown before the write is tried, so the lowered gap stays in the view even when the write
    // then fails.
    if (placement.gapReduced)
        view.showReducedGap(placement.buttonGap);

    const MenuDefinition definition = buildMenuDefinition(inputs, placement, *background);
    const WriteOutcome outcome = writeMenuDefinition(
        definition, resolvePathInDirectory(programDirectory, inputs.iniFileName), wizardWriter());
    if (outcome.status == WriteStatus::buildFailed) {
        // The name is fine; a text is not, and the writer says which.
        layer.message(buildFailedMessage(outcome), kWizardTitle, MessageIcon::none);
        return {FinishStatus::writeFailed, false};
    }
    if (outcome.status != WriteStatus::written)
        return writeFailed(layer);
    // Reached only after a successful write. With "Orva.ini" on disk and "orva.ini" entered,
    // "Orva.ini" is remembered, matching what the next lookup finds; a new file goes in under the
    // entered name.
    written.insert(existing.value_or(inputs.iniFileName));

    view.markSaved();
    // The notice about the gap takes the place of the beep; the saved message follows in both
    // cases.
    if (placement.gapReduced)
        tell(layer, kGapReducedMessage);
    else
        layer.beep();
    tell(layer, kMenuSavedMessage);
    return {FinishStatus::written, placement.gapReduced};
}

} // namespace orv
