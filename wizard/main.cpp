// Orvsetup, the Orvanta Setup Wizard.

#include "drives.h"
#include "process_signals.h"
#include "program_directory.h"
#include "program_icon.h"
#include "qt_window_layer.h"
#include "screen_metrics.h"
#include "wizard_style.h"
#include "wizard_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    orv::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    application.setApplicationName("Orvsetup");
    orv::useProgramIcon("org.orvanta.Orvsetup");
    orv::useWizardStyle();

    orv::QtWindowLayer layer;
    orv::WizardWindow window(layer, orv::programDirectory(), orv::twipsPerPixelOfScreen(),
                             orv::DriveTable::mounted());
    layer.setParent(&window);
    window.startUp();
    window.show();
    return QApplication::exec();
}
