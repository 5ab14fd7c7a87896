/*
 * Shows one menu at a time in a frameless popup and acts on its pointer, keys and buttons.
 * showMenu is the centre: it loads the menu file and bitmap, lays out the scene and reuses one
 * window and one set of buttons for later menus. Messages reach the object through windowProcedure
 * and buttonProcedure, which find it in GWLP_USERDATA. A click carries out planClick's plan and
 * may call showMenu again while an outer showMenu is still animating; m_sceneNumber and m_ending
 * tell the outer call to stop.
 */
#include "player/player_window.h"

#include "core/bitmap_verdict.h"
#include "core/file_names.h"
#include "core/menu_file.h"
#include "player/frame_pacer.h"
#include "player/win32_text.h"
#include "show/animation_frames.h"
#include "show/caption_scroll.h"
#include "show/exit_control.h"

#include <cmath>

namespace orv::win {
namespace {

constexpr wchar_t kClassName[] = L"OrvantaPlayer";

// Set for bench/ only: the player ends once its window is first painted, as
// the editor does under the same setting, so that a timer from outside sees
// when the menu has been shown.
bool exitAfterFirstPaint() {
    // Without a buffer the call returns the size needed, closing null included: 0 for an unset
    // variable, 1 for an empty one, more for a real value. The static keeps the first answer for
    // later paints.
    static const bool asked =
        GetEnvironmentVariableW(L"ORV_EXIT_AFTER_FIRST_PAINT", nullptr, 0) > 1;
    return asked;
}
constexpr char kMessageTitle[] = "Orvanta";
// Button k has the control id 100 + k, clear of IDOK (1) and IDCANCEL (2), which arrive through
// the same WM_COMMAND.
constexpr int kFirstButtonId = 100;
constexpr int kIconResource = 1;
constexpr UINT_PTR kCaptionTimer = 1;

RECT rectOf(const PixelBox& box) {
    return {box.left, box.top, box.left + box.width, box.top + box.height};
}

// The right and bottom edges lie outside: left 10 with width 5 takes x from 10 to 14, so boxes
// that touch share no pixel.
bool contains(const PixelBox& box, int x, int y) {
    return x >= box.left && x < box.left + box.width && y >= box.top && y < box.top + box.height;
}

COLORREF threeDColour(ThreeDColour colour) {
    switch (colour) {
    case ThreeDColour::highlight:
        return GetSysColor(COLOR_3DHIGHLIGHT);
    case ThreeDColour::light:
        return GetSysColor(COLOR_3DLIGHT);
    case ThreeDColour::shadow:
        return GetSysColor(COLOR_3DSHADOW);
    case ThreeDColour::darkShadow:
        return GetSysColor(COLOR_3DDKSHADOW);
    }
    return 0;
}

// The work area: the screen without the taskbar, so that a menu in a corner
// is never covered by it.
struct ScreenMetrics {
    int left = 0; // pixels
    int top = 0;
    int width = 0;
    int height = 0;
    int dpi = 96;
    int twipsPerPixel = 15;
};

ScreenMetrics screenMetrics() {
    ScreenMetrics metrics;
    // Starts as the whole primary screen, which stays in use if the work area cannot be had.
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    metrics.left = work.left;
    metrics.top = work.top;
    metrics.width = work.right - work.left;
    metrics.height = work.bottom - work.top;
    HDC screen = GetDC(nullptr);
    metrics.dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (metrics.dpi <= 0)
        metrics.dpi = 96;
    // An inch has 1440 twips: 96 dpi gives 15, 120 gives 12, 144 gives 10. Other resolutions are
    // rounded, and the lower limit of 1 keeps the scale from becoming zero.
    metrics.twipsPerPixel = std::max(1, static_cast<int>(std::lround(1440.0 / metrics.dpi)));
    return metrics;
}

} // namespace

// Registers the window class but makes no window; showMenu creates it once the first menu and its
// bitmap have loaded.
PlayerWindow::PlayerWindow(HINSTANCE instance, PlayerPlaces places, Shell& shell)
    : m_instance(instance), m_places(std::move(places)), m_shell(shell) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

// WM_DESTROY clears m_window, so a window already closed is not destroyed again. The window goes
// before the font because its buttons, destroyed along with it, still use that font.
PlayerWindow::~PlayerWindow() {
    if (m_window)
        DestroyWindow(m_window);
    if (m_background)
        DeleteObject(m_background);
    if (m_textFont)
        DeleteObject(m_textFont);
}

// On failure `why` receives the end of the sentence that showMenu begins, and `menu` is left
// untouched. Only a bare file name is accepted, which keeps the lookup in the player's folder.
bool PlayerWindow::loadMenu(const std::string& name, MenuDefinition& menu, std::string& why) const {
    if (!isBareFileName(name)) {
        why = "it is not the name of a file in the menu's folder.";
        return false;
    }
    bool missing = false;
    const std::optional<std::string> bytes =
        readRegularFile(joinWindowsPath(m_places.playerFolder, name), kLargestFileRead, &missing);
    if (!bytes) {
        why = missing ? "there is no such file." : "the file cannot be read.";
        return false;
    }
    menu = parseMenuDefinition(MenuDefinition{}, *bytes);
    return true;
}

// The bitmap is judged by the same rule as the editor judges it before
// Windows is asked to load it, so that a file the editor refuses is never
// shown by the player either.
HBITMAP PlayerWindow::loadBackground(const MenuDefinition& menu, const std::string& menuName,
                                     std::string& why) const {
    const std::string& name = menu.backgroundFile;
    const std::string prefix = "its background bitmap \"" + name + "\" ";
    if (!isBareFileName(name) || isTooShortForABitmapName(name)) {
        why = prefix + "is not the name of a file in the menu's folder.";
        return nullptr;
    }
    const std::string path = joinWindowsPath(m_places.playerFolder, name);
    bool missing = false;
    const std::optional<std::string> bytes = readRegularFile(path, kLargestFileRead, &missing);
    if (!bytes) {
        why = prefix + (missing ? "is missing." : "cannot be read.");
        return nullptr;
    }
    const BitmapVerdict verdict = judgeBitmap(*bytes, bytes->size());
    if (!verdict.loadable) {
        why = prefix + "cannot be loaded: " + verdict.problem;
        return nullptr;
    }
    // Windows opens the file itself by its path and may still refuse what judgeBitmap accepted, so
    // a null handle has its own reason. LR_CREATEDIBSECTION keeps the bitmap's own colour format
    // instead of matching it to the screen.
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(nullptr, wide(path).c_str(), IMAGE_BITMAP, 0,
                                                     0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap)
        why = prefix + "cannot be loaded by Windows.";
    (void)menuName;
    return bitmap;
}

// Returns false only when the menu or its bitmap cannot be loaded. That is settled before this
// call changes a member, so the menu on show stays usable. An arrival cut short by another menu or
// by the end still returns true.
bool PlayerWindow::showMenu(const std::string& name) {
    MenuDefinition menu;
    std::string why;
    HBITMAP background = nullptr;
    if (loadMenu(name, menu, why))
        background = loadBackground(menu, name, why);
    if (!background) {
        m_shell.message(m_window, "The menu \"" + name + "\" cannot be shown: " + why,
                        kMessageTitle);
        return false;
    }
    BITMAP size{};
    GetObjectW(background, sizeof size, &size);
    if (m_background)
        DeleteObject(m_background);
    m_background = background;
    m_menu = menu;

    const ScreenMetrics screen = screenMetrics();
    const int tpp = screen.twipsPerPixel;
    // The screen's size goes in as twips: 1920 pixels at 15 twips each are 28800.
    m_scene = layOutScene(menu, size.bmWidth, std::abs(size.bmHeight),
                          static_cast<double>(screen.width) * tpp,
                          static_cast<double>(screen.height) * tpp, tpp);
    // The layout was given only the size of the work area, so its corner is added here; with a
    // taskbar 40 pixels high at the top, the window moves down by 40.
    m_scene.window.left += screen.left;
    m_scene.window.top += screen.top;
    m_scene.menuName = name;

    const HFONT previousFont = m_textFont;
    // Points become pixels: size 12 at 96 dpi is 16. The negative height asks for that size of the
    // characters themselves, without the internal leading.
    m_textFont =
        CreateFontW(-static_cast<int>(std::lround(m_scene.font.size * screen.dpi / 72.0)), 0, 0, 0,
                    m_scene.font.bold ? FW_BOLD : FW_NORMAL, m_scene.font.italic,
                    m_scene.font.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");

    const bool first = m_window == nullptr;
    if (first)
        createWindow();
    // The buttons show their captions in the menu's font, as the text area
    // does; the old font goes once no button holds it.
    for (HWND button : m_buttons)
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(m_textFont), FALSE);
    if (previousFont)
        DeleteObject(previousFont);
    // Stops the previous menu's scrolling, which would otherwise go on during this menu's arrival,
    // and lets the count of steps begin again.
    KillTimer(m_window, kCaptionTimer);
    m_captionStep = 0;
    SetWindowTextW(m_window, wide(m_scene.caption).c_str());
    SetWindowPos(m_window, nullptr, m_scene.window.left, m_scene.window.top, m_scene.window.width,
                 m_scene.window.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // This call keeps its own copy of the number. A click during the animation may enter showMenu
    // again, which raises m_sceneNumber, and the copy then no longer matches.
    const int sceneNumber = ++m_sceneNumber;
    const std::optional<AnimationInput> animation = sceneAnimation(m_scene);
    placeControls(animation.has_value());
    m_text = menu.defaultText;
    // -2 is neither a button nor the -1 used for the bare window, so the first pointer move over
    // the new menu counts as a change wherever it falls.
    m_lastSlot = -2;
    InvalidateRect(m_window, nullptr, TRUE);
    if (first) {
        ShowWindow(m_window, SW_SHOW);
        SetForegroundWindow(m_window);
    }
    if (m_scene.buttonCount > 0)
        SetFocus(m_buttons[0]);
    // Paints at once instead of waiting for the message loop, so the picture and text are there
    // before the first button sets out.
    UpdateWindow(m_window);
    m_framesShown = 0;
    if (animation) {
        m_animating = true;
        const bool played = playArrival(sceneNumber, *animation);
        m_animating = false;
        // Another menu has taken over or the program is ending, so this call must not report its
        // scene or start a timer for its caption.
        if (!played)
            return true;
    }
    if (m_observer.sceneShown)
        m_observer.sceneShown(*this);
    // The caption starts to run once the menu has arrived.
    if (m_menu.animateCaption != 0)
        SetTimer(m_window, kCaptionTimer, kCaptionScrollMilliseconds, nullptr);
    return true;
}

// The sizes of 1 by 1 are provisional: showMenu places the window and placeControls the buttons.
// The buttons are made once and stay hidden until a menu uses them.
void PlayerWindow::createWindow() {
    // A popup window has no frame; the system menu and the minimise box give
    // it its place in the taskbar and let the control minimise it.
    m_window = CreateWindowExW(WS_EX_APPWINDOW, kClassName, L"",
                               WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, 0, 0, 1, 1,
                               nullptr, nullptr, m_instance, this);
    for (int k = 0; k < kButtonSlots; ++k) {
        HWND button = CreateWindowExW(
            0, L"BUTTON", L"", WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON, 0, 0, 1, 1, m_window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButtonId + k)), m_instance, nullptr);
        // Set before the procedure is replaced, because buttonProcedure uses this pointer without
        // testing it for null.
        SetWindowLongPtrW(button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        const LONG_PTR previous =
            SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(buttonProcedure));
        // The buttons share one window class and so one former procedure; a single member serves
        // them all.
        m_buttonDefault = reinterpret_cast<WNDPROC>(previous);
        m_buttons[static_cast<std::size_t>(k)] = button;
    }
}

