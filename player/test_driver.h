#pragma once

#include "player/player_window.h"
#include "player/shell.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace orv::win {

// The test build's switches, honoured by no other build:
//   --set DIR       the menus' folder instead of the player's own
//   --report FILE   write what the window shows and every call the player
//                   makes (shell calls and message boxes are written down
//                   instead of being made)
//   --shell real    make the shell calls after all, and write down their outcome
//   --script STEPS  comma-separated steps played one by one after the menu
//                   shows: hover:K, hover:-, click:K, control:X, escape,
//                   tab, alt:C (a button's "&" letter), focus (writes which
//                   button has the focus), shot:FILE (the window as a bitmap)
class TestDriver {
  public:
    ~TestDriver();
    bool readCommandLine();
    const std::string& folder() const { return m_folder; }
    std::unique_ptr<Shell> recordingShell();
    void watch(PlayerWindow& window);
    void start(PlayerWindow& window);

    void write(const std::string& line);

  private:
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD);
    void playNextStep();
    void writeScene(const PlayerWindow& window);

    std::string m_folder;
    std::FILE* m_report = nullptr;
    std::vector<std::string> m_steps;
    std::size_t m_next = 0;
    PlayerWindow* m_window = nullptr;
    bool m_realShell = false;
};

} // namespace orv::win
