/*
 * Carries a menu between a MenuDefinition, whose places are in pixels, and the panel, the canvas
 * and the button table, where the canvas places are in twips. A spread writes the definition out
 * through the setters of the panel and the canvas; both ways of collecting it again go through
 * gather() and differ only in whether edges are rounded. The colour lines link the two directions:
 * a spread keeps their text, and a later gather returns that text for as long as the canvas shows
 * the same colour.
 */
#include "editor/app/menu_spread.h"

#include "core/number_text.h"
#include "core/twips.h"

namespace orv {
namespace {

// A colour line as the canvas draws it; text that is not a number draws as 0.
int colourComponent(const std::string& line) {
    const auto number = parseNumber(line);
    if (!number)
        return 0;
    // Where rounding gives no 16-bit value, the sign picks the limit: -32768 below zero, 32767
    // otherwise.
    return roundHalfEven16(*number).value_or(*number < 0 ? -32768 : 32767);
}

MenuDefinition gather(const MenuPlaces& places, bool roundEdges) {
    const PanelModel& panel = places.panel;
    const LayoutSettings& settings = panel.settings();
    const CanvasState& canvas = places.canvas.state();
    const int tpp = places.twipsPerPixel;
    // At 15 twips per pixel, an edge at 100 twips becomes 6 when rounded and 6.67 when not; the
    // division keeps its fraction because twips is a double.
    const auto edge = [&](double twips) {
        return roundEdges ? edgePixelsFromTwips(twips, tpp) : twips / tpp;
    };

    MenuDefinition d;
    d.caption = panel.menuCaption();
    d.backgroundFile = settings.bitmapName;
    // With no position option on (-1) the definition says 0, so spreading it again chooses option
    // 0.
    d.windowPosition = settings.windowPosition < 0 ? 0 : settings.windowPosition;
    d.buttonGap = settings.buttonGap;
    d.buttonWidth = settings.buttonWidth;
    d.buttonHeight = settings.buttonHeight;
    // The first button has its own conversion and ignores roundEdges.
    d.firstButtonTop = firstButtonPixelsFromTwips(canvas.slots[0].rect.top, tpp);
    d.firstButtonLeft = firstButtonPixelsFromTwips(canvas.slots[0].rect.left, tpp);
    d.orientation = settings.orientation == 0 ? 0 : 1;
    d.controlLeft = edge(canvas.controlLeft);
    d.controlTop = edge(canvas.controlTop);
    d.defaultText = canvas.defaultText;
    d.textFontSize = canvas.font.size;
    d.textBold = canvas.font.bold;
    d.textItalic = canvas.font.italic;
    d.textUnderline = canvas.font.underline;
    const std::array<int, 3> shown{canvas.textRed, canvas.textGreen, canvas.textBlue};
    // The three lines stand or fall together: if only green was changed, red and blue are written
    // as the canvas's numbers too. Setting the old colour again brings the kept text back.
    const bool colourKept = shown == places.colour.values;
    d.textRed = colourKept ? places.colour.lines[0] : std::to_string(shown[0]);
    d.textGreen = colourKept ? places.colour.lines[1] : std::to_string(shown[1]);
    d.textBlue = colourKept ? places.colour.lines[2] : std::to_string(shown[2]);
    d.textLeft = edge(canvas.textLeft);
    d.textTop = edge(canvas.textTop);
    d.textRight = edge(canvas.textRight);
    d.textBottom = edge(canvas.textBottom);
    d.animationStyle = panel.animationStyle();
    d.animateCaption = panel.animateCaption() ? 1 : 0;
    d.buttonCount = settings.buttonCount;
    // Goes through every slot, not just the first buttonCount, so buttons beyond the count stay in
    // the definition. The caption is set after the record is copied, because the canvas's caption
    // has to win over the one in the record.
    for (int k = 0; k < kButtonSlots; ++k) {
        d.buttons[k] = places.buttons[k];
        d.buttons[k].caption = canvas.slots[k].caption;
    }
    return d;
}

} // namespace

void spreadMenuDefinition(const MenuDefinition& d, const MenuPlaces& places) {
    PanelModel& panel = places.panel;
    CanvasModel& canvas = places.canvas;
    const int tpp = places.twipsPerPixel;

    panel.changeMenuCaption(d.caption);
    // A box whose text does not change reports no change, so an unchanged
    // bitmap name does not ask for the background to be loaded again.
    if (panel.settings().bitmapName != d.backgroundFile)
        panel.changeBitmapName(d.backgroundFile);
    panel.chooseWindowPosition(d.windowPosition);
    panel.setButtonGap(d.buttonGap);
    panel.setButtonWidth(d.buttonWidth);
    panel.setButtonHeight(d.buttonHeight);
    canvas.setFirstButtonPosition(firstButtonTwipsFromPixels(d.firstButtonLeft, tpp),
                                  firstButtonTwipsFromPixels(d.firstButtonTop, tpp));
    // Any orientation other than 0 counts as 1, as in gather().
    panel.chooseOrientation(d.orientation == 0 ? 0 : 1);
    canvas.setControlPosition(edgeTwipsFromPixels(d.controlLeft, tpp),
                              edgeTwipsFromPixels(d.controlTop, tpp));
    canvas.setDefaultText(d.defaultText);
    canvas.setTextFont(d.textFontSize, d.textBold, d.textItalic, d.textUnderline);
    // The text is kept apart from the numbers drawn: a line that is not a number draws as 0 but is
    // still saved as it was read. The values are read back from the canvas after the colour is
    // set, so that a number the canvas might adjust would not look like an edit.
    places.colour.lines = {d.textRed, d.textGreen, d.textBlue};
    canvas.setTextColour(colourComponent(d.textRed), colourComponent(d.textGreen),
                         colourComponent(d.textBlue));
    // Compared at the next save to tell whether the colour has been edited.
    places.colour.values = {canvas.state().textRed, canvas.state().textGreen,
                            canvas.state().textBlue};
    canvas.setTextRect(edgeTwipsFromPixels(d.textLeft, tpp), edgeTwipsFromPixels(d.textTop, tpp),
                       edgeTwipsFromPixels(d.textRight, tpp),
                       edgeTwipsFromPixels(d.textBottom, tpp));
    panel.selectAnimationStyle(d.animationStyle);
    panel.setAnimateCaption(d.animateCaption != 0);
    panel.setButtonCount(d.buttonCount);
    // The caption goes to both the record and the canvas, so a gather straight after finds the two
    // in step.
    for (int k = 0; k < kButtonSlots; ++k) {
        places.buttons[k] = d.buttons[k];
        canvas.setCaption(k, d.buttons[k].caption);
    }
}

MenuDefinition gatherMenuDefinition(const MenuPlaces& places) {
    return gather(places, true);
}

MenuDefinition currentMenuDefinition(const MenuPlaces& places) {
    return gather(places, false);
}

} // namespace orv
