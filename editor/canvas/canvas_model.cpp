/*
 * Computes what the canvas shows, keeps it in one CanvasState and tells the attached view which
 * part changed. createCanvas has to run first, because it fixes the screen scale and the handle
 * sizes that later steps rely on. Setters record values; layoutCanvas then turns them and the
 * panel's settings into the background, the strip, the window's place, the text area and the
 * control, in that order. Pointer moves take a shorter path that only replaces the text.
 */
#include "editor/canvas/canvas_model.h"

#include "core/file_names.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {
namespace {

// The middle handles' horizontal place is kept in whole twips; a value that
// has none (not a number, or beyond a 32-bit integer) gives 0.
double wholeTwipsOrZero(double value) {
    // Testing for inside the range and negating it catches NaN as well, since both comparisons are
    // false for it.
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        return 0;
    return rounded;
}

} // namespace

CanvasModel::CanvasModel(WindowLayer& layer, std::string programDirectory, EditorFlags& flags,
                         const LayoutSettings& settings,
                         const std::array<MenuButton, kButtonSlots>& buttons)
    : m_layer(layer), m_programDirectory(std::move(programDirectory)), m_flags(flags),
      m_settings(settings), m_buttons(buttons) {
    m_state.slots[0].visible = true;
}

void CanvasModel::createCanvas() {
    m_state.activeHandle.reset();
    m_state.twipsPerPixel = m_layer.twipsPerPixel();
    buildControlLines();
    for (int i = 0; i < kCanvasHandles; ++i) {
        m_state.handles[i].width = m_state.handles[i].height = kHandleTwips;
        m_state.fills[i].width = m_state.fills[i].height = kHandleTwips;
    }
    // Slot 0 is the pattern: its current place and caption are copied, so what it holds before
    // this call spreads to the others.
    for (int k = 1; k < kCanvasSlots; ++k) {
        ButtonSlot& slot = m_state.slots[k];
        slot.rect = m_state.slots[0].rect;
        slot.caption = m_state.slots[0].caption;
        slot.visible = false;
    }
    m_state.pictureWidthPixels = kPlaceholderWidth;
    m_state.pictureHeightPixels = kPlaceholderHeight;
    m_state.backgroundPath.clear();
    for (int k = 0; k < kCanvasSlots; ++k)
        changed(CanvasPart::slot, k);
    changed(CanvasPart::font);
    changed(CanvasPart::textArea);
    changed(CanvasPart::window);
}

void CanvasModel::buildControlLines() {
    const int tpp = m_state.twipsPerPixel;
    m_state.controlLines = controlLines(tpp);
    m_state.control = {0, 0, double(kControlWidthPixels) * tpp, double(kControlHeightPixels) * tpp};
    changed(CanvasPart::control);
}

// A handle is 75 twips square, 5 pixels at 15 twips per pixel, so moving its corner back by m = 2
// pixels puts its middle pixel on the edge. For edges 0 and 375 a middle handle comes to 187.5 -
// 30 = 157.5: x is rounded half to even and becomes 158, while y keeps 157.5. The view is not told
// here; the callers do that after their own changes.
void CanvasModel::applyTextArea() {
    CanvasState& s = m_state;
    const double left = s.textLeft;
    const double top = s.textTop;
    const double right = s.textRight;
    const double bottom = s.textBottom;
    const double m = 2.0 * s.twipsPerPixel;
    const double x = wholeTwipsOrZero(left + (right - left) / 2 - m);
    const double y = top + (bottom - top) / 2 - m;
    const auto place = [&s](SizingHandle handle, double handleLeft, double handleTop) {
        TwipRect& rect = s.handles[static_cast<std::size_t>(handleIndex(handle))];
        rect.left = handleLeft;
        rect.top = handleTop;
    };
    place(SizingHandle::topLeft, left - m, top - m);
    place(SizingHandle::top, x, top - m);
    place(SizingHandle::topRight, right - m, top - m);
    place(SizingHandle::right, right - m, y);
    place(SizingHandle::bottomRight, right - m, bottom - m);
    place(SizingHandle::bottom, x, bottom - m);
    place(SizingHandle::bottomLeft, left - m, bottom - m);
    place(SizingHandle::left, left - m, y);

    // The window system refuses a negative size; the label and the frame then
    // stay as they were while the handles follow the new edges.
    const TwipRect area{left, top, right - left, bottom - top};
    if (area.width >= 0 && area.height >= 0) {
        s.label = area;
        s.frame = area;
    }

    for (int i = 0; i < kCanvasHandles; ++i) {
        s.fills[i].left = s.handles[i].left;
        s.fills[i].top = s.handles[i].top;
    }

    // One negative component rejects the whole colour, so old and new parts are not mixed: (300,
    // 20, 0) gives (255, 20, 0), but (300, -1, 0) changes nothing.
    if (s.textRed >= 0 && s.textGreen >= 0 && s.textBlue >= 0) {
        s.labelRed = std::min(s.textRed, 255);
        s.labelGreen = std::min(s.textGreen, 255);
        s.labelBlue = std::min(s.textBlue, 255);
    }
}

