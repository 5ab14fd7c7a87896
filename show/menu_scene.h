#pragma once

#include "core/menu_definition.h"
#include "show/animation_frames.h"
#include "show/geometry.h"

#include <array>
#include <optional>
#include <string>

namespace orv {

// The text area's font.
struct TextFont {
    float size = 9; // points, the size the font really has on this screen
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One menu as the player shows it, in whole pixels relative to its window
// (the window itself relative to the screen), computed by the same
// conversions the canvas uses so that the player, the test run and the canvas
// agree to the pixel.
struct MenuScene {
    std::string menuName;       // the menu file's name as it stands on disk
    std::string caption;        // the window title
    std::string backgroundPath; // empty when the player could not load the bitmap
    PixelBox window;            // the size of the picture, placed by the window position
    int buttonCount = 1;
    std::array<PixelBox, kButtonSlots> buttons; // each button at its home position
    std::array<std::string, kButtonSlots> captions;
    PixelBox textArea;
    int textRed = 0;
    int textGreen = 0;
    int textBlue = 0;
    TextFont font;
    PixelBox control;
    int orientation = 0;
    int animationStyle = -1;
};

// Lays a menu out as the canvas does: the first button's place from the file
// in twips, each further button chained from the one before, the text area
// and the control at their edges, each converted to the nearest pixel. The
// window takes the picture's size (`pictureWidth` x `pictureHeight` pixels)
// and stands where the window position puts it on a screen of the given
// size in twips.
MenuScene layOutScene(const MenuDefinition& menu, int pictureWidth, int pictureHeight,
                      double screenWidthTwips, double screenHeightTwips, int twipsPerPixel);

// The opening animation of `scene` in whole pixels: one twip per pixel makes
// a glide step two pixels and a spill step one, as the editor's preview
// moves them. Nothing when the scene's buttons stand at home from the start
// (no style chosen, or "Do Not Animate Buttons").
std::optional<AnimationInput> sceneAnimation(const MenuScene& scene);

// A colour line of a menu file as the player draws it: a number rounded to
// the nearest, kept within 0..255; text that is not a number draws as 0.
int drawnColourComponent(const std::string& line);

} // namespace orv
