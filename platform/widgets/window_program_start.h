#pragma once

#include "core/disc_folders.h"
#include "core/window_layer.h"
#include "platform/system/window_command_line.h"
#include "platform/widgets/qt_window_layer.h"

#include <QApplication>
#include <QString>
#include <optional>
#include <string>

namespace orv {

// The folders a window program works in, or how it ends before any window
// shows.
struct StartFolders {
    // Nothing when the program ends at once, with `exitStatus`.
    std::optional<DiscFolders> folders;
    int exitStatus = 0;
};

// Finds the folders of the window program `name` ("Orvedit") started as
// `programPath` with `line`. Started from the desktop's applications menu,
// an installed program runs in the home folder, which is no set folder: it
// asks for one first (setFolderToBeAsked), keeping the folder chosen last in
// the program's settings file, and puts the answer into `line.set`. Cancel
// ends it with status 0, and nothing is written. Folders that cannot be used
// are told in a critical message titled `title` and end it with status 2.
// Needs a QApplication.
StartFolders findStartFolders(const char* programPath, WindowCommandLine& line, WindowLayer& layer,
                              const std::string& title, const QString& name);

// The start both window programs make in main, before their first window:
// the command line, the toolkit and the folders they work in. Make it once,
// first thing in main; the toolkit lives as long as it does.
class WindowProgramStart {
  public:
    // Reads `program`'s command line from main's `argc` and `argv`; help,
    // version and a refused line are answered there and end the program.
    // Otherwise the toolkit starts, given the program's name only: every
    // argument has been read, and none is meant for the toolkit. Before it
    // starts, the session bus is kept from starting programs (neither program
    // starts one, nor may the toolkit's bus connection, the editor's test run
    // included; with no bus the desktop file dialogs' settings stay quiet),
    // and a Wayland session is left for its X server, where windows can be
    // placed. The application takes the program's name, icon and the classic
    // look; the editor's keeps running when its last window closes, as its
    // panel decides when it ends. Last, findStartFolders finds the folders.
    WindowProgramStart(WindowProgram program, int argc, char* argv[]);

    // Whether main ends at once, and with which status.
    bool ended() const { return !m_folders; }
    int exitStatus() const { return m_exitStatus; }

    // The command line as read, with the set folder the author chose when
    // asked for one.
    const WindowCommandLine& line() const { return m_line; }
    // The folders found; only when the program goes on (not ended()).
    const DiscFolders& folders() const { return *m_folders; }
    // The window layer of the program's messages and questions.
    QtWindowLayer& layer() { return m_layer; }

  private:
    int m_argc = 1;
    WindowCommandLine m_line;
    std::optional<QApplication> m_application;
    QtWindowLayer m_layer;
    std::optional<DiscFolders> m_folders;
    int m_exitStatus = 0;
};

} // namespace orv
