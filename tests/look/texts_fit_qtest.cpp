// Every window and page of both programs, shown as a person sees it: no
// caption is cut off by its control and no control stands on its frame's
// line, in the look the programs use and with the fonts installed here.

#include "editor/check/findings_window.h"
#include "editor/dialogs/button_properties_model.h"
#include "editor/dialogs/button_properties_window.h"
#include "editor/dialogs/colour_picker_model.h"
#include "editor/dialogs/colour_picker_window.h"
#include "editor/dialogs/format_text_area_model.h"
#include "editor/dialogs/format_text_area_window.h"
#include "editor/dialogs/open_dialog.h"
#include "editor/dialogs/quick_command_card_window.h"
#include "platform/widgets/classic_style.h"
#include "platform/widgets/qt_window_layer.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/look/text_room.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"
#include "wizard/app/wizard_window.h"
#include "wizard/files/file_location_dialog.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace orv;
using namespace orv::testing;

namespace {

// Shows `window` as the program shows it and reports what is cut off.
QStringList shownFaults(QWidget& window) {
    window.show();
    // Showing a window posts layout and resize events; they are handled here so that the geometry
    // measured next is the final one.
    QCoreApplication::processEvents();
    return cutOffTexts(&window);
}

// The editor's windows on a two-button menu.
struct Editor : WindowedEditor {
    Editor() : WindowedEditor(greyWithOrangePoint()) {}
};

// The editor's dialogs, each as the editor opens it on button 1.
QStringList formatTextArea() {
    // Declared first and so destroyed last: the model is built from the editor's parts and the
    // window from the model, so neither outlives what it was given.
    Editor e;
    FormatTextAreaModel model(e.f.layer, e.model->canvas(), e.model->flags());
    FormatTextAreaWindow window(model, 15);
    return shownFaults(window);
}

QStringList buttonProperties() {
    Editor e;
    ButtonPropertiesModel model(e.f.layer, e.model->canvas(), e.model->buttons(), e.f.directory(),
                                0);
    ButtonPropertiesWindow window(model, 15);
    return shownFaults(window);
}

QStringList quickCommandCard() {
    // The callback ignores its arguments and answers the same zero point, so this window can be
    // built without an Editor.
    QuickCommandCardWindow window(15, [](double, double) { return TwipPoint{0, 0}; });
    return shownFaults(window);
}

QStringList colourPicker() {
    Editor e;
    ColourPickerModel model(e.model->canvas(), e.model->flags());
    QImage picture(120, 90, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before the window gets it.
    picture.fill(Qt::gray);
    ColourPickerWindow window(model, picture, 15);
    return shownFaults(window);
}

QStringList openDialog() {
    OpenDialog window(OpenDialogContents{{"orvamenu.ini", "second.ini"}, 0}, 15);
    return shownFaults(window);
}

QStringList findings() {
    FindingsWindow window;
    window.showRows({{"orvamenu.ini: button 1 names no file", 0}}, true,
                    "/home/author/discs/product");
    return cutOffTexts(&window);
}

QStringList panel() {
    Editor e;
    return shownFaults(e.panel());
}

// A Quick Info box, opened by its link's operation through the real boxes.
QStringList quickInfo(void (ButtonPropertiesModel::*show)()) {
    Editor e;
    QtWindowLayer layer;
    ButtonPropertiesModel model(layer, e.model->canvas(), e.model->buttons(), e.f.directory(), 0);
    // Starts out as a fault that only the answerer replaces. If the operation opens no box, the
    // row fails and does not pass on an empty list.
    QStringList faults{"no box opened"};
    // Must be set up before the operation is called, because a modal box keeps that call from
    // returning until it is closed. The lambda measures the box while it is open, then closes it
    // so that the call can return.
    answerNextModal([&](QWidget* box) {
        faults = cutOffMessageLines(box);
        box->close();
    });
    (model.*show)();
    return faults;
}

// The wizard on an empty program directory, showing page `stage` alone.
QStringList wizardPage(int stage) {
    QTemporaryDir directory;
    ScriptedWindowLayer layer;
    // The table has a single drive, C:, mounted at the temporary directory, so the wizard's
    // program directory is the root of that drive.
    DriveTable drives({{"C:", directory.path(), ""}});
    WizardWindow window(layer, directory.path().toStdString(), 15, drives);
    window.startUp();
    window.show();
    // Runs after startUp() and show(), so this loop has the last word on which page is visible.
    // The controls of the other pages then fail the visibility test in cutOffTexts and add no
    // faults.
    for (int k = 0; k < kWizardStages; ++k)
        window.stagePage(k)->setVisible(k == stage);
    QCoreApplication::processEvents();
    return cutOffTexts(&window);
}

QStringList fileLocation(FileLocationMode mode) {
    QTemporaryDir directory;
    ScriptedWindowLayer layer;
    DriveTable drives({{"C:", directory.path(), ""}});
    FileLocationDialog dialog(mode, layer, drives, directory.path(), 15);
    dialog.prepare();
    return shownFaults(dialog);
}

using WindowFaults = std::function<QStringList()>;

} // namespace

// Test data columns store their values as QVariant, which needs the type declared to Qt's
// meta-type system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowFaults)

class TextsFitTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first test. The style decides the rectangles that captions are measured
    // against, so it has to be in place before a window is built.
    void initTestCase() { useClassicStyle(); }

