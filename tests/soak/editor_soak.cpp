// Random gestures over the Menu Editor's real windows: the panel, the canvas
// and every dialog they open, with each message, question and input box
// answered at random. After every gesture: no hang, no timer left running,
// and each save that said "Menu Saved" holds what the windows showed.
//
//   editor_soak [--seeds 1,2,5-9] [--events N] [--seconds S] [--verbose]

#include "canvas_window.h"
#include "editor_messages.h"
#include "editor_model.h"
#include "editor_windows.h"
#include "file_names.h"
#include "menu_file.h"
#include "message_text.h"
#include "panel_window.h"
#include "soak_harness.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>

using namespace orv;
using namespace orv::soak;

namespace {

std::string fileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void copyExample(const char* name, const QString& directory) {
    QFile::copy(QStringLiteral(ORV_EXAMPLES "/") + name, directory + "/" + name);
    QFile::setPermissions(directory + "/" + name, QFile::ReadOwner | QFile::WriteOwner);
}

// The demo menu set without its help files (the desktop would open those),
// the backgrounds drawn plain.
void layOutMenuSet(const QString& directory) {
    copyExample("orvamenu.ini", directory);
    copyExample("orvamore.ini", directory);
    QImage main(640, 480, QImage::Format_RGB32);
    main.fill(QColor(20, 60, 120));
    main.save(directory + "/demo_main.bmp", "BMP");
    QImage more(320, 200, QImage::Format_RGB32);
    more.fill(QColor(120, 60, 20));
    more.save(directory + "/demo_more.bmp", "BMP");
}

class EditorSoak {
  public:
    EditorSoak() = default;

    void startSeed(std::uint32_t seed) {
        m_random = std::make_unique<SoakRandom>(seed);
        m_gestures = std::make_unique<GestureMaker>(*m_random);
        m_dir = std::make_unique<QTemporaryDir>();
        layOutMenuSet(m_dir->path());
        if (m_random->chance(0.7)) {
            QFile flag(m_dir->filePath(messages::kFirstUseFlagFile));
            flag.open(QIODevice::WriteOnly);
        }
        start();
        m_gestures->startModalDriver();
    }

    void endSeed() {
        m_gestures->stopModalDriver();
        stop();
        QApplication::processEvents();
        m_dir.reset();
    }

    const char* step(int) {
        if (m_closed) {
            // Exit ended the editor: start it again on the same directory.
            stop();
            start();
            ++m_restarts;
            return "start again";
        }
        const int kind = m_random->below(100);
        QWidget* box = QApplication::activeModalWidget();
        if (box != nullptr)
            return m_gestures->gestureOn(box);
        if (kind < 4)
            return clickPanelButton("Command2", "Save");
        if (kind < 7)
            return clickPanelButton("Command7", "Open");
        if (kind < 8)
            return clickPanelButton("Command1", "Exit");
        if (kind < 55 && m_windows->canvas().isVisible())
            return m_gestures->gestureOn(&m_windows->canvas());
        return m_gestures->gestureOn(&m_windows->panel());
    }

    Failure check() {
        if (!m_failures.empty())
            return m_failures.front();
        if (m_closed)
            return {};
        return runawayTimers({&m_windows->panel(), &m_windows->canvas()}, 1500);
    }

    int savesChecked() const { return m_savesChecked; }
    int restarts() const { return m_restarts; }

  private:
    void start() {
        m_layer = std::make_unique<RandomAnswerLayer>(*m_random);
        m_model = std::make_unique<EditorModel>(*m_layer, m_dir->path().toStdString(), 15);
        m_windows = std::make_unique<EditorWindows>(*m_model);
        m_closed = false;
        m_windows->panel().closed = [this] { m_closed = true; };
        m_layer->onMessage = [this](const std::string& text, const std::string&) {
            if (text == messages::kMenuSaved)
                checkSavedFile();
        };
        m_model->editorStartUp(std::nullopt, [] { return false; });
    }

    void stop() {
        m_windows.reset();
        m_model.reset();
        m_layer.reset();
    }

