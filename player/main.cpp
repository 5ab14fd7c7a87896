/*
 * Starts the player: finds its folder and the disc's root, opens the first menu and runs the
 * message loop. A first menu that cannot be shown ends it with status 1 before the loop. In the
 * test build a driver may replace the folder, and it supplies the shell and watches the window.
 */
#include "player/player_window.h"
#include "player/win32_text.h"
#include "show/player_click.h"

#ifdef ORV_PLAYER_TEST_BUILD
#include "player/test_driver.h"
#endif

#include <windows.h>

#include <memory>

using namespace orv;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    // The menus lie beside the player, on the disc it was started from.
    std::string folder = win::programFolder();
#ifdef ORV_PLAYER_TEST_BUILD
    win::TestDriver driver;
    if (!driver.readCommandLine())
        return 2;
    if (!driver.folder().empty())
        folder = driver.folder();
#endif
    PlayerPlaces places;
    places.playerFolder = folder;
    places.cdRoot = findCdRoot(folder, [](const std::string& candidate) {
        return win::isFile(joinWindowsPath(candidate, "autorun.inf"));
    });

#ifdef ORV_PLAYER_TEST_BUILD
    std::unique_ptr<win::Shell> shell = driver.recordingShell();
#else
    std::unique_ptr<win::Shell> shell = win::systemShell();
#endif
    win::PlayerWindow window(instance, places, *shell);
#ifdef ORV_PLAYER_TEST_BUILD
    driver.watch(window);
#endif
    if (!window.showMenu("orvamenu.ini"))
        return 1;
#ifdef ORV_PLAYER_TEST_BUILD
    driver.start(window);
#endif

    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so `> 0` stops on both.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        window.dispatch(message);
    return 0;
}
