#pragma once

#include "core/button_entry_check.h"
#include "core/menu_definition.h"
#include "core/window_layer.h"
#include "editor/canvas/canvas_model.h"
#include "editor/dialogs/dialog_place.h"

#include <array>
#include <functional>
#include <string>

namespace orv {

// What the Button Properties dialog's boxes hold. The description keeps its
// line breaks as CR LF, as the menu record does.
struct ButtonEntry {
    std::string caption;      // Text1(0)
    std::string command;      // Text1(1)
    std::string argument;     // Text1(2)
    std::string description;  // Text1(3)
    bool exitOnClick = false; // Check1
    bool operator==(const ButtonEntry&) const = default;
};

// The CD root, for the offer of a command's CD form, and its drive letter
// ("H:"), asked for only when a command begins with a drive letter.
struct CdRootPlace {
    std::string root;
    std::function<std::string()> driveLetter;
};

// Asks whether the CD form `form` is to replace `command`.
std::string cdFormQuestion(const std::string& command, const std::string& form);
inline constexpr const char* kCdFormTitle = "CD Path Information";

// The Button Properties dialog without its window: one button's caption (on
// the canvas) and command, argument, description and exit flag (in the
// button table), edited in `entry` and written back only when OK passes the
// entry check. The dialog never touches the modified flag.
class ButtonPropertiesModel {
  public:
    // The dialog's outer size.
    static constexpr double kWidthTwips = 4095;
    static constexpr double kHeightTwips = 4950;

    // Reads slot `slot` (0..19) afresh: the canvas caption and the button's
    // record. An empty caption is filled with the first bitmap name of the
    // program directory, or stays empty when there is none. All references
    // must outlive the model.
    ButtonPropertiesModel(WindowLayer& layer, CanvasModel& canvas,
                          std::array<MenuButton, kButtonSlots>& buttons,
                          const std::string& programDirectory, int slot);

    // Where the dialog's frame stands for an outer size in twips: vertically
    // centred, 5 pixels from the right edge of the screen.
    TwipPoint place(double outerWidth, double outerHeight);

    // Where the Quick Command Card's frame stands for its outer width in
    // twips: the top right corner of the screen, 5 pixels from both edges.
    TwipPoint cardPlace(double outerWidth);

    int slot() const { return m_slot; }
    // The boxes write what the author types here.
    ButtonEntry& entry() { return m_entry; }
    const ButtonEntry& entry() const { return m_entry; }

    // "&OK": runs the entry check on the caption and the command, and keeps
    // the command as the check leaves it (slashes normalised), also when the
    // dialog stays open. On `store` it writes the caption to the canvas, then
    // the exit flag, command, argument and description to the button, and
    // shows the description in the canvas text area; the dialog then closes.
    // The result tells the window whether to close and where the focus goes.
    // When the command passes and names a file or directory under the CD
    // root by another path (its whole native path, or a path on the CD
    // root's drive), a Yes/No question offers its CD form ("\setup\setup.exe")
    // before anything is stored: Yes stores the CD form, No the command as
    // typed.
    ButtonEntryCheck confirm();

    // Where the CD root lies; without it nothing is offered.
    void setCdRoot(CdRootPlace cd) { m_cd = std::move(cd); }

    // The two "Quick Info" links: information boxes with the editor's title.
    void showCommandInfo();
    void showArgumentInfo();

  private:
    void offerCdForm();

    WindowLayer& m_layer;
    CanvasModel& m_canvas;
    std::array<MenuButton, kButtonSlots>& m_buttons;
    int m_slot;
    ButtonEntry m_entry;
    CdRootPlace m_cd;
};

} // namespace orv
