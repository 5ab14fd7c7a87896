// Pastes into every one-line box of the editor, as the author makes them with
// Ctrl+V: a line break arrives as a blank where it is pasted, and a text of a
// megabyte arrives whole, in the box and in what the box hands on.

#include "editor/dialogs/button_properties_window.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QClipboard>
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
        QTest::addColumn<QString>("before"); // "|" marks the cursor
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        // The whole table of pastes is tried on one box made this way, in the
        // platform's tests; here each box takes a break into its middle and a
        // megabyte of lines, and hands on what it shows.
        const struct {
            const char* what;
            QString before, pasted, after;
            int cursor;
        } pastes[] = {
            {"into the middle", "ab|cd", "x\r\ny", "abx ycd", 5},
            {"a megabyte of lines", "|", QString("a\r\n").repeated(1 << 18),
             QString("a ").repeated(1 << 18), 1 << 19},
        };
        for (const Box& box : kBoxes)
            for (const auto& p : pastes)
                QTest::addRow("%s: %s", box.name, p.what)
                    << p.before << p.pasted << p.after << p.cursor;
    }
    void pasteIntoEveryBox() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        const QString boxName = QString(QTest::currentDataTag()).section(':', 0, 0);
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

        line->setText(QString(before).remove('|'));
        line->setCursorPosition(int(before.indexOf('|')));
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(line, QKeySequence::Paste);

        QCOMPARE(line->text().size(), after.size());
        QCOMPARE(line->text(), after);
        QCOMPARE(line->cursorPosition(), cursor);
        QCOMPARE(QString::fromStdString(box->handed(*editor.model, properties)), after);
        QVERIFY(editor.f.layer.shown.empty());
    }
};

ORV_WINDOW_TEST(SingleLineBoxesTest)
#include "single_line_boxes_qtest.moc"
