// Random gestures over the Setup Wizard's real window and its file dialog,
// with Next / Back / Finish walks and each message, question and input box
// answered at random. After every gesture: no hang, no timer left running,
// and each Finish that said the menu was saved wrote what the pages showed.
//
//   wizard_soak [--seeds 1,2,5-9] [--events N] [--seconds S] [--verbose]

#include "core/file_names.h"
#include "core/menu_file.h"
#include "platform/files/drives.h"
#include "platform/widgets/classic_style.h"
#include "tests/soak/soak_harness.h"
#include "wizard/app/wizard_window.h"
#include "wizard/pages/finish_page.h"
#include "wizard/rules/finish_stage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <memory>

using namespace orv;
using namespace orv::soak;

namespace {

void drawBitmap(const QString& path, int width, int height) {
    // One flat colour will do: the save check looks a bitmap up by name and never at its pixels.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 60));
    image.save(path, "BMP");
}

// Serves both as the comparison and as the failure text: two buttons count as equal when these
// strings match, so a field left out here, such as the argument, is not compared.
std::string describe(const MenuButton& b) {
    return "\"" + b.caption + "\" \"" + b.command + "\" " + std::to_string(b.exitOnClick) + " \"" +
           b.description + "\"";
}

class WizardSoak : public ProgramSoak {
  protected:
    void prepareDirectory() override {
        const QString root = directory();
        m_directory = root + "/setup";
        // The folders come first because saving an image does not create missing ones.
        QDir().mkpath(m_directory);
        QDir().mkpath(root + "/pictures");
        drawBitmap(m_directory + "/logo.bmp", 400, 300);
        drawBitmap(root + "/pictures/wide.bmp", 800, 120);
        drawBitmap(root + "/pictures/small.bmp", 60, 40);
    }

    // Closing a widget normally just hides it, so a hidden window that still exists counts as
    // ended. A minimised one is still visible to Qt and goes on.
    bool programEnded() const override { return m_window == nullptr || !m_window->isVisible(); }

    const char* gesture() override {
        // An open modal box blocks input to the window behind it, so the whole gesture goes to the
        // box.
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr)
            return gestures().gestureOn(box);
        // One draw is cut into ranges: 0-9 walks, 10-21 Next, 22-27 Back, 28-33 Finish, and the
        // rest are free gestures.
        const int kind = random().below(100);
        if (kind < 10)
            return walkForward();
        if (kind < 22)
            return clickIfShown(m_window->nextButton(), "Next");
        if (kind < 28)
            return clickIfShown(m_window->backButton(), "Back");
        if (kind < 34)
            return clickIfShown(m_window->controls().finish, "Finish");
        // Only 34 gets this far, and the second draw is made only then, giving Cancel 0.3 in 100,
        // or about one in 300 gestures. Otherwise 34 becomes a free gesture.
        if (kind < 35 && random().chance(0.3))
            return clickIfShown(m_window->cancelButton(), "Cancel");
        return gestures().gestureOn(m_window.get());
    }

    std::vector<QWidget*> timedWindows() override { return {m_window.get()}; }

    void startProgram() override {
        m_layer = std::make_unique<RandomAnswerLayer>(random());
        // Drive C: is the seed's whole directory, so the pictures folder beside the program
        // directory can be reached too.
        DriveTable drives({{"C:", directory(), ""}});
        m_window = std::make_unique<WizardWindow>(*m_layer, m_directory.toStdString(), 15, drives);
        // Set after m_window is assigned, since checkSavedFile uses it, and before startUp so that
        // messages shown there are covered.
        m_layer->onMessage = [this](const std::string& text, const std::string&) {
            if (text == kMenuSavedMessage)
                checkSavedFile();
        };
        m_window->startUp();
        m_window->show();
    }

    void stopProgram() override {
        // The window was built on the layer, so it must go first.
        m_window.reset();
        m_layer.reset();
    }

  private:
    // A button that cannot be clicked gives way to a free gesture, and the name returned is that
    // of the gesture really made.
    const char* clickIfShown(QPushButton* button, const char* what) {
        if (!button->isVisible() || !button->isEnabled())
            return gestures().gestureOn(m_window.get());
        QTest::mouseClick(button, Qt::LeftButton);
        return what;
    }