void CanvasModel::placeTextArea() {
    applyTextArea();
    changed(CanvasPart::textArea);
}

// The early return keeps repeated pointer moves over one element from updating the view each time.
// It compares the text alone, so edges or colours set in the meantime wait for a different text or
// for placeTextArea.
void CanvasModel::showText(const std::string& text) {
    if (m_state.labelText == text)
        return;
    m_state.labelText = text;
    applyTextArea();
    m_state.labelVisible = true;
    changed(CanvasPart::textArea);
}

std::string CanvasModel::hoverText(PointerTarget target) const {
    if (target.kind == PointerTarget::Kind::button && target.slot >= 0 &&
        target.slot < kButtonSlots) {
        const std::string& description = m_buttons[target.slot].description;
        if (!description.empty())
            return description;
    }
    return m_state.defaultText;
}

void CanvasModel::layoutCanvas() {
    if (m_flags.loadingInProgress)
        return;
    m_layer.yieldOnce();

    if (!backgroundPresent()) {
        // With no file, the first pass hides the strip, raises the flag and stops. A further pass
        // finds the flag up, skips both branches and lays the strip out over the picture already
        // there. The flag stays up, so the first pass that finds the file loads it.
        if (!m_flags.backgroundReloadPending) {
            m_layer.yieldOnce();
            hideAllSlots();
            m_flags.backgroundReloadPending = true;
            return;
        }
    } else if (m_flags.backgroundReloadPending) {
        const std::string path = resolvePathInDirectory(m_programDirectory, m_settings.bitmapName);
        if (const auto size = loadBackground(path)) {
            m_state.pictureWidthPixels = size->width;
            m_state.pictureHeightPixels = size->height;
            m_state.backgroundPath = path;
        }
        // On a failed load the background keeps its picture, and the canvas
        // takes that picture's size.
        const int tpp = m_state.twipsPerPixel;
        // The canvas is as large as its picture: 640 x 480 pixels at 15 twips per pixel give 9600
        // x 7200 twips. placeWindow below needs this size.
        m_state.window.height = double(m_state.pictureHeightPixels) * tpp;
        m_state.window.width = double(m_state.pictureWidthPixels) * tpp;
        changed(CanvasPart::window);
        m_layer.yieldOnce();
        m_flags.backgroundReloadPending = false;
    }

    {
        const int tpp = m_state.twipsPerPixel;
        // Slot 0 keeps its place and takes only its size from the panel. The braces end this
        // reference before the yields in the loop below.
        ButtonSlot& first = m_state.slots[0];
        first.rect.width = double(m_settings.buttonWidth) * tpp;
        first.rect.height = double(m_settings.buttonHeight) * tpp;
        first.visible = true;
        recordHome(0);
        changed(CanvasPart::slot, 0);
    }

    // The count is read again on each turn because a yield may change it. Slot 0 is outside the
    // loop and so is shown even with a count of 0.
    for (int k = 1; k < kCanvasSlots; ++k) {
        if (k >= m_settings.buttonCount) {
            setSlotVisible(k, false);
            continue;
        }
        {
            const double gap = double(m_settings.buttonGap) * m_state.twipsPerPixel;
            // Each place builds on the slot before it, so the loop has to run upwards. A place
            // that moveSlot or setSlotPlace gave to one of these slots is overwritten.
            TwipRect& rect = m_state.slots[k].rect;
            rect = nextInStrip(m_state.slots[k - 1].rect, gap, m_settings.orientation);
            rect.width = m_state.slots[0].rect.width;
            rect.height = m_state.slots[0].rect.height;
            recordHome(k);
            changed(CanvasPart::slot, k);
        }
        m_layer.yieldOnce();
        // A pass run during the yield may have lowered the count and hidden
        // this slot; showing it again would leave a stray button beyond the
        // strip.
        if (k < m_settings.buttonCount)
            setSlotVisible(k, true);
    }

    placeWindow();
    m_flags.modified = true;
    placeTextArea();
    m_state.control.left = m_state.controlLeft;
    m_state.control.top = m_state.controlTop;
    changed(CanvasPart::control);
    m_state.windowShown = true;
    changed(CanvasPart::window);
}