    const char* clickPanelButton(const char* name, const char* what) {
        auto* button = m_windows->panel().findChild<QPushButton*>(name);
        if (button == nullptr || !button->isVisible() || !button->isEnabled())
            return m_gestures->gestureOn(&m_windows->panel());
        QTest::mouseClick(button, Qt::LeftButton);
        return what;
    }

    template <typename T> T* panelChild(const char* name) {
        return m_windows->panel().findChild<T*>(name);
    }

    // Runs while "Menu Saved" is up: the file on disk must be the menu the
    // editor holds, byte for byte, and read back to what the windows show.
    void checkSavedFile() {
        ++m_savesChecked;
        const std::string directory = m_dir->path().toStdString();
        const std::string name = m_model->panel().saveFileName();
        const std::string path = resolvePathInDirectory(directory, name);
        const BuildResult expected = buildMenuFile(m_model->gatherMenuDefinition(), editorWriter());
        const std::string written = fileBytes(path);
        if (written != expected.bytes) {
            m_failures.push_back("the saved file " + name + " differs from the menu on screen");
            return;
        }
        const ReadResult back = readMenuDefinition(MenuDefinition{}, directory, name);
        const MenuDefinition& d = back.definition;
        const auto shown = [this](const char* box) {
            return fromQString(panelChild<QLineEdit>(box)->text());
        };
        const auto bar = [this](const char* name) { return panelChild<QScrollBar>(name)->value(); };
        std::string wrong;
        if (back.status != ReadStatus::found)
            wrong += " not readable;";
        if (d.caption != shown("Text6"))
            wrong += " caption \"" + d.caption + "\" shown \"" + shown("Text6") + "\";";
        if (d.backgroundFile != shown("Text1"))
            wrong += " bitmap \"" + d.backgroundFile + "\" shown \"" + shown("Text1") + "\";";
        if (d.buttonCount != bar("HScroll1"))
            wrong += " count " + std::to_string(d.buttonCount) + ";";
        if (d.buttonGap != bar("HScroll2"))
            wrong += " gap " + std::to_string(d.buttonGap) + ";";
        if (d.buttonWidth != bar("HScroll3"))
            wrong += " width " + std::to_string(d.buttonWidth) + ";";
        if (d.buttonHeight != bar("HScroll4"))
            wrong += " height " + std::to_string(d.buttonHeight) + ";";
        for (int k = 0; k < d.buttonCount && k < kButtonSlots; ++k) {
            const std::string onCanvas = fromQString(m_windows->canvas().lButton(k)->text());
            if (d.buttons[static_cast<std::size_t>(k)].caption != onCanvas)
                wrong += " button " + std::to_string(k) + " \"" +
                         d.buttons[static_cast<std::size_t>(k)].caption + "\" shown \"" + onCanvas +
                         "\";";
        }
        if (!wrong.empty())
            m_failures.push_back("the saved file " + name + " reads back otherwise:" + wrong);
    }

    std::unique_ptr<SoakRandom> m_random;
    std::unique_ptr<GestureMaker> m_gestures;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RandomAnswerLayer> m_layer;
    std::unique_ptr<EditorModel> m_model;
    std::unique_ptr<EditorWindows> m_windows;
    bool m_closed = false;
    std::vector<Failure> m_failures;
    int m_savesChecked = 0;
    int m_restarts = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const auto options = parseSoakOptions(argc, argv, {1, 2, 3});
    if (!options) {
        std::fprintf(stderr, "usage: editor_soak [--seeds 1,2,5-9] [--events N] [--seconds S] "
                             "[--bound-ms B] [--verbose]\n");
        return 2;
    }
    EditorSoak soak;
    const int status = runSoak(
        "editor_soak", *options, [&](std::uint32_t seed) { soak.startSeed(seed); },
        [&](int event) { return soak.step(event); }, [&] { return soak.check(); },
        [&] { soak.endSeed(); });
    std::printf("editor_soak: %d saves read back and matched, %d restarts after Exit\n",
                soak.savesChecked(), soak.restarts());
    return status;
}
