// What the wizard's pages show while the author works: the highlight sweep's
// colours and its restart when a page comes back, the note boxes' text drawn
// as a label draws it, the colour sliders that
// change on release, and the red of a command just built.

#include "platform/system/clock.h"
#include "platform/widgets/classic_style.h"
#include "platform/widgets/fonts.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/thumb_drag.h"
#include "tests/support/window_test_main.h"
#include "wizard/app/wizard_window.h"
#include "wizard/pages/command_stage_page.h"
#include "wizard/pages/highlight_box.h"
#include "wizard/pages/text_format_page.h"
#include "wizard/pages/text_pages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace orv {
namespace {

// Records, at each message, the colours of the command stage's command box
// and of its typed-command option.
struct ColourWatchingLayer : testing::ScriptedWindowLayer {
    std::function<void()> onMessage;
    void message(const std::string& text, const std::string& title, MessageIcon icon) override {
        ScriptedWindowLayer::message(text, title, icon);
        if (onMessage)
            onMessage();
    }
};

} // namespace

class StageFeedbackTest : public QObject {
    Q_OBJECT

  private:
    // The wizard's timers run on it, and fire only when the test says.
    ManualClock m_clock;
    QTemporaryDir m_directory;
    std::unique_ptr<ColourWatchingLayer> m_layer;
    std::unique_ptr<WizardWindow> m_window;

    WizardWindow& open() {
        m_window.reset();
        m_layer = std::make_unique<ColourWatchingLayer>();
        const QString root = QDir::cleanPath(m_directory.path() + "/..");
        DriveTable drives({{"C:", root, ""}});
        m_window =
            std::make_unique<WizardWindow>(*m_layer, m_directory.path().toStdString(), 15, drives);
        m_window->startUp();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            qFatal("the wizard window was never shown");
        return *m_window;
    }
    void next(int count = 1) {
        for (int i = 0; i < count; ++i)
            m_window->nextButton()->click();
    }
    // One tick of Timer1, without waiting for it: the sweep runs to its end,
    // since the scripted yield lets nothing else happen.
    void tickTimer1() { m_clock.advance(m_window->highlightTimer()->interval()); }

  private slots:
    void initTestCase() { useClassicStyle(); }

    void sweepColoursRoundToTheNearest_data() {
        QTest::addColumn<int>("d");
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("first column") << 0 << 255 << QColor(255, 255, 0);
        QTest::newRow("d 1: blue 0.83 rounds up") << 1 << 255 << QColor(255, 255, 1);
        QTest::newRow("d 127: 233.58 and 105.58 round up") << 127 << 255 << QColor(234, 234, 106);
        QTest::newRow("d 128") << 128 << 255 << QColor(233, 233, 106);
        QTest::newRow("last column") << 255 << 255 << QColor(212, 212, 212);
        QTest::newRow("narrow label, d 1") << 1 << 18 << QColor(253, 253, 12);
        QTest::newRow("no width") << 5 << 0 << QColor(255, 255, 0);
    }
    void sweepColoursRoundToTheNearest() {
        QFETCH(int, d);
        QFETCH(int, width);
        QFETCH(QColor, colour);
        QCOMPARE(sweepColour(d, width), colour);
    }

    void aPageShownAgainSweepsItsBoxAfreshOneMillisecondLater() {
        WizardWindow& window = open();
        HighlightBox* box = window.controls().highlightBoxes[0];
        tickTimer1();
        QCOMPARE(box->pixels().pixelColor(1, 0), QColor(255, 255, 1));
        QCOMPARE(box->pixels().pixelColor(127, 0), QColor(234, 234, 106));
        QCOMPARE(box->pixels().pixelColor(256, 0), QColor(255, 0, 0));
        QVERIFY(!window.highlightTimer()->isActive());

        next();
        window.backButton()->click();
        QCOMPARE(window.state().currentStage(), int(kWelcomeStage));
        // Shown again: the box is cleared and Timer1 waits 1 ms, not 50.
        const QColor ground = box->palette().color(QPalette::Window);
        QCOMPARE(box->pixels().pixelColor(0, 0), ground);
        QCOMPARE(box->pixels().pixelColor(127, 0), ground);
        QCOMPARE(box->pixels().pixelColor(256, 0), ground);
        QVERIFY(window.highlightTimer()->isActive());
        QCOMPARE(window.highlightTimer()->interval(), 1);
        tickTimer1();
        QCOMPARE(box->pixels().pixelColor(0, 0), QColor(255, 255, 0));
        QCOMPARE(box->pixels().pixelColor(127, 0), QColor(234, 234, 106));
        QCOMPARE(box->pixels().pixelColor(256, 0), QColor(255, 0, 0));
    }

