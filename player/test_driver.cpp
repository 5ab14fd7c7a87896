/*
 * Drives a player window through scripted steps and logs what it shows and what it asks of the
 * shell. The command line fills in the folder, the report and the steps; the recording shell and
 * the window's observer then both write to that one report. Once started, a timer on the window
 * plays at most one step a tick, until the script runs out and the window is destroyed. The
 * switches must be read before the shell is made, since it takes its mode from them, and the
 * window must exist before the timer is set.
 */
#include "player/test_driver.h"

#include "player/win32_text.h"
#include "show/report_lines.h"

#include <shellapi.h>

namespace orv::win {
namespace {

// A timer callback is handed no object pointer, so the driver that was started last is kept here
// for it.
TestDriver* g_driver = nullptr;
constexpr UINT_PTR kStepTimer = 7;
constexpr UINT kStepMilliseconds = 60;

// Keeps a reference to the driver, which must therefore outlive it. Messages are only recorded, in
// either mode, so no box stops a script to wait for an answer.
class RecordingShell : public Shell {
  public:
    RecordingShell(TestDriver& driver, bool real) : m_driver(driver), m_real(real) {}
    std::string open(HWND owner, const std::string& target, const std::string& argument,
                     const std::string& folder) override {
        std::string line = "open " + reportText(target) + " | " + reportText(argument) + " | " +
                           reportText(folder);
        // The empty text means success to the caller, so the player goes on as if the target had
        // opened.
        if (!m_real) {
            m_driver.write(line);
            return {};
        }
        // The real call, written down with its outcome.
        const std::string why = m_system->open(owner, target, argument, folder);
        m_driver.write(line + " -> " + (why.empty() ? std::string("opened") : why));
        return why;
    }
    void message(HWND, const std::string& text, const std::string& title) override {
        m_driver.write("message " + reportText(title) + " | " + reportText(text));
    }

  private:
    TestDriver& m_driver;
    bool m_real;
    std::unique_ptr<Shell> m_system = systemShell();
};

std::string box(const RECT& r) {
    return reportBox({static_cast<int>(r.left), static_cast<int>(r.top),
                      static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top)});
}

std::string windowText(HWND window) {
    // The extra character is room for the closing null that GetWindowTextW writes. Its return
    // value does not count that null, so the resize cuts it off again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return narrow(text);
}

// The window as it stands on the screen, as a 24-bit bitmap file, so that a
// person can look at what the player drew.
void writeScreenshot(HWND window, const std::string& path) {
    // The pixels are copied from the screen and not drawn by the window, so whatever covers the
    // window is in the picture too.
    RECT frame;
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height stores the rows from the bottom up, as a bitmap file does, so the bits can
    // be written out unchanged.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP shot = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, shot);
    BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    // GDI may hold drawing calls back in a batch; without the flush the bits could be read before
    // the copy has reached them.
    GdiFlush();
    // Bitmap rows are padded to a multiple of four bytes: a width of 101 has 303 bytes of pixels
    // and takes rows of 304.
    const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) / 4 * 4);
    const DWORD pixelBytes = rowBytes * static_cast<DWORD>(height);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4d42;
    header.bfOffBits = sizeof header + sizeof info.bmiHeader;
    header.bfSize = header.bfOffBits + pixelBytes;
    if (std::FILE* file = _wfopen(wide(path).c_str(), L"wb")) {
        std::fwrite(&header, sizeof header, 1, file);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, file);
        std::fwrite(bits, 1, pixelBytes, file);
        std::fclose(file);
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(memory, old);
    DeleteObject(shot);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

} // namespace

TestDriver::~TestDriver() {
    if (m_report)
        std::fclose(m_report);
}

// Options are read in pairs of name and value. A last name without a value ends the reading with
// false; an unknown name or a refused value also gives false, but the pairs after it are still
// read.
bool TestDriver::readCommandLine() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    bool ok = true;
    for (int i = 1; i < count; ++i) {
        const std::wstring option = arguments[i];
        if (i + 1 >= count) {
            ok = false;
            break;
        }
        const std::string value = narrow(arguments[++i]);
        if (option == L"--set") {
            m_folder = value;
        } else if (option == L"--report") {
            m_report = _wfopen(wide(value).c_str(), L"wb");
            ok = ok && m_report;
        } else if (option == L"--shell") {
            m_realShell = value == "real";
            ok = ok && (value == "real" || value == "record");
        } else if (option == L"--script") {
            std::size_t start = 0;
            // Empty pieces are dropped, so "tab,,escape" gives two steps. The last piece moves
            // start one past the size, which ends the loop.
            while (start <= value.size()) {
                std::size_t comma = value.find(',', start);
                if (comma == std::string::npos)
                    comma = value.size();
                if (comma > start)
                    m_steps.push_back(value.substr(start, comma - start));
                start = comma + 1;
            }
        } else {
            ok = false;
        }
    }
    LocalFree(arguments);
    return ok;
}

// Does nothing when no report is open. Each line is flushed at once, so the lines before a sudden
// end of the program are kept.
void TestDriver::write(const std::string& line) {
    if (!m_report)
        return;
    std::fputs((line + "\n").c_str(), m_report);
    std::fflush(m_report);
}

std::unique_ptr<Shell> TestDriver::recordingShell() {
    return std::make_unique<RecordingShell>(*this, m_realShell);
}