    // Each row holds a function and not a window, so a window is built only when its row runs and
    // is gone before the next one.
    void everyTextShowsWhole_data() {
        QTest::addColumn<WindowFaults>("faultsOf");
        QTest::newRow("editor settings panel") << WindowFaults(panel);
        QTest::newRow("Format Text Area") << WindowFaults(formatTextArea);
        QTest::newRow("Button Properties") << WindowFaults(buttonProperties);
        QTest::newRow("Quick Command Card") << WindowFaults(quickCommandCard);
        QTest::newRow("Quick Info on the command")
            << WindowFaults([] { return quickInfo(&ButtonPropertiesModel::showCommandInfo); });
        QTest::newRow("Quick Info on the argument")
            << WindowFaults([] { return quickInfo(&ButtonPropertiesModel::showArgumentInfo); });
        QTest::newRow("colour picker") << WindowFaults(colourPicker);
        QTest::newRow("open dialog") << WindowFaults(openDialog);
        QTest::newRow("check findings") << WindowFaults(findings);
        // One row per stage makes a failure name its page. The lambda copies the stage, because
        // the loop variable no longer exists when the row runs.
        for (int stage = 0; stage < kWizardStages; ++stage)
            QTest::newRow(qPrintable(QString("wizard stage %1").arg(stage)))
                << WindowFaults([stage] { return wizardPage(stage); });
        QTest::newRow("File Location, file")
            << WindowFaults([] { return fileLocation(FileLocationMode::file); });
        QTest::newRow("File Location, directory")
            << WindowFaults([] { return fileLocation(FileLocationMode::directory); });
        QTest::newRow("File Location, sub-menu")
            << WindowFaults([] { return fileLocation(FileLocationMode::subMenu); });
    }

    void everyTextShowsWhole() {
        QFETCH(WindowFaults, faultsOf);
        const QStringList faults = faultsOf();
        // All faults of the window are joined into the failure message, so one run shows the whole
        // list.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The longest-caption label of the size stage: yellow text on dark
    // green inside a plain single border in the page's text colour.
    void longestCaptionLabelHasAPlainBorder() {
        QTemporaryDir directory;
        ScriptedWindowLayer layer;
        WizardWindow window(layer, directory.path().toStdString(), 15,
                            DriveTable({{"C:", directory.path(), ""}}));
        window.startUp();
        auto* label = window.stagePage(10)->findChild<QLabel*>("Label3(4)");
        // Ends the test here when the label is not found, since the lines below use the pointer.
        QVERIFY(label != nullptr);
        // grab() renders the label into a pixmap, so the window need not be on the screen.
        const QImage image = label->grab().toImage();
        // Pixels count from 0, so an image 80 pixels wide has its last column at 79.
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // The four corners and the middles of the top and left edges. A raised border, light on
        // two sides and dark on the others, would not be black at all of these points.
        const QPoint border[] = {{0, 0},          {right, 0},     {0, bottom},
                                 {right, bottom}, {right / 2, 0}, {0, bottom / 2}};
        for (const QPoint& point : border)
            QCOMPARE(image.pixelColor(point), QColor(Qt::black));
        // One pixel in from two opposite corners the background must already show, so the border
        // is exactly one pixel thick there.
        QCOMPARE(image.pixelColor(1, 1), QColor(66, 91, 90));
        QCOMPARE(image.pixelColor(right - 1, bottom - 1), QColor(66, 91, 90));
    }
};

ORV_WINDOW_TEST(TextsFitTest)
#include "texts_fit_qtest.moc"
