// Pastes into every one-line box of the editor, as the author makes them with
// Ctrl+V: a line break arrives as a blank where it is pasted, and a text of a
// megabyte arrives whole, in the box and in what the box hands on.

#include "editor/dialogs/button_properties_window.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/box_pastes.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace orv;
using namespace orv::testing;

namespace {

// What a box hands on: the panel's values and the Button Properties entry.
using Handed = std::function<std::string(EditorModel&, const ButtonPropertiesModel&)>;

struct Box {
    const char* name;
    bool inButtonProperties;
    Handed handed;
};

const Box kBoxes[] = {
    {"Text1", false, [](EditorModel& e, auto&) { return e.panel().settings().bitmapName; }},
    {"Text6", false, [](EditorModel& e, auto&) { return e.panel().menuCaption(); }},
    {"Text5", false, [](EditorModel& e, auto&) { return e.panel().iniName(); }},
    {"Text1(0)", true, [](EditorModel&, const auto& b) { return b.entry().caption; }},
    {"Text1(1)", true, [](EditorModel&, const auto& b) { return b.entry().command; }},
    {"Text1(2)", true, [](EditorModel&, const auto& b) { return b.entry().argument; }},
};

} // namespace

class SingleLineBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void pasteIntoEveryBox_data() {
        std::vector<const char*> names;
        for (const Box& box : kBoxes)
            names.push_back(box.name);
        addBoxPasteRows(names);
    }
    void pasteIntoEveryBox() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        const QString boxName = pastedBoxName();
        const Box* box = nullptr;
        for (const Box& b : kBoxes)
            if (boxName == b.name)
                box = &b;
        QVERIFY(box);

        WindowedEditor editor(Backdrop{});
        ButtonPropertiesModel properties(editor.f.layer, editor.model->canvas(),
                                         editor.model->buttons(), editor.f.directory(), 1);
        std::unique_ptr<ButtonPropertiesWindow> dialog;
        QWidget* window = &editor.panel();
        if (box->inButtonProperties) {
            dialog = std::make_unique<ButtonPropertiesWindow>(properties, 15);
            window = dialog.get();
        }
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* line = window->findChild<QLineEdit*>(box->name);
        QVERIFY(line);
        line->setFocus();

        pasteInto(line, before, pasted);

        QCOMPARE(line->text().size(), after.size());
        QCOMPARE(line->text(), after);
        QCOMPARE(line->cursorPosition(), cursor);
        QCOMPARE(QString::fromStdString(box->handed(*editor.model, properties)), after);
        QVERIFY(editor.f.layer.shown.empty());
    }
};

ORV_WINDOW_TEST(SingleLineBoxesTest)
#include "single_line_boxes_qtest.moc"
