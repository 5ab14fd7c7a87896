// Orvedit, the Orvanta Menu Editor.

#include "editor/app/command_line.h"
#include "editor/app/editor_model.h"
#include "editor/app/editor_windows.h"
#include "editor/canvas/canvas_window.h"
#include "editor/check/menu_tools.h"
#include "editor/disc/disc_image_maker.h"
#include "editor/panel/panel_window.h"
#include "editor/tryout/tryout_request.h"
#include "editor/tryout/tryout_window.h"
#include "platform/files/drives.h"
#include "platform/files/single_instance.h"
#include "platform/files/tool_files.h"
#include "platform/system/process_signals.h"
#include "platform/system/quit_request.h"
#include "platform/widgets/first_paint.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/screen_metrics.h"
#include "platform/widgets/window_program_start.h"

#include <optional>

int main(int argc, char* argv[]) {
    orv::ignoreFileSizeSignal();
    orv::WindowProgramStart start(orv::WindowProgram::editor, argc, argv);
    if (start.ended())
        return start.exitStatus();
    const orv::WindowCommandLine& line = start.line();
    const orv::DiscFolders& folders = start.folders();
    orv::QtWindowLayer& layer = start.layer();
    const std::string& directory = folders.setFolder;

    // "--try [NAME]" only tries a menu as the player would show it; it writes
    // nothing, so it runs beside an editor that is open on the same set.
    if (line.tryMenu) {
        orv::TryoutModel tryout(layer, directory, folders.cdRoot);
        orv::TryoutWindow window(tryout);
        QObject::connect(&window, &orv::TryoutWindow::ended, [] { orv::requestQuit(); });
        orv::exitAfterFirstPaintIfAsked(window);
        std::optional<std::string> name;
        if (line.menuFile)
            name = orv::fromQString(*line.menuFile);
        if (!tryout.start(orv::tryoutMenuName(name, folders.ownFolder || line.set)))
            return 1;
        window.showScene();
        return orv::runUntilQuit();
    }

    const orv::ToolFiles toolFiles = orv::toolFilesFor(folders, "Orvedit");
    orv::EditorModel editor(layer, directory, orv::twipsPerPixelOfScreen());
    // The drive table is read only when Button Properties asks for the CD
    // root's letter, so that start-up does not wait for the mounted volumes.
    editor.setCdRoot(folders.cdRoot, [root = folders.cdRoot] {
        const auto drive = orv::DriveTable::mounted().withCdRoot(orv::toQString(root)).cdDrive();
        return drive ? orv::fromQString(drive->letter) : std::string();
    });
    editor.setFirstUseFlagFile(toolFiles.firstUseFlag);
    orv::EditorWindows windows(editor);
    windows.tools().discImage().model().setImageNameFile(toolFiles.imageNameFile);
    layer.setParent(&windows.panel());
    QObject::connect(&windows.panel(), &orv::PanelWindow::closed, [] { orv::requestQuit(); });
    orv::exitAfterFirstPaintIfAsked(windows.canvas());

    std::optional<std::string> argument;
    if (line.menuFile)
        argument = orv::fromQString(*line.menuFile);

    orv::SingleInstanceLock lock;
    const orv::StartUpOutcome outcome = editor.editorStartUp(
        argument, [&] { return !lock.acquire(toolFiles.lockName, toolFiles.lockDirectory); });
    if (outcome != orv::StartUpOutcome::running)
        return 0;
    return orv::runUntilQuit();
}
