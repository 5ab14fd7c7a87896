#pragma once

#include "core/menu_definition.h"
#include "core/window_layer.h"
#include "editor/app/editor_state.h"
#include "editor/canvas/canvas_state.h"
#include "editor/canvas/canvas_view.h"
#include "show/strip_layout.h"

#include <array>
#include <optional>
#include <string>

namespace orv {

// The canvas: the menu shown as the player will show it, and the layout pass
// that brings it into line with the settings panel.
//
// State. CanvasState (canvas_state.h) holds everything the canvas shows, in
// twips as real numbers: the 20 button slots (place, size, visibility,
// caption, home position), the text area's edges, the control's position,
// the default text, the text colour and font, and what was last applied to
// the window's elements (label, frame, 8 handles and 8 fills, the control's
// place and its 21 lines, the canvas window's place and size, the loaded
// background). The model reads, but never writes, the panel's LayoutSettings
// (count, gap, width, height, orientation, window position, bitmap name) and
// the button table's descriptions; it reads and writes the editor's flags.
//
// Operations, and who calls them:
//   createCanvas        editor start-up, once, before any menu file is read
//   buildControlLines   createCanvas
//   setFirstButtonPosition, setCaption, setTextFont, setTextColour,
//   setTextRect, setControlPosition, setDefaultText
//                       spreading a menu that was read; the dialogs
//   placeTextArea       the layout pass, every change of the shown text, the
//                       colour picker
//   showText            the pointer handlers (through pointerMoved), the
//                       Format Text Area dialog
//   hoverText           pointerMoved: the text for what lies under the pointer
//   pointerMoved        the canvas window: a pointer move over the background,
//                       a button or the text area
//   layoutCanvas        the end of start-up and of Open, every change of a
//                       layout setting in the panel, the end of a drag or a
//                       nudge on the canvas
//
// Every operation tells the attached CanvasView what changed, and the window
// applies it. The layout pass yields to the event loop; a handler run during
// a yield may start another pass, which completes first. The model keeps no
// reference into its state or the settings across a yield, so the outer pass
// goes on with whatever the inner one left.
class CanvasModel {
  public:
    // All references must outlive the model. `buttons` is the editor's table
    // of button records; only the descriptions are read.
    CanvasModel(WindowLayer& layer, std::string programDirectory, EditorFlags& flags,
                const LayoutSettings& settings,
                const std::array<MenuButton, kButtonSlots>& buttons);

    // The view is told of every change. Without one, backgrounds are measured
    // through the window layer and nothing is shown.
    void setView(CanvasView* view) { m_view = view; }
    const CanvasState& state() const { return m_state; }

    // Builds the state: twipsPerPixel from the screen, the control's lines,
    // the handles' size, slots 1..19 as hidden copies of slot 0. The canvas
    // stays hidden until the first layout pass.
    void createCanvas();
    // Sizes the minimise/exit control to 32 x 14 pixels, sets its 21 lines
    // and puts it at the canvas's top-left corner.
    void buildControlLines();

    // Applies the text area's edges to the handles, the label and frame, the
    // fills, and the text colour, each on its own. A negative width or height
    // leaves the label and frame where they were; a negative colour component
    // leaves the colour as it was. Visibility is not changed.
    void placeTextArea();
    // Shows `text` in the text area. Does nothing when it already shows
    // exactly that; otherwise applies the text area and makes it visible.
    void showText(const std::string& text);

    struct PointerTarget {
        enum class Kind { background, button, textArea };
        Kind kind = Kind::background;
        int slot = -1; // for a button
    };
    // The description of the button under the pointer when it has one, else
    // the default text.
    std::string hoverText(PointerTarget target) const;
    void pointerMoved(PointerTarget target) { showText(hoverText(target)); }

    // The layout pass. Does nothing while a menu is loading. Otherwise loads a
    // new background when the reload flag asks for it, lays out the strip from
    // slot 0, records home positions, places the canvas window on the screen,
    // sets the modified flag, re-applies the text area and the control, and
    // shows the canvas. A missing background file, with the reload flag clear,
    // hides every button instead and sets the flag.
    void layoutCanvas();

    // Button k of the strip from slot 0's place and the panel's settings, and
    // the strip's total size, in twips.
    TwipRect stripSlot(int k) const;
    StripSize stripExtent() const;

    // Setters for what a menu file and the dialogs set. Each tells the view;
    // none runs a layout pass. Positions are in twips.
    void setFirstButtonPosition(double left, double top);
    void setCaption(int slot, std::string caption); // ignored outside 0..19
    // Keeps the size the font really gets on this screen (10 becomes 9.75).
    void setTextFont(float requestedSize, bool bold, bool italic, bool underline);
    void setTextColour(int red, int green, int blue);
    void setTextRect(double left, double top, double right, double bottom);
    void setControlPosition(double left, double top);
    void setDefaultText(std::string text);
    // Moves a button without laying anything out, for the animation preview.
    // An empty coordinate stays as it is; a slot outside 0..19 or a value
    // that is not a finite number is refused and changes nothing.
    void setSlotPlace(int slot, std::optional<double> left, std::optional<double> top);
    void showSlot(int slot); // ignored outside 0..19

    // What the author's gestures change (the interaction model calls these).
    // Moves slot k by the given twips, top first, and tells the view; ignored
    // outside 0..19.
    void moveSlot(int slot, double dx, double dy);
    // Shows or hides the text area's frame, handles and fills together.
    void setSelectionShown(bool shown);
    // The handle being dragged, or none; a value that names no handle is none.
    void setActiveHandle(std::optional<SizingHandle> handle);
    // Moves the minimise/exit control's element, leaving controlLeft and
    // controlTop as they are (the reset puts the element at 0, 0 while the
    // recorded place is 1, 1 twip).
    void placeControl(double left, double top);

  private:
    void applyTextArea();
    bool backgroundPresent() const;
    std::optional<PictureSize> loadBackground(const std::string& path);
    void recordHome(int slot);
    void placeWindow();
    void hideAllSlots();
    void setSlotVisible(int slot, bool visible);
    void changed(CanvasPart part, int slot = -1);

    WindowLayer& m_layer;
    std::string m_programDirectory;
    EditorFlags& m_flags;
    const LayoutSettings& m_settings;
    const std::array<MenuButton, kButtonSlots>& m_buttons;
    CanvasView* m_view = nullptr;
    CanvasState m_state;
};

} // namespace orv
