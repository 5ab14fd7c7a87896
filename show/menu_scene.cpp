/*
 * Turns a menu definition into the pixel boxes, colours and font to draw, and a finished scene
 * into the input of its opening animation. layOutScene works in twips and rounds when it stores a
 * box; sceneAnimation reads those boxes, the button count and the style, so they must be filled in
 * first.
 */
#include "show/menu_scene.h"

#include "core/number_text.h"
#include "core/twips.h"
#include "show/animation_styles.h"
#include "show/exit_control.h"
#include "show/geometry.h"
#include "show/strip_layout.h"

#include <algorithm>
#include <cmath>

namespace orv {
int drawnColourComponent(const std::string& line) {
    const auto number = parseNumber(line);
    if (!number)
        return 0;
    return static_cast<int>(std::clamp(roundHalfEven(*number), 0.0, 255.0));
}

MenuScene layOutScene(const MenuDefinition& d, int pictureWidth, int pictureHeight,
                      double screenWidthTwips, double screenHeightTwips, int tpp) {
    MenuScene s;
    s.caption = d.caption;
    // The upper bound lets sceneAnimation index `buttons` by this count.
    s.buttonCount = std::clamp(d.buttonCount, 1, kButtonSlots);
    s.orientation = d.orientation;
    s.animationStyle = d.animationStyle;

    const double width = double(d.buttonWidth) * tpp;
    const double height = double(d.buttonHeight) * tpp;
    const double gap = double(d.buttonGap) * tpp;
    TwipRect button{firstButtonTwipsFromPixels(d.firstButtonLeft, tpp),
                    firstButtonTwipsFromPixels(d.firstButtonTop, tpp), width, height};
    // Fills every slot, in use or not. The chain runs on `button` in unrounded twips, not on the
    // stored pixel box, so pixel rounding does not add up along the strip.
    for (int k = 0; k < kButtonSlots; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        s.buttons[slot] = pixelBox(button, tpp);
        s.captions[slot] = d.buttons[slot].caption;
        button = nextInStrip(button, gap, d.orientation);
    }

    const double textLeft = edgeTwipsFromPixels(d.textLeft, tpp);
    const double textTop = edgeTwipsFromPixels(d.textTop, tpp);
    // A right or bottom edge that lies before the left or top one gives a negative size, which
    // pixelExtent turns into 0.
    s.textArea = pixelBox({textLeft, textTop, edgeTwipsFromPixels(d.textRight, tpp) - textLeft,
                           edgeTwipsFromPixels(d.textBottom, tpp) - textTop},
                          tpp);
    s.textRed = drawnColourComponent(d.textRed);
    s.textGreen = drawnColourComponent(d.textGreen);
    s.textBlue = drawnColourComponent(d.textBlue);
    s.font = {d.textFontSize, d.textBold, d.textItalic, d.textUnderline};
    s.control =
        pixelBox({edgeTwipsFromPixels(d.controlLeft, tpp), edgeTwipsFromPixels(d.controlTop, tpp),
                  double(kControlWidthPixels) * tpp, double(kControlHeightPixels) * tpp},
                 tpp);

    // The window position as the canvas places itself: the full screen, the
    // halves kept fractional until the last conversion.
    const double windowWidth = double(pictureWidth) * tpp;
    const double windowHeight = double(pictureHeight) * tpp;
    // The offsets that put the window flush with the right and bottom edges. They go negative for
    // a picture larger than the screen: 12000 - 1024 * 15 = -3360, so a centred window starts at
    // -1680 twips, or -112 pixels.
    const double right = screenWidthTwips - windowWidth;
    const double bottom = screenHeightTwips - windowHeight;
    double windowLeft = right / 2;
    double windowTop = bottom / 2;
    switch (d.windowPosition) {
    case 1:
        windowLeft = windowTop = 0;
        break;
    case 2:
        windowLeft = right;
        windowTop = 0;
        break;
    case 3:
        windowLeft = 0;
        windowTop = bottom;
        break;
    case 4:
        windowLeft = right;
        windowTop = bottom;
        break;
    // Any unlisted value keeps the centred place set above.
    default:
        break;
    }
    s.window = pixelBox({windowLeft, windowTop, windowWidth, windowHeight}, tpp);
    return s;
}

std::optional<AnimationInput> sceneAnimation(const MenuScene& scene) {
    const AnimationSplit split = splitAnimationStyle(scene.animationStyle);
    // An index above 14 also splits into motion 0, so it animates nothing.
    if (scene.animationStyle < 0 || split.motion == 0)
        return std::nullopt;
    AnimationInput input;
    for (int k = 0; k < scene.buttonCount; ++k) {
        const PixelBox& home = scene.buttons[static_cast<std::size_t>(k)];
        input.buttons.push_back({home.left, home.top, double(home.width), double(home.height)});
    }
    input.canvasWidth = scene.window.width;
    input.canvasHeight = scene.window.height;
    input.orientation = scene.orientation;
    // The boxes above are already in pixels; a scale of 15 here would make the glide step 30 of
    // them instead of 2.
    input.twipsPerPixel = 1;
    input.motion = split.motion;
    input.order = split.order;
    return input;
}

} // namespace orv
