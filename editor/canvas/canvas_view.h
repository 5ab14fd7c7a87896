#pragma once

#include "core/window_layer.h"

#include <optional>
#include <string>

namespace orv {

// Which part of the canvas state an operation changed.
enum class CanvasPart {
    slot,     // one button slot: place, size, visibility, caption
    textArea, // label, frame, handles, fills, label colour, text and visibility
    font,     // the label's font
    control,  // the minimise/exit control's place and face
    window,   // the canvas window's place, size and visibility
};

// What the canvas model needs from the window that shows it. The window
// implements it; model tests use a recording fake.
class CanvasView {
  public:
    virtual ~CanvasView() = default;

    // Loads the bitmap at `path` into the background. Gives the picture's size
    // in pixels, or nothing when the file cannot be read as a picture; the
    // background then keeps the picture it had.
    virtual std::optional<PictureSize> loadBackground(const std::string& path) = 0;

    // Called after the state changed; `slot` is the slot's index for
    // CanvasPart::slot and -1 otherwise. The view only reads the state here and
    // never calls an operation of the model.
    virtual void canvasChanged(CanvasPart part, int slot) = 0;
};

} // namespace orv
