#pragma once

#include "core/menu_definition.h"
#include "player/shell.h"
#include "show/menu_scene.h"
#include "show/player_click.h"

#include <windows.h>

#include <array>
#include <functional>
#include <string>

namespace orv::win {

// The player's one window: the menu's background, its push buttons, the text
// area and the minimise/exit control. A sub-menu replaces the menu in the
// same window.
class PlayerWindow {
  public:
    PlayerWindow(HINSTANCE instance, PlayerPlaces places, Shell& shell);
    ~PlayerWindow();

    // Shows the menu `name` from the player's folder. A menu that cannot be
    // shown is told in a message box naming the file and why; the window then
    // stays as it was (or is never created for the first menu). False then.
    bool showMenu(const std::string& name);

    HWND handle() const { return m_window; }

    // Told after every change the user can see: a new menu, a new text in the
    // text area, and what the player did. The test build writes these down.
    struct Observer {
        std::function<void(const PlayerWindow&)> sceneShown;
        std::function<void(const std::string&)> textShown;
        std::function<void(const std::string&)> event;
    };
    void setObserver(Observer observer) { m_observer = std::move(observer); }

    const MenuScene& scene() const { return m_scene; }
    const std::string& shownText() const { return m_text; }
    // The frames of the opening animation the last menu played.
    int framesShown() const { return m_framesShown; }
    // True while a menu's opening animation plays.
    bool animating() const { return m_animating; }
    HWND button(int k) const { return m_buttons[static_cast<std::size_t>(k)]; }

    void clickButton(int k);
    void end();

    // Handles one message of the program's message loop: the dialog
    // manager gives the buttons Tab, the "&" letters, Enter and Escape, as
    // in any dialog.
    void dispatch(MSG& message);

  private:
    static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);
    static LRESULT CALLBACK buttonProcedure(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createWindow();
    void placeControls(bool animating);
    // Plays the menu's opening animation; false when another menu or the
    // end of the player came meanwhile.
    bool playArrival(int sceneNumber, const AnimationInput& input);
    void paint();
    void pointerOverSlot(int slot); // -1: the background, the text area or the control
    void setText(const std::string& text);
    void clickAt(int x, int y);
    bool loadMenu(const std::string& name, MenuDefinition& menu, std::string& why) const;
    HBITMAP loadBackground(const MenuDefinition& menu, const std::string& menuName,
                           std::string& why) const;

    HINSTANCE m_instance;
    PlayerPlaces m_places;
    Shell& m_shell;
    Observer m_observer;
    HWND m_window = nullptr;
    std::array<HWND, kButtonSlots> m_buttons{};
    WNDPROC m_buttonDefault = nullptr;
    HBITMAP m_background = nullptr;
    HFONT m_textFont = nullptr;
    MenuDefinition m_menu;
    MenuScene m_scene;
    std::string m_text;
    int m_lastSlot = -2; // nothing yet
    int m_sceneNumber = 0;
    int m_framesShown = 0;
    bool m_animating = false;
    int m_captionStep = 0;
    bool m_ending = false;
};

} // namespace orv::win