    // The yellow note boxes of stages 0, 4 and 13 draw their text as a
    // label of the same text and face draws it: smoothed (grey levels between
    // the black and the ground) and with the same letter spacing, pixel for
    // pixel. Drawn into the box's own picture it was jagged, its letters
    // spaced apart ("u p your men u"), and pixel-doubled at scale 2.
    void noteBoxesDrawTheirTextAsALabelDoes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("stage 0") << 0 << "To begin setting up your menu, click next..." << false;
        QTest::newRow("stage 4") << 2 << "Please note:" << true;
        QTest::newRow("stage 13") << 1 << "Please note:" << true;
    }
    void noteBoxesDrawTheirTextAsALabelDoes() {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        WizardWindow& window = open();
        HighlightBox* box = window.controls().highlightBoxes[std::size_t(index)];
        box->clearBox();
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);

        QLabel label(text);
        label.setFont(namedFont("MS Sans Serif", 8.25, bold));
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setPalette(box->palette());
        label.setAutoFillBackground(true);
        label.resize(box->labelRect().size());
        const QImage expected = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.copy(box->labelRect()), expected);

        const QColor ground = box->palette().color(QPalette::Window);
        QSet<QRgb> levels;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != ground.rgb() && shown.pixel(x, y) != qRgb(0, 0, 0))
                    levels.insert(shown.pixel(x, y));
        QVERIFY2(levels.size() >= 4, qPrintable(QString::number(levels.size())));
    }

    void colourSlidersChangeTheSampleOnlyOnRelease() {
        WizardWindow& window = open();
        next(4);
        QTest::keyClicks(window.controls().buttonCaption, "Go"); // an empty one is refused
        next(4);
        window.controls().addAnother->setChecked(false);
        next(4);
        QCOMPARE(window.state().currentStage(), int(kTextFormatStage));
        TextFormatPage& stage = window.textFormatPage();
        for (int i = 0; i < 3; ++i) {
            QScrollBar* bar = stage.slider(i);
            const QColor before = stage.sample()->palette().color(QPalette::WindowText);
            const int value = bar->value();
            testing::dragThumb(bar, 30, [&] {
                QVERIFY(bar->sliderPosition() > value);
                QCOMPARE(bar->value(), value);
                QCOMPARE(stage.component(i), value);
                QCOMPARE(stage.sample()->palette().color(QPalette::WindowText), before);
                QCOMPARE(stage.swatch()->palette().color(QPalette::Window), before);
            });
            QVERIFY(bar->value() > value);
            QCOMPARE(stage.component(i), bar->value());
            QColor after = before;
            if (i == 0)
                after.setRed(bar->value());
            else if (i == 1)
                after.setGreen(bar->value());
            else
                after.setBlue(bar->value());
            QCOMPARE(stage.sample()->palette().color(QPalette::WindowText), after);
            QCOMPARE(stage.swatch()->palette().color(QPalette::Window), after);
        }
    }

    void aBuiltCommandIsRedWhileTheMessageIsUp() {
        WizardWindow& window = open();
        next(4);
        QTest::keyClicks(window.controls().buttonCaption, "Go");
        next();
        QCOMPARE(window.state().currentStage(), int(kButtonCommandStage));
        CommandStagePage& page = window.commandStage();
        QLineEdit* command = window.controls().command;
        QColor commandColour;
        QColor optionText;
        QColor optionButtonText;
        m_layer->onMessage = [&] {
            commandColour = command->palette().color(QPalette::Text);
            optionText = page.choice(5)->palette().color(QPalette::WindowText);
            optionButtonText = page.choice(5)->palette().color(QPalette::ButtonText);
        };
        page.choice(3)->click(); // "Create an Exit button."
        QCOMPARE(m_layer->shown.size(), std::size_t{1});
        QCOMPARE(commandColour, QColor(255, 0, 0));
        QCOMPARE(optionText, QColor(255, 0, 0));
        QCOMPARE(optionButtonText, QColor(255, 0, 0));
        // Closed, the colours are the window's own again until the flash.
        QCOMPARE(command->palette().color(QPalette::Text),
                 QApplication::palette().color(QPalette::Text));
        QCOMPARE(page.choice(5)->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
        QVERIFY(window.flashTimer()->isActive());
    }
};

} // namespace orv

ORV_WINDOW_TEST(orv::StageFeedbackTest)
#include "stage_feedback_qtest.moc"