    // Next after Next, as an author who knows the way, filling an empty
    // entry of the page first so that the step is not refused.
    const char* walkForward() {
        const int steps = 1 + random().below(14);
        // Any click below may close the window or open a box, so both are checked again before
        // each step. The whole walk, 1 to 14 steps, counts as one gesture.
        for (int i = 0; i < steps && m_window && m_window->isVisible(); ++i) {
            if (QApplication::activeModalWidget() != nullptr)
                break;
            const int stage = m_window->state().currentStage();
            if (stage >= 0 && stage < kWizardStages) {
                for (QLineEdit* entry : m_window->stagePage(stage)->findChildren<QLineEdit*>()) {
                    // Only empty entries are typed into, so earlier text survives. The names run
                    // from "Item 0" to "Item 98" and may repeat.
                    if (entry->isVisible() && entry->isEnabled() && entry->text().isEmpty())
                        QTest::keyClicks(entry, QStringLiteral("Item %1").arg(random().below(99)));
                }
            }
            // Another button, or on to the last pages.
            QCheckBox* another = m_window->controls().addAnother;
            // Clicks near the left edge, on the box itself: the default centre of a wide check box
            // can lie beyond its label, where a click does nothing.
            if (another->isVisible() && another->isEnabled() && random().chance(0.5))
                QTest::mouseClick(another, Qt::LeftButton, {}, QPoint(4, another->height() / 2));
            if (!m_window->nextButton()->isEnabled())
                break;
            QTest::mouseClick(m_window->nextButton(), Qt::LeftButton);
        }
        return "walk forward";
    }

    // Runs while the saved message is up: the menu file must read back to
    // what the pages hold.
    void checkSavedFile() {
        countSave();
        const FinishInputs in = m_window->finishPage().gatherInputs();
        const std::string directory = m_directory.toStdString();
        const ReadResult back = readMenuDefinition(MenuDefinition{}, directory, in.iniFileName);
        const MenuDefinition& d = back.definition;
        // Gathers every difference, so one failure lists them all; still empty at the end means
        // the save matched.
        std::string wrong;
        if (back.status != ReadStatus::found)
            wrong += " not readable;";
        if (d.caption != in.caption)
            wrong += " caption \"" + d.caption + "\" shown \"" + in.caption + "\";";
        if (!findFileName(directory, d.backgroundFile))
            wrong += " bitmap \"" + d.backgroundFile + "\" not in the program directory;";
        const int count = std::min<int>(static_cast<int>(in.buttons.size()), kButtonSlots);
        if (d.buttonCount != count)
            wrong += " count " + std::to_string(d.buttonCount) + ";";
        // Stops at the shorter list, as a wrong count is already noted: with 5 shown and 3 read,
        // buttons 0 to 2 are compared.
        for (int k = 0; k < count && k < d.buttonCount; ++k) {
            MenuButton expected = in.buttons[static_cast<std::size_t>(k)];
            // Any non-zero value is expected back as 1, so -1 on the page must read as 1.
            expected.exitOnClick = expected.exitOnClick != 0 ? 1 : 0;
            expected.argument.clear();
            expected.description = multiLineReadBack(expected.description);
            const MenuButton& got = d.buttons[static_cast<std::size_t>(k)];
            if (describe(got) != describe(expected))
                wrong += " button " + std::to_string(k) + " " + describe(got) + " shown " +
                         describe(expected) + ";";
        }
        if (d.defaultText != multiLineReadBack(in.defaultText))
            wrong += " text \"" + d.defaultText + "\" shown \"" + in.defaultText + "\";";
        if (d.buttonGap != in.buttonGap || d.buttonWidth != in.buttonWidth ||
            d.buttonHeight != in.buttonHeight || d.orientation != in.orientation ||
            d.windowPosition != in.windowPosition || d.animateCaption != in.animateCaption)
            wrong += " sizes or places differ;";
        // The size is compared with a tolerance, so 9.75 against 9.7501 passes and against 9.8
        // fails. Colours are read as text and must match digit for digit: 7 matches "7" but not
        // "07".
        if (d.textBold != in.textBold || d.textItalic != in.textItalic ||
            d.textUnderline != in.textUnderline ||
            std::fabs(d.textFontSize - in.textFontSize) > 0.001 ||
            d.textRed != std::to_string(in.textRed) ||
            d.textGreen != std::to_string(in.textGreen) ||
            d.textBlue != std::to_string(in.textBlue))
            wrong += " text format differs;";
        // Only recorded here, inside the program's own message call; check() reports it after the
        // gesture.
        if (!wrong.empty())
            fail("the saved file " + in.iniFileName + " reads back otherwise:" + wrong);
    }

    // The program directory, inside the seed's directory, which also holds
    // pictures elsewhere on the drive.
    QString m_directory;
    // Declared before the window so that default destruction, which runs in reverse, also removes
    // the window first.
    std::unique_ptr<RandomAnswerLayer> m_layer;
    std::unique_ptr<WizardWindow> m_window;
};

} // namespace

int main(int argc, char** argv) {
    // Built before the soak and so destroyed after it, as widgets need a living application. It
    // also takes Qt's own options out of argv before soakMain reads the rest.
    QApplication application(argc, argv);
    useClassicStyle();
    WizardSoak soak;
    return soakMain("wizard_soak", argc, argv, soak);
}