// Plays the buttons' way to their places and returns false if another menu, the end or a quit
// request cut it short. It returns only when the animation is over; messages are handled during
// the waits.
bool PlayerWindow::playArrival(int sceneNumber, const AnimationInput& input) {
    struct Place {
        double left = 0;
        double top = 0;
    };
    // A step may carry only a left or only a top, so the last position of each button is kept
    // here, beginning with its home.
    std::vector<Place> places(input.buttons.size());
    for (std::size_t k = 0; k < places.size(); ++k)
        places[k] = {double(input.buttons[k].homeLeft), double(input.buttons[k].homeTop)};
    FramePacer pacer([this](MSG& message) { dispatch(message); });
    const auto stillPlaying = [&] { return sceneNumber == m_sceneNumber && !m_ending; };
    const auto apply = [&](const AnimationStep& step) {
        Place& place = places[static_cast<std::size_t>(step.slot)];
        if (step.left)
            place.left = *step.left;
        if (step.top)
            place.top = *step.top;
        const PixelBox& home = m_scene.buttons[static_cast<std::size_t>(step.slot)];
        HWND button = m_buttons[static_cast<std::size_t>(step.slot)];
        MoveWindow(button, pixelPosition(place.left, 1), pixelPosition(place.top, 1), home.width,
                   home.height, TRUE);
        if (step.show)
            ShowWindow(button, SW_SHOW);
        // Steps that do not yield follow at once, so several moves can fall within one frame.
        if (!step.yieldAfter)
            return true;
        ++m_framesShown;
        // The wait comes first because messages run inside it: a click there may open another menu
        // or end the window, and stillPlaying must see the result.
        return pacer.waitForNextFrame() && stillPlaying();
    };
    return playAnimation(input, apply) && stillPlaying();
}

