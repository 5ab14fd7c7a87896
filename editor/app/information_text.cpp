/*
 * Joins the paragraphs of the Information frame into one string on the first call and hands out a
 * reference to that same string on later calls.
 */
#include "editor/app/information_text.h"

#include <array>

namespace orv {

const std::string& informationText() {
    // The lambda runs once, when the function is first entered; the static then keeps the string
    // alive, so callers may hold the reference while the program runs.
    static const std::string text = [] {
        // Keep the size in step with the list: with fewer entries than 8 the rest would be null
        // pointers, which must not be appended to a string.
        const std::array<const char*, 8> paragraphs = {
            "Buttons that have no link associated with them function as exit buttons in the "
            "program. If they are clicked in Orvanta the program will exit. You would typically "
            "have one button (named E&XIT or similar) with no link to function as an exit button.",
            "You set the button properties (image, command and more) by LEFT-clicking (and not "
            "dragging) on the indiviual buttons.",
            "You can drag the buttons on the form directly (by RIGHT-clicking and dragging), or "
            "for pixel by pixel movement use the orange area here. If you lose any of the elements "
            "(buttons, text or minimise/ exit control) then you can click on the center of the "
            "orange area to be prompted to reset their positions.",
            "The \"Bitmap to be Used\" Field is for the background bitmap. You have to place all "
            "background bitmaps and INIs in the same directoy as Orvanta, therefore these fields "
            "cannot have path information in them. The size of the program screen is the size of "
            "the background image.",
            "To use Autorun you must have a \"Autorun.inf\" file in the root directory of your CD. "
            "The contents of this file are in the format:",
            "[autorun]\r\nopen=Orvamenu\\Orvamenu.exe\r\nicon=Orvamenu\\Orvicon.ico",
            "See Help (Button below or F1) for more information on the program",
            "Click on \"More Info\" to bring this up again.",
        };
        std::string joined;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            joined += paragraphs[i];
            joined += "\r\n";
            // The first CR LF ends the paragraph and this one makes the empty line; for the last,
            // i = 7, the test is 8 < 8 and fails. The "[autorun]" paragraph has line breaks of its
            // own, so line breaks do not count paragraphs.
            if (i + 1 < paragraphs.size())
                joined += "\r\n";
        }
        return joined;
    }();
    return text;
}

} // namespace orv
