// Orvsetup, the Orvanta Setup Wizard.

#include "platform/files/drives.h"
#include "platform/system/process_signals.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/screen_metrics.h"
#include "platform/widgets/window_program_start.h"
#include "wizard/app/wizard_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    orv::ignoreFileSizeSignal();
    orv::WindowProgramStart start(orv::WindowProgram::wizard, argc, argv);
    if (start.ended())
        return start.exitStatus();
    const orv::DiscFolders& folders = start.folders();
    // The CD root is a drive of its own, so that a file picked under it with
    // the CD target gives its path on the disc.
    orv::WizardWindow window(start.layer(), folders.setFolder, orv::twipsPerPixelOfScreen(),
                             orv::DriveTable::mounted().withCdRoot(orv::toQString(folders.cdRoot)));
    start.layer().setParent(&window);
    window.startUp();
    window.show();
    return QApplication::exec();
}
