#include "checker/cd_names.h"
#include "checker/menu_check_parts.h"
#include "core/bitmap_verdict.h"
#include "core/file_names.h"
#include "core/number_text.h"
#include "show/strip_layout.h"

#include <algorithm>

namespace orv::check {
namespace {

// The minimise/exit control's size in pixels.
constexpr double kControlWidth = 32;
constexpr double kControlHeight = 14;

// Right and bottom are the edges where the box ends, not its last pixel: a control at left 100 has
// right 132. Vertical values grow downwards, so top is the smaller one.
struct Box {
    double left, top, right, bottom;
};

std::string number(double value) {
    return formatDouble(value).value_or("?");
}

// The comparisons are strict, so boxes that merely touch do not overlap: a control from 100 to 132
// and a button starting at 132 pass.
bool overlaps(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// "" when the box lies wholly on the picture.
std::string offPicture(const Box& box, int width, int height) {
    const Box picture{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height)
        return "";
    // On a 640 x 480 picture a control at left 620 ends at 652 and is "partly" off; at left 640 it
    // shares no pixel with the picture and is "wholly" off.
    return std::string(overlaps(box, picture) ? "partly" : "wholly") + " off the " +
           std::to_string(width) + " x " + std::to_string(height) + " background (left " +
           number(box.left) + ", top " + number(box.top) + ", right " + number(box.right) +
           ", bottom " + number(box.bottom) + ")";
}

// The bitmap's size, or nothing when it is missing or not loadable.
std::optional<BitmapVerdict> checkBitmap(const MenuContext& context, const std::string& name,
                                         int line, MenuFindings& findings) {
    const std::string what = "background bitmap " + quoted(name);
    // Must come before the lookup, which is meant for one name inside the menu directory.
    if (!isBareFileName(name)) {
        findings.error(line, what + " holds path information; bitmaps lie in the menu directory");
        return std::nullopt;
    }
    // A bad name is only a warning, and the check goes on: the file may still exist here and its
    // size is still wanted.
    if (const auto problem = cdNameProblem(name))
        findings.warning(line, what + ": the name " + *problem);
    const NameLookup lookup = lookUpName(*context.names, context.menuDirectory, name);
    if (!lookup.found || lookup.isDirectory) {
        findings.error(line, what + " names no file in the menu directory");
        return std::nullopt;
    }
    // From here on the name on disk is used, not the one written, so that the file also opens
    // where letter case matters.
    if (lookup.otherCase)
        findings.warning(line, what + " is found only as " + quoted(lookup.onDisk) +
                                   ", in another letter case");
    // Read whole up to the size the editor shows, so that damage in its
    // pixels is found; of a larger file only the header is read.
    const BitmapFileVerdict judged =
        judgeBitmapFile(pathInDirectory(context.menuDirectory, lookup.onDisk), true);
    const BitmapVerdict& verdict = judged.verdict;
    if (judged.unreadable) {
        findings.error(line, what + " cannot be read");
        return std::nullopt;
    }
    if (!verdict.loadable) {
        findings.error(line, what + " is not a BMP the player can load: " + verdict.problem);
        return std::nullopt;
    }
    // The shift by 20 turns bytes into megabytes, as 2 to the power 20 is 1048576.
    if (!judged.readWhole)
        findings.warning(line, what + " is larger than " + std::to_string(kLargestFileRead >> 20) +
                                   " MB; the editor will not show it");
    // Damage does not stop the bitmap from loading, so the verdict is still returned and the boxes
    // are still measured against its size.
    for (const std::string& damage : verdict.damage)
        findings.warning(line, what + " loads, but is damaged: " + damage);
    return verdict;
}

} // namespace

void checkBackground(const MenuContext& context, const ReadResult& menu, MenuFindings& findings) {
    const MenuDefinition& d = menu.definition;
    const MenuFileLines& at = menu.lines;
    const auto bitmap = checkBitmap(context, d.backgroundFile, at.backgroundFile, findings);

    // The menu may give the corners in either order: a textLeft of 300 with a textRight of 100
    // becomes a box from 100 to 300. Both offPicture and overlaps rely on left and top being the
    // smaller values.
    const Box textArea{std::min(d.textLeft, d.textRight), std::min(d.textTop, d.textBottom),
                       std::max(d.textLeft, d.textRight), std::max(d.textTop, d.textBottom)};
    const Box control{d.controlLeft, d.controlTop, d.controlLeft + kControlWidth,
                      d.controlTop + kControlHeight};
    if (bitmap) {
        if (const std::string off = offPicture(textArea, bitmap->width, bitmap->height);
            !off.empty() && at.textLeft != 0)
            findings.warning(at.textLeft, "the text area stands " + off);
        if (const std::string off = offPicture(control, bitmap->width, bitmap->height);
            !off.empty() && at.controlLeft != 0)
            findings.warning(at.controlLeft, "the minimise/exit control stands " + off);
    }
    // Stands outside the bitmap test on purpose: two boxes can collide whatever the picture is.
    // Both lines must be set, since a value missing from the file says nothing about the menu.
    if (at.controlLeft != 0 && at.textLeft != 0 && overlaps(control, textArea))
        findings.warning(at.controlLeft, "the minimise/exit control overlaps the text area");

    for (int k = 0; k < d.buttonCount; ++k) {
        const MenuButton& button = d.buttons[static_cast<std::size_t>(k)];
        const int line = at.buttons[static_cast<std::size_t>(k)].caption;
        if (line == 0)
            continue;
        const TwipRect first{d.firstButtonLeft, d.firstButtonTop, double(d.buttonWidth),
                             double(d.buttonHeight)};
        // The slot is worked out from the first button's place by the layout code in show, so the
        // gap and the direction of the strip are not repeated here. Only its left and top are
        // used; the size comes from the menu.
        const TwipRect p = stripSlot(k, first, d.buttonGap, d.orientation);
        const Box box{p.left, p.top, p.left + d.buttonWidth, p.top + d.buttonHeight};
        const std::string label = buttonLabel(k, button);
        if (bitmap) {
            if (const std::string off = offPicture(box, bitmap->width, bitmap->height);
                !off.empty())
                findings.warning(line, label + " stands " + off);
        }
        // Buttons of one strip never overlap one another (the gap is never
        // negative), but they may cover the text area or the control. A file
        // that holds a button holds the whole fixed part before it, so both
        // were read from the file.
        if (overlaps(box, textArea))
            findings.warning(line, label + " overlaps the text area");
        if (overlaps(box, control))
            findings.warning(line, label + " overlaps the minimise/exit control");
    }
}

} // namespace orv::check