// Used by the main loop and by the animation's waits, so keys work alike in both. IsDialogMessageW
// gives the popup a dialog's keys, such as Tab between buttons and Escape as IDCANCEL; a message
// it has handled must not be dispatched again.
void PlayerWindow::dispatch(MSG& message) {
    if (m_window && IsDialogMessageW(m_window, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Goes through all slots, not just those in use, because the previous menu may have shown more
// buttons than this one.
void PlayerWindow::placeControls(bool animating) {
    for (int k = 0; k < kButtonSlots; ++k) {
        HWND button = m_buttons[static_cast<std::size_t>(k)];
        const PixelBox& box = m_scene.buttons[static_cast<std::size_t>(k)];
        MoveWindow(button, box.left, box.top, box.width, box.height, FALSE);
        SetWindowTextW(button, wide(m_scene.captions[static_cast<std::size_t>(k)]).c_str());
        // An animation shows each button as it sets out.
        ShowWindow(button, k < m_scene.buttonCount && !animating ? SW_SHOW : SW_HIDE);
    }
}

void PlayerWindow::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(m_window, &ps);
    HDC picture = CreateCompatibleDC(dc);
    // The bitmap can be copied only while it is selected into a device context. Putting the old
    // object back releases it, so that showMenu can delete it when the next menu comes.
    HGDIOBJ old = SelectObject(picture, m_background);
    BitBlt(dc, 0, 0, m_scene.window.width, m_scene.window.height, picture, 0, 0, SRCCOPY);
    SelectObject(picture, old);
    DeleteDC(picture);

    RECT text = rectOf(m_scene.textArea);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(m_scene.textRed, m_scene.textGreen, m_scene.textBlue));
    HGDIOBJ oldFont = SelectObject(dc, m_textFont);
    const std::wstring shown = wide(m_text);
    // DT_NOPREFIX shows an ampersand as it stands, and DT_EDITCONTROL leaves out a last line that
    // would be visible only in part.
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
              DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    SelectObject(dc, oldFont);

    // The control is no window of its own: it is painted here, and clickAt tests the pointer
    // against the same box.
    const PixelBox& control = m_scene.control;
    RECT face = rectOf(control);
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    for (const ControlLine& line : controlLines(1)) {
        HPEN pen = CreatePen(PS_SOLID, line.width, threeDColour(line.colour));
        HGDIOBJ oldPen = SelectObject(dc, pen);
        MoveToEx(dc, control.left + line.x1, control.top + line.y1, nullptr);
        LineTo(dc, control.left + line.x2, control.top + line.y2);
        // The pen has to leave the device context before it can be deleted.
        SelectObject(dc, oldPen);
        DeleteObject(pen);
    }
    EndPaint(m_window, &ps);
}

void PlayerWindow::setText(const std::string& text) {
    if (text == m_text)
        return;
    m_text = text;
    RECT area = rectOf(m_scene.textArea);
    // Only the text area is marked, so painting is clipped to it; the picture copied there again
    // removes the old text.
    InvalidateRect(m_window, &area, TRUE);
    if (m_observer.textShown)
        m_observer.textShown(m_text);
}

// Moves within one element change nothing, so a description stays until the
// pointer leaves its button.
void PlayerWindow::pointerOverSlot(int slot) {
    if (slot == m_lastSlot)
        return;
    m_lastSlot = slot;
    setText(textUnderPointer(m_menu, slot));
}

void PlayerWindow::clickButton(int k) {
    // Turns away clicks while the window is ending and slots the scene does not use, before k
    // serves as an index.
    if (m_ending || k < 0 || k >= m_scene.buttonCount)
        return;
    const std::string command = m_menu.buttons[static_cast<std::size_t>(k)].command;
    const ClickPlan plan = planClick(m_menu, k, m_places);
    switch (plan.kind) {
    case ClickPlan::Kind::nothing:
        break;
    case ClickPlan::Kind::subMenu:
        // Returns only after the new menu's arrival. A failure needs no handling here, since
        // showMenu has given its message and left the old menu in place.
        showMenu(plan.target);
        break;
    case ClickPlan::Kind::open: {
        const std::string why =
            m_shell.open(m_window, plan.target, plan.argument, plan.workingFolder);
        if (!why.empty())
            m_shell.message(m_window, commandFailedMessage(command, why), kMessageTitle);
        break;
    }
    case ClickPlan::Kind::refuse:
        m_shell.message(m_window, plan.message, kMessageTitle);
        break;
    }
    // Follows whichever case ran; after an open it holds whether or not the shell succeeded.
    if (plan.endAfter)
        end();
}

void PlayerWindow::clickAt(int x, int y) {
    if (!contains(m_scene.control, x, y))
        return;
    // The half is found from x counted from the control's own left edge. Whatever is not the
    // minimise half ends the program.
    if (controlHalfAt(x - m_scene.control.left) == ControlHalf::minimise) {
        if (m_observer.event)
            m_observer.event("minimise");
        ShowWindow(m_window, SW_MINIMIZE);
        return;
    }
    end();
}

// m_ending is set first because DestroyWindow sends WM_DESTROY before it returns; a second call
// does nothing, and a running animation stops at its next check.
void PlayerWindow::end() {
    if (m_ending)
        return;
    m_ending = true;
    if (m_observer.event)
        m_observer.event("end");
    DestroyWindow(m_window);
}

LRESULT PlayerWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1; // the picture covers the whole window
    case WM_PAINT:
        paint();
        // The benchmark's measure of the start: the menu's window painted.
        if (exitAfterFirstPaint()) {
            // GDI may still hold drawing calls in a batch; the flush carries them out before the
            // process ends.
            GdiFlush();
            ExitProcess(0);
        }
        return 0;
    case WM_MOUSEMOVE:
        // A visible button receives its own mouse moves, so one that arrives here is over the bare
        // window, which counts as slot -1.
        pointerOverSlot(-1);
        return 0;
    case WM_TIMER:
        // The title is worked out anew from the full caption and the step count, not from the
        // title on show.
        if (wParam == kCaptionTimer)
            SetWindowTextW(m_window,
                           wide(scrolledCaption(m_scene.caption, ++m_captionStep)).c_str());
        return 0;
    case WM_LBUTTONUP:
        // The cast keeps the sign: a word of 0xFFFF is -1, not 65535.
        clickAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDCANCEL) {
            end();
        } else if (id == IDOK) {
            // Enter clicks the button that has the focus.
            for (int k = 0; k < m_scene.buttonCount; ++k)
                if (GetFocus() == m_buttons[static_cast<std::size_t>(k)])
                    clickButton(k);
        } else if (id >= kFirstButtonId && id < kFirstButtonId + kButtonSlots &&
                   HIWORD(wParam) == BN_CLICKED) {
            // Control 102 is slot 2. The buttons' other notifications fail the BN_CLICKED test and
            // are passed over.
            clickButton(id - kFirstButtonId);
        }
        return 0;
    }
    case WM_DESTROY:
        // From here on m_window no longer matches, so windowProcedure gives the window's last
        // messages to the default procedure, and dispatch stops offering messages to it.
        m_window = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

LRESULT CALLBACK PlayerWindow::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    // Brings the `this` that createWindow passed. m_window is set here because further messages
    // arrive before CreateWindowExW returns, and handle needs the window for them. A message
    // before this one finds no object and takes the default way.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<PlayerWindow*>(create->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<PlayerWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || self->m_window != window)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->handle(message, wParam, lParam);
}

// Sees a button's messages before the button does, to learn of pointer moves that the parent
// window never receives. All of them are passed on, so the button behaves as usual.
LRESULT CALLBACK PlayerWindow::buttonProcedure(HWND button, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    auto* self = reinterpret_cast<PlayerWindow*>(GetWindowLongPtrW(button, GWLP_USERDATA));
    if (message == WM_MOUSEMOVE) {
        const int id = GetDlgCtrlID(button);
        self->pointerOverSlot(id - kFirstButtonId);
    }
    return CallWindowProcW(self->m_buttonDefault, button, message, wParam, lParam);
}

} // namespace orv::win
