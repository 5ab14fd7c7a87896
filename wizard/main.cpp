// Orvsetup, the Orvanta Setup Wizard.

#include "classic_style.h"
#include "drives.h"
#include "process_signals.h"
#include "program_directory.h"
#include "qt_window_layer.h"
#include "screen_metrics.h"
#include "wizard_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    orv::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    application.setApplicationName("Orvsetup");
    orv::useClassicStyle();

    orv::QtWindowLayer layer;
    orv::WizardWindow window(layer, orv::programDirectory(), orv::twipsPerPixelOfScreen(),
                             orv::DriveTable::mounted());
    layer.setParent(&window);
    window.startUp();
    window.show();
    return QApplication::exec();
}
