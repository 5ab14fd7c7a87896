#pragma once

#include "show/exit_control.h"
#include "show/geometry.h"
#include "show/menu_scene.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Qt defines `slots` as a macro. The field below keeps its plain name for the
// models; files that include Qt headers reach it through slot(k) instead.
#pragma push_macro("slots")
#undef slots

namespace orv {

constexpr int kCanvasSlots = 20;
constexpr int kCanvasHandles = 8;
constexpr const char* kBlankButtonCaption = "Blank Button";
// The text area's resize handles are this many twips square at any scale.
constexpr double kHandleTwips = 75;

// The placeholder picture that the canvas shows until a background is loaded.
constexpr int kPlaceholderWidth = 269; // pixels
constexpr int kPlaceholderHeight = 221;

// One of the canvas's push buttons LButton(k).
struct ButtonSlot {
    TwipRect rect{60, 120, 1095, 375};
    bool visible = false;
    std::string caption = kBlankButtonCaption;
    // Where the animation preview brings the button back to; whole twips,
    // written by every layout pass that lays the slot out.
    std::int16_t homeLeft = 0;
    std::int16_t homeTop = 0;
};

// The text area's resize handles, clockwise from the top-left corner; each
// one's number is the index of its Handl1 and HandFill.
enum class SizingHandle { topLeft, top, topRight, right, bottomRight, bottom, bottomLeft, left };

constexpr int handleIndex(SizingHandle handle) {
    return static_cast<int>(handle);
}
constexpr SizingHandle sizingHandle(int index) {
    return static_cast<SizingHandle>(index);
}

// Which edges of the text area a handle moves.
struct HandleEdges {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

constexpr HandleEdges handleEdges(SizingHandle handle) {
    switch (handle) {
    case SizingHandle::topLeft:
        return {true, true, false, false};
    case SizingHandle::top:
        return {false, true, false, false};
    case SizingHandle::topRight:
        return {false, true, true, false};
    case SizingHandle::right:
        return {false, false, true, false};
    case SizingHandle::bottomRight:
        return {false, false, true, true};
    case SizingHandle::bottom:
        return {false, false, false, true};
    case SizingHandle::bottomLeft:
        return {true, false, false, true};
    case SizingHandle::left:
        return {true, false, false, false};
    }
    return {};
}

// The pointer shape of a resize handle.
enum class SizingPointer { diagonalNorthWest, vertical, diagonalNorthEast, horizontal };

// Opposite handles share a shape.
constexpr SizingPointer handlePointer(SizingHandle handle) {
    switch (handle) {
    case SizingHandle::topLeft:
    case SizingHandle::bottomRight:
        return SizingPointer::diagonalNorthWest;
    case SizingHandle::top:
    case SizingHandle::bottom:
        return SizingPointer::vertical;
    case SizingHandle::topRight:
    case SizingHandle::bottomLeft:
        return SizingPointer::diagonalNorthEast;
    case SizingHandle::right:
    case SizingHandle::left:
        return SizingPointer::horizontal;
    }
    return SizingPointer::horizontal;
}

// Everything the canvas holds, in twips unless a name says otherwise. The
// window shows exactly this; the settings panel's values (button size, gap,
// count, orientation, window position, bitmap name) are not here but in
// LayoutSettings.
struct CanvasState {
    int twipsPerPixel = 15;

    std::array<ButtonSlot, kCanvasSlots> slots;
    const ButtonSlot& slot(int k) const { return slots.at(static_cast<std::size_t>(k)); }

    // The text area as the author set it: edges, not width and height.
    double textLeft = 0;
    double textTop = 0;
    double textRight = 0;
    double textBottom = 0;
    // The minimise/exit control as the author set it; the layout pass moves
    // the control there.
    double controlLeft = 0;
    double controlTop = 0;
    // May hold CR LF line breaks.
    std::string defaultText;
    // As set; a component above 255 is drawn as 255.
    int textRed = 0;
    int textGreen = 0;
    int textBlue = 0;
    TextFont font;

    // Label1 and Shape1 as last applied. A rectangle with a negative width or
    // height is never applied, so these can differ from the edges above.
    TwipRect label;
    TwipRect frame;
    // The colour the label draws with, each component 0..255.
    int labelRed = 0;
    int labelGreen = 0;
    int labelBlue = 0;
    std::string labelText = "Label1";
    bool labelVisible = false;

    // Handl1(i) and HandFill(i): top-left corners; both are handleSize square.
    std::array<TwipRect, kCanvasHandles> handles;
    std::array<TwipRect, kCanvasHandles> fills;
    // The frame, handles and fills show while the text area is selected.
    bool frameVisible = false;
    bool handlesVisible = false;
    const TwipRect& handle(SizingHandle h) const {
        return handles.at(static_cast<std::size_t>(handleIndex(h)));
    }
    // The handle the author is dragging, if any.
    std::optional<SizingHandle> activeHandle;

    // MinButt and its face.
    TwipRect control;
    ControlLines controlLines{};

    // The canvas window on the screen, and the picture Image1 shows.
    TwipRect window{0, 0, 4470, 3300};
    bool windowShown = false;
    std::string backgroundPath; // empty while the placeholder is shown
    int pictureWidthPixels = kPlaceholderWidth;
    int pictureHeightPixels = kPlaceholderHeight;
};

} // namespace orv

#pragma pop_macro("slots")