TwipRect CanvasModel::stripSlot(int k) const {
    const int tpp = m_state.twipsPerPixel;
    TwipRect first = m_state.slots[0].rect;
    first.width = double(m_settings.buttonWidth) * tpp;
    first.height = double(m_settings.buttonHeight) * tpp;
    // The member function hides the free function of the same name, so the call needs `orv::` to
    // reach it.
    return orv::stripSlot(k, first, double(m_settings.buttonGap) * tpp, m_settings.orientation);
}

StripSize CanvasModel::stripExtent() const {
    const int tpp = m_state.twipsPerPixel;
    return orv::stripExtent(m_settings.buttonCount, double(m_settings.buttonWidth) * tpp,
                            double(m_settings.buttonHeight) * tpp,
                            double(m_settings.buttonGap) * tpp, m_settings.orientation);
}

void CanvasModel::setFirstButtonPosition(double left, double top) {
    m_state.slots[0].rect.left = left;
    m_state.slots[0].rect.top = top;
    changed(CanvasPart::slot, 0);
}

void CanvasModel::setCaption(int slot, std::string caption) {
    if (slot < 0 || slot >= kCanvasSlots)
        return;
    m_state.slots[slot].caption = std::move(caption);
    changed(CanvasPart::slot, slot);
}

void CanvasModel::setTextFont(float requestedSize, bool bold, bool italic, bool underline) {
    m_state.font = {m_layer.realFontSize(requestedSize), bold, italic, underline};
    changed(CanvasPart::font);
}

// Only records the colour: the view is not told, and the label keeps its old colour until
// applyTextArea runs.
void CanvasModel::setTextColour(int red, int green, int blue) {
    m_state.textRed = red;
    m_state.textGreen = green;
    m_state.textBlue = blue;
}

void CanvasModel::setTextRect(double left, double top, double right, double bottom) {
    m_state.textLeft = left;
    m_state.textTop = top;
    m_state.textRight = right;
    m_state.textBottom = bottom;
}

void CanvasModel::setControlPosition(double left, double top) {
    m_state.controlLeft = left;
    m_state.controlTop = top;
}

void CanvasModel::setDefaultText(std::string text) {
    m_state.defaultText = std::move(text);
}

void CanvasModel::setSlotPlace(int slot, std::optional<double> left, std::optional<double> top) {
    if (slot < 0 || slot >= kCanvasSlots)
        return;
    const auto refused = [](const std::optional<double>& value) {
        return value && !std::isfinite(*value);
    };
    // Both values are checked before either is written, so a refused top cannot leave the button
    // moved sideways only.
    if (refused(left) || refused(top))
        return;
    TwipRect& rect = m_state.slots[slot].rect;
    rect.left = left.value_or(rect.left);
    rect.top = top.value_or(rect.top);
    changed(CanvasPart::slot, slot);
}

