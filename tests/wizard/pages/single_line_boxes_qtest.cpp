// Pastes into every one-line box of the wizard, as the author makes them with
// Ctrl+V: a line break arrives as a blank where it is pasted, and a text of a
// megabyte arrives whole, in the box and in what the box hands on.

#include "platform/widgets/qt_window_layer.h"
#include "tests/support/scripted_window_layer.h"
#include "wizard/app/wizard_state.h"
#include "wizard/app/wizard_window.h"
#include "wizard/files/file_location_dialog.h"
#include "wizard/pages/text_pages.h"

#include "tests/support/box_pastes.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace orv {
namespace {

using testing::ScriptedWindowLayer;

// The boxes: those of the stages and the File Location dialog by name, and
// the input box that asks for an internet address.
const char* const kBoxes[] = {"Text1", "Text2",         "Text3",    "Text4",
                              "Text9", "GetFile Text1", "input box"};

} // namespace

class SingleLineBoxesTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_directory;

  private slots:
    void pasteIntoEveryBox_data() {
        testing::addBoxPasteRows({std::begin(kBoxes), std::end(kBoxes)});
    }
    void pasteIntoEveryBox() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        const QString box = testing::pastedBoxName();
        const DriveTable drives({{"C:", m_directory.path(), ""}});

        if (box == "input box") {
            // The layer's own input box, as the command stage opens it.
            QString shown;
            int shownCursor = -1;
            testing::answerNextModal([&](QWidget* modal) {
                auto* line = modal->findChild<QLineEdit*>();
                QVERIFY(line);
                testing::pasteInto(line, before, pasted);
                shown = line->text();
                shownCursor = line->cursorPosition();
                static_cast<QDialog*>(modal)->accept();
            });
            QtWindowLayer layer;
            const std::string answer = layer.input("Address:", "Internet Address", "");
            QCOMPARE(shown.size(), after.size());
            QCOMPARE(shown, after);
            QCOMPARE(shownCursor, cursor);
            QCOMPARE(QString::fromStdString(answer), after);
            return;
        }

        ScriptedWindowLayer layer;
        QLineEdit* line = nullptr;
        std::unique_ptr<WizardWindow> wizard;
        std::unique_ptr<FileLocationDialog> dialog;
        if (box == "GetFile Text1") {
            dialog = std::make_unique<FileLocationDialog>(FileLocationMode::file, layer, drives,
                                                          m_directory.path(), 15);
            line = dialog->nameBox();
        } else {
            wizard =
                std::make_unique<WizardWindow>(layer, m_directory.path().toStdString(), 15, drives);
            wizard->startUp();
            line = wizard->findChild<QLineEdit*>(box);
        }
        QVERIFY(line);
        testing::pasteInto(line, before, pasted);

        QCOMPARE(line->text().size(), after.size());
        QCOMPARE(line->text(), after);
        QCOMPARE(line->cursorPosition(), cursor);
        // The button's caption and command are handed on as they change; the
        // others are read from the box when they are used.
        if (box == "Text3")
            QCOMPARE(QString::fromStdString(wizard->state().workingButton.caption), after);
        if (box == "Text4")
            QCOMPARE(QString::fromStdString(wizard->state().workingButton.command), after);
        QVERIFY(layer.shown.empty());
    }
};

} // namespace orv

ORV_WINDOW_TEST(orv::SingleLineBoxesTest)
#include "single_line_boxes_qtest.moc"
