// The editor's three dialogs have a fixed border: their size cannot change,
// and their frames offer neither a minimise nor a maximise box.

#include "editor/dialogs/button_properties_model.h"
#include "editor/dialogs/button_properties_window.h"
#include "editor/dialogs/format_text_area_model.h"
#include "editor/dialogs/format_text_area_window.h"
#include "editor/dialogs/quick_command_card_window.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/window_test_main.h"

#include <QtTest>
#include <functional>

using namespace orv;
using namespace orv::testing;

namespace {

struct SeenBorder {
    QSize minimum;
    QSize maximum;
    Qt::WindowFlags flags;
};

SeenBorder borderOf(const QWidget& window) {
    return {window.minimumSize(), window.maximumSize(), window.windowFlags()};
}

using OpenDialog = std::function<SeenBorder()>;

SeenBorder formatTextAreaBorder() {
    WindowedEditor e(greyWithOrangePoint());
    FormatTextAreaModel model(e.f.layer, e.model->canvas(), e.model->flags());
    return borderOf(FormatTextAreaWindow(model, 15));
}

SeenBorder buttonPropertiesBorder() {
    WindowedEditor e(greyWithOrangePoint());
    ButtonPropertiesModel model(e.f.layer, e.model->canvas(), e.model->buttons(), e.f.directory(),
                                0);
    return borderOf(ButtonPropertiesWindow(model, 15));
}

SeenBorder quickCommandCardBorder() {
    return borderOf(QuickCommandCardWindow(15, [](double, double) { return TwipPoint{0, 0}; }));
}

} // namespace

Q_DECLARE_METATYPE(OpenDialog)

class DialogBordersTest : public QObject {
    Q_OBJECT

  private slots:
    void dialogsHaveAFixedBorderWithoutSizeBoxes_data() {
        QTest::addColumn<OpenDialog>("open");
        QTest::addColumn<QSize>("size");
        // Pixels at 15 twips per pixel.
        QTest::newRow("Format Text Area") << OpenDialog(formatTextAreaBorder) << QSize(337, 306);
        QTest::newRow("Button Properties") << OpenDialog(buttonPropertiesBorder) << QSize(273, 330);
        QTest::newRow("Quick Command Card")
            << OpenDialog(quickCommandCardBorder) << QSize(433, 425);
    }

    void dialogsHaveAFixedBorderWithoutSizeBoxes() {
        QFETCH(OpenDialog, open);
        QFETCH(QSize, size);
        const SeenBorder seen = open();
        QCOMPARE(seen.minimum, size);
        QCOMPARE(seen.maximum, size);
        // A title with its system menu and close box only: no minimise or
        // maximise box, and nothing the window system would add of its own.
        QCOMPARE(seen.flags, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    }
};

ORV_WINDOW_TEST(DialogBordersTest)
#include "dialog_borders_qtest.moc"
