// Orvedit, the Orvanta Menu Editor.

#include "canvas_window.h"
#include "editor_model.h"
#include "editor_windows.h"
#include "first_paint.h"
#include "message_text.h"
#include "panel_window.h"
#include "process_signals.h"
#include "program_directory.h"
#include "program_icon.h"
#include "qt_window_layer.h"
#include "quit_request.h"
#include "screen_metrics.h"
#include "single_instance.h"
#include "tryout_window.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[]) {
    orv::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    application.setApplicationName("Orvedit");
    orv::useProgramIcon("org.orvanta.Orvedit");
    // Closing the panel ends the editor, even while the canvas is shown.
    application.setQuitOnLastWindowClosed(false);

    const std::string directory = orv::programDirectory();
    orv::QtWindowLayer layer;
    const QStringList arguments = QApplication::arguments();

    // "--try [NAME]" only tries a menu as the player would show it; it writes
    // nothing, so it runs beside an editor that is open on the same set.
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("--try")) {
        const std::string name =
            arguments.size() > 2 ? orv::fromQString(arguments.at(2)) : "orvamenu.ini";
        orv::TryoutModel tryout(layer, directory);
        orv::TryoutWindow window(tryout);
        window.ended = [] { orv::requestQuit(); };
        if (!tryout.start(name))
            return 1;
        window.showScene();
        return orv::runUntilQuit();
    }

    orv::EditorModel editor(layer, directory, orv::twipsPerPixelOfScreen());
    orv::EditorWindows windows(editor);
    layer.setParent(&windows.panel());
    windows.panel().closed = [] { orv::requestQuit(); };
    orv::exitAfterFirstPaintIfAsked(windows.canvas());

    std::optional<std::string> argument;
    if (arguments.size() > 1)
        argument = orv::fromQString(arguments.at(1));

    orv::SingleInstanceLock lock;
    const orv::StartUpOutcome outcome = editor.editorStartUp(
        argument, [&] { return !lock.acquire("Orvedit", orv::toQString(directory)); });
    if (outcome != orv::StartUpOutcome::running)
        return 0;
    return orv::runUntilQuit();
}
