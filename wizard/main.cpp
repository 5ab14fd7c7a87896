// Orvsetup, the Orvanta Setup Wizard.

#include "core/application_titles.h"
#include "platform/files/drives.h"
#include "platform/files/program_directory.h"
#include "platform/files/tool_files.h"
#include "platform/system/process_signals.h"
#include "platform/system/session_bus.h"
#include "platform/system/window_command_line.h"
#include "platform/system/window_platform.h"
#include "platform/widgets/classic_style.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/program_icon.h"
#include "platform/widgets/qt_window_layer.h"
#include "platform/widgets/screen_metrics.h"
#include "platform/widgets/set_folder_question.h"
#include "wizard/app/wizard_window.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[]) {
    orv::ignoreFileSizeSignal();
    orv::WindowCommandLine line = orv::readMainCommandLine(orv::WindowProgram::wizard, argc, argv);
    if (line.outcome != orv::WindowCommandLine::Outcome::run)
        return line.exitStatus;

    // The toolkit is given the program's name only: every argument has been
    // read above, and none of them is meant for the toolkit.
    int toolkitArgc = 1;
    // The wizard starts no program, and neither may the toolkit's bus
    // connection; with no bus, the desktop file dialogs' settings stay quiet.
    orv::keepSessionBusFromStartingPrograms();
    // On a Wayland session the windows could not be placed; the session's X
    // server places them.
    orv::chooseWindowPlatform();
    QApplication application(toolkitArgc, argv);
    application.setApplicationName("Orvsetup");
    orv::useProgramIcon("org.orvanta.Orvsetup");
    orv::useClassicStyle();

    // Started from the desktop's applications menu, an installed program
    // runs in the home folder, which is no set folder: it asks for one first.
    // Cancel ends it before any window shows, and nothing is written.
    if (orv::setFolderToBeAsked(argv[0], line)) {
        const std::optional<QString> chosen =
            orv::askForSetFolder(orv::kSetFolderQuestionTitle, orv::settingsFileFor("Orvsetup"));
        if (!chosen)
            return 0;
        line.set = *chosen;
    }

    orv::QtWindowLayer layer;
    const orv::DiscFolders folders = orv::findProgramFolders(argv[0], line);
    if (!folders.problem.empty()) {
        layer.message(folders.problem, orv::kWizardTitle, orv::MessageIcon::critical);
        return 2;
    }
    // The CD root is a drive of its own, so that a file picked under it with
    // the CD target gives its path on the disc.
    orv::WizardWindow window(layer, folders.setFolder, orv::twipsPerPixelOfScreen(),
                             orv::DriveTable::mounted().withCdRoot(orv::toQString(folders.cdRoot)));
    layer.setParent(&window);
    window.startUp();
    window.show();
    return QApplication::exec();
}