namespace {

// The font every button slot shows its caption in: its face, height in
// pixels (negative: of the characters, without the leading), weight, then
// italic and underline as 0 or 1; "mixed" when the slots differ.
std::string buttonFont(const PlayerWindow& window) {
    // The handles are compared, not the fonts they describe, so equal fonts created separately
    // count as "mixed". A null handle, which stands for the system font, ends up as "none".
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window.button(0), WM_GETFONT, 0, 0));
    for (int k = 1; k < kButtonSlots; ++k)
        if (reinterpret_cast<HFONT>(SendMessageW(window.button(k), WM_GETFONT, 0, 0)) != font)
            return "mixed";
    LOGFONTW face{};
    if (font == nullptr || GetObjectW(font, sizeof face, &face) == 0)
        return "none";
    return narrow(face.lfFaceName) + " " + std::to_string(face.lfHeight) + " " +
           std::to_string(face.lfWeight) + " " + std::to_string(face.lfItalic ? 1 : 0) + " " +
           std::to_string(face.lfUnderline ? 1 : 0);
}

} // namespace

void TestDriver::writeScene(const PlayerWindow& window) {
    const MenuScene& scene = window.scene();
    HWND main = window.handle();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    write("scene " + scene.menuName);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The numbers are the work area's width and height, the screen's dpi, the scene window's width
    // and height, and the work area's left and top.
    write("screen " + std::to_string(work.right - work.left) + " " +
          std::to_string(work.bottom - work.top) + " " + std::to_string(dpi) + " " +
          std::to_string(scene.window.width) + " " + std::to_string(scene.window.height) + " " +
          std::to_string(work.left) + " " + std::to_string(work.top));
    RECT frame;
    GetWindowRect(main, &frame);
    write("window " + box(frame));
    write("title " + reportText(windowText(main)));
    for (int k = 0; k < scene.buttonCount; ++k) {
        HWND button = window.button(k);
        RECT place;
        GetWindowRect(button, &place);
        // A RECT is mapped as two points, its corners, from screen coordinates to those of the
        // main window's client area.
        MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&place), 2);
        write("button " + std::to_string(k) + " " + box(place) + " " +
              (IsWindowVisible(button) ? "" : "hidden ") + reportText(windowText(button)));
    }
    write("textarea " + reportBox(scene.textArea));
    write("control " + reportBox(scene.control));
    write("buttonfont " + buttonFont(window));
    write("frames " + std::to_string(window.framesShown()));
    write("text " + reportText(window.shownText()));
}

// The callbacks hold this driver's address, so the driver must live as long as the window can call
// them.
void TestDriver::watch(PlayerWindow& window) {
    PlayerWindow::Observer observer;
    observer.sceneShown = [this](const PlayerWindow& shown) { writeScene(shown); };
    observer.textShown = [this](const std::string& text) { write("text " + reportText(text)); };
    observer.event = [this](const std::string& what) { write(what); };
    window.setObserver(observer);
}

// The window must already be created: for a null handle Windows would choose its own timer number,
// and the KillTimer at the end would not match it.
void TestDriver::start(PlayerWindow& window) {
    m_window = &window;
    g_driver = this;
    SetTimer(window.handle(), kStepTimer, kStepMilliseconds, onTimer);
}

void CALLBACK TestDriver::onTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (g_driver)
        g_driver->playNextStep();
}

void TestDriver::playNextStep() {
    HWND main = m_window->handle();
    // Each step waits for the menu to stand still, as a person would.
    if (!main || m_window->animating())
        return;
    // The script ends on a tick after its last step. Timer messages come after posted ones, so
    // keys posted by that step are taken from the queue first.
    if (m_next >= m_steps.size()) {
        write("done");
        KillTimer(main, kStepTimer);
        DestroyWindow(main);
        return;
    }
    // The position moves on before the step is carried out, so a tick that arrives while the step
    // is still running cannot play it again.
    const std::string step = m_steps[m_next++];
    const std::size_t colon = step.find(':');
    const std::string verb = step.substr(0, colon);
    const std::string value = colon == std::string::npos ? "" : step.substr(colon + 1);
    // No value and "-" both give -1, which sends "hover:-" to the text area's centre, while
    // "hover:2" goes to button 2.
    const int number = value.empty() || value == "-" ? -1 : std::atoi(value.c_str());
    // Keys go to the window with the focus, or to the main window when this thread has none
    // focused.
    HWND focus = GetFocus() ? GetFocus() : main;
    if (verb == "hover" && number >= 0) {
        SendMessageW(m_window->button(number), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    } else if (verb == "hover") {
        const PixelBox& area = m_window->scene().textArea;
        SendMessageW(main, WM_MOUSEMOVE, 0,
                     MAKELPARAM(area.left + area.width / 2, area.top + area.height / 2));
    } else if (verb == "click") {
        SendMessageW(m_window->button(number), BM_CLICK, 0, 0);
    } else if (verb == "control") {
        const PixelBox& control = m_window->scene().control;
        // The value counts pixels from the control's left edge; the height is always its middle.
        const LPARAM at = MAKELPARAM(control.left + number, control.top + control.height / 2);
        SendMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(main, WM_LBUTTONUP, 0, at);
    } else if (verb == "escape") {
        // Keys are posted, not sent: the dialog manager sees only what the message loop takes from
        // the queue, and a sent message would go past it.
        PostMessageW(focus, WM_KEYDOWN, VK_ESCAPE, 1);
    } else if (verb == "tab") {
        PostMessageW(focus, WM_KEYDOWN, VK_TAB, 1);
    } else if (verb == "alt" && !value.empty()) {
        // Bit 29 says that Alt is held down, and the low 1 is the repeat count. Just the first
        // byte of the value is used as the letter.
        PostMessageW(focus, WM_SYSCHAR, static_cast<WPARAM>(value[0]), 1 | (1 << 29));
    } else if (verb == "shot") {
        writeScreenshot(main, value);
    } else if (verb == "focus") {
        // Writes no line when the focus is on none of the buttons.
        for (int k = 0; k < kButtonSlots; ++k)
            if (m_window->button(k) == GetFocus())
                write("focus " + std::to_string(k));
    }
}

} // namespace orv::win