void CanvasModel::showSlot(int slot) {
    if (slot >= 0 && slot < kCanvasSlots)
        setSlotVisible(slot, true);
}

// The home position stays behind until a layout pass records the new place.
void CanvasModel::moveSlot(int slot, double dx, double dy) {
    if (slot < 0 || slot >= kCanvasSlots)
        return;
    TwipRect& rect = m_state.slots[slot].rect;
    rect.top += dy;
    rect.left += dx;
    changed(CanvasPart::slot, slot);
}

void CanvasModel::setSelectionShown(bool shown) {
    m_state.handlesVisible = shown;
    m_state.frameVisible = shown;
    changed(CanvasPart::textArea);
}

// sizingHandle casts any integer, so a value can lie outside the eight handles; it is then stored
// as none.
void CanvasModel::setActiveHandle(std::optional<SizingHandle> handle) {
    const bool named = handle && handleIndex(*handle) >= 0 && handleIndex(*handle) < kCanvasHandles;
    m_state.activeHandle = named ? handle : std::nullopt;
}

void CanvasModel::placeControl(double left, double top) {
    m_state.control.left = left;
    m_state.control.top = top;
    changed(CanvasPart::control);
}

bool CanvasModel::backgroundPresent() const {
    const std::string& name = m_settings.bitmapName;
    if (!isBareFileName(name) || isTooShortForABitmapName(name))
        return false;
    return m_layer.fileExists(resolvePathInDirectory(m_programDirectory, name));
}

std::optional<PictureSize> CanvasModel::loadBackground(const std::string& path) {
    if (m_view)
        return m_view->loadBackground(path);
    return m_layer.pictureSize(path);
}

// Left and top are recorded independently: at left 40000 and top 300, homeLeft keeps its old
// value, as 40000 exceeds 32767, while homeTop becomes 300.
void CanvasModel::recordHome(int slot) {
    ButtonSlot& s = m_state.slots[slot];
    // A position beyond 16 bits keeps the previous home.
    if (const auto left = roundHalfEven16(s.rect.left))
        s.homeLeft = static_cast<std::int16_t>(*left);
    if (const auto top = roundHalfEven16(s.rect.top))
        s.homeTop = static_cast<std::int16_t>(*top);
}

// Settings 1 to 4 pick the top left, top right, bottom left and bottom right corner; any other
// value centres the window. On a screen of 28800 x 16200 twips, a 9600 x 7200 canvas leaves 19200
// x 9000 free: centred it lies at (9600, 4500), with setting 4 at (19200, 9000).
void CanvasModel::placeWindow() {
    const double freeWidth = m_layer.screenWidthTwips() - m_state.window.width;
    const double freeHeight = m_layer.screenHeightTwips() - m_state.window.height;
    // Not clamped: a canvas larger than the screen hangs off its edges.
    double left = freeWidth / 2;
    double top = freeHeight / 2;
    switch (m_settings.windowPosition) {
    case 1:
        left = 0;
        top = 0;
        break;
    case 2:
        left = freeWidth;
        top = 0;
        break;
    case 3:
        left = 0;
        top = freeHeight;
        break;
    case 4:
        left = freeWidth;
        top = freeHeight;
        break;
    default:
        break;
    }
    m_state.window.left = left;
    m_state.window.top = top;
}

void CanvasModel::hideAllSlots() {
    for (int k = 0; k < kCanvasSlots; ++k)
        setSlotVisible(k, false);
}

// The view is told only of a real change, so hiding the unused slots on each pass causes no
// needless updates.
void CanvasModel::setSlotVisible(int slot, bool visible) {
    if (m_state.slots[slot].visible == visible)
        return;
    m_state.slots[slot].visible = visible;
    changed(CanvasPart::slot, slot);
}

void CanvasModel::changed(CanvasPart part, int slot) {
    if (m_view)
        m_view->canvasChanged(part, slot);
}

} // namespace orv
