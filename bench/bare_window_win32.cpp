// The floor for the player's start: the barest Win32 program that shows a
// bitmap, a frameless window of the picture's size in the middle of the work
// area, painted with the picture and nothing else. With
// ORV_EXIT_AFTER_FIRST_PAINT set it ends once its window is first painted,
// as the player does under the same setting, so that a timer from outside
// sees when each has shown its window.
//
//   bare_window.exe PICTURE.bmp

#include <windows.h>

#include <cstdlib>

namespace {

HBITMAP g_picture = nullptr;
bool g_exitAfterPaint = false;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        HDC picture = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(picture, g_picture);
        BITMAP size{};
        GetObjectW(g_picture, sizeof size, &size);
        BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, picture, 0, 0, SRCCOPY);
        SelectObject(picture, old);
        DeleteDC(picture);
        EndPaint(window, &ps);
        if (g_exitAfterPaint) {
            GdiFlush();
            ExitProcess(0);
        }
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    g_exitAfterPaint = GetEnvironmentVariableW(L"ORV_EXIT_AFTER_FIRST_PAINT", nullptr, 0) > 1;
    g_picture = static_cast<HBITMAP>(LoadImageW(nullptr, commandLine, IMAGE_BITMAP, 0, 0,
                                                LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (g_picture == nullptr)
        return 1;
    BITMAP size{};
    GetObjectW(g_picture, sizeof size, &size);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = L"OrvantaBareWindow";
    RegisterClassExW(&windowClass);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int height = std::abs(size.bmHeight);
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, windowClass.lpszClassName, L"Bare window",
                                  WS_POPUP | WS_SYSMENU,
                                  work.left + (work.right - work.left - size.bmWidth) / 2,
                                  work.top + (work.bottom - work.top - height) / 2, size.bmWidth,
                                  height, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
