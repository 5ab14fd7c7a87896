// Random gestures over the Menu Editor's real windows: the panel, the canvas
// and every dialog they open, with each message, question and input box
// answered at random. After every gesture: no hang, no timer left running,
// each save that said "Menu Saved" holds what the windows showed, and each
// disc image that F7 said it wrote holds the set's files as saved.
//
//   editor_soak [--seeds 1,2,5-9] [--events N] [--seconds S] [--verbose]

#include "core/file_names.h"
#include "core/menu_file.h"
#include "disc/disc_tree.h"
#include "editor/app/editor_messages.h"
#include "editor/app/editor_model.h"
#include "editor/app/editor_windows.h"
#include "editor/canvas/canvas_window.h"
#include "editor/check/findings_window.h"
#include "editor/check/menu_tools.h"
#include "editor/disc/disc_image_maker.h"
#include "editor/panel/panel_window.h"
#include "editor/tryout/tryout_window.h"
#include "platform/system/clock.h"
#include "platform/widgets/classic_style.h"
#include "platform/widgets/message_text.h"
#include "test_paths.h"
#include "tests/soak/soak_harness.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <map>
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

// Every file of the menu set, by name, with its bytes (a save may name a
// hidden one).
std::map<QString, std::string> setFiles(const QString& directory) {
    std::map<QString, std::string> files;
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden))
        files[name] = fileBytes((directory + "/" + name).toStdString());
    return files;
}

// The names of the files `now` has added, changed or lost since `before`;
// empty when none.
std::string changedFiles(const std::map<QString, std::string>& before,
                         const std::map<QString, std::string>& now) {
    std::string names;
    for (const auto& [name, bytes] : now) {
        const auto was = before.find(name);
        if (was == before.end())
            names += " " + fromQString(name) + " (added)";
        else if (was->second != bytes)
            names += " " + fromQString(name) + " (changed)";
    }
    for (const auto& [name, bytes] : before) {
        if (now.find(name) == now.end())
            names += " " + fromQString(name) + " (gone)";
    }
    return names;
}

// Every file under `directory`, by its path there, with its bytes.
std::map<QString, std::string> treeFiles(const QString& directory) {
    std::map<QString, std::string> files;
    QDirIterator walk(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        files[QDir(directory).relativeFilePath(path)] = fileBytes(path.toStdString());
    }
    return files;
}

// F7's save dialog, answered at random: cancelled, a place in the set's
// folder (which F7 refuses), or an image beside the others.
class DiscAnswerLayer : public RandomAnswerLayer {
  public:
    DiscAnswerLayer(SoakRandom& random, QString setFolder, QString imageFolder)
        : RandomAnswerLayer(random), m_random(random), m_setFolder(std::move(setFolder)),
          m_imageFolder(std::move(imageFolder)) {}

    std::string chooseSaveFile(const std::string& title, const std::string& suggestedPath,
                               const std::string&) override {
        shown.push_back({Kind::chooseSaveFile, suggestedPath, title, MessageIcon::none});
        const int kind = m_random.below(10);
        if (kind < 2)
            return {};
        if (kind < 3)
            return (m_setFolder + "/inside.iso").toStdString();
        return (m_imageFolder + "/disc" + QString::number(m_random.below(3)) + ".iso")
            .toStdString();
    }

    bool ask(const std::string& text, const std::string& title, MessageIcon icon) override {
        const bool yes = RandomAnswerLayer::ask(text, title, icon);
        if (text == DiscImageModel::kPutPlayer)
            playerAsked = yes;
        return yes;
    }
    // The answer to F7's question about the player, while one is made.
    std::optional<bool> playerAsked;

  private:
    SoakRandom& m_random;
    QString m_setFolder;
    QString m_imageFolder;
};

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

class EditorSoak : public ProgramSoak {
  protected:
    void prepareDirectory() override {
        layOutMenuSet(directory());
        if (random().chance(0.7)) {
            QFile flag(QDir(directory()).filePath(messages::kFirstUseFlagFile));
            flag.open(QIODevice::WriteOnly);
        }
    }

    bool programEnded() const override { return m_closed; }

    const char* gesture() override {
        const int kind = random().below(100);
        // An open list or menu takes the keys and clicks, as a modal box
        // does.
        QWidget* box = QApplication::activePopupWidget();
        if (box == nullptr)
            box = QApplication::activeModalWidget();
        if (box != nullptr)
            return gestures().gestureOn(box);
        if (kind < 4)
            return clickPanelButton("Command2", "Save");
        if (kind < 7)
            return clickPanelButton("Command7", "Open");
        if (kind < 8)
            return clickPanelButton("Command1", "Exit");
        if (kind < 11)
            return undoThenRedo();
        if (kind < 13)
            return checkMenuSet();
        if (kind < 15)
            return tryOpenMenu();
        if (kind < 17)
            return makeDiscImage();
        if (kind < 55 && m_windows->canvas().isVisible())
            return gestures().gestureOn(&m_windows->canvas());
        return gestures().gestureOn(&m_windows->panel());
    }

    std::vector<QWidget*> timedWindows() override {
        return {&m_windows->panel(), &m_windows->canvas(), m_windows->tools().findingsWindow(),
                m_windows->tools().tryoutWindow()};
    }

    void startProgram() override {
        m_images = std::make_unique<QTemporaryDir>();
        m_player = std::make_unique<QTemporaryDir>();
        writeFile(m_player->filePath("Orvamenu.exe"), kPlayerBytes);
        writeFile(m_player->filePath("Orvicon.ico"), kIconBytes);
        m_layer = std::make_unique<DiscAnswerLayer>(random(), directory(), m_images->path());
        m_model = std::make_unique<EditorModel>(*m_layer, directory().toStdString(), 15);
        m_windows = std::make_unique<EditorWindows>(*m_model);
        m_windows->tools().discImage().model().setPlayerFolder(m_player->path().toStdString());
        m_closed = false;
        QObject::connect(&m_windows->panel(), &PanelWindow::closed, [this] { m_closed = true; });
        m_layer->onMessage = [this](const std::string& text, const std::string&) {
            if (text == messages::kMenuSaved)
                checkSavedFile();
        };
        m_model->editorStartUp(std::nullopt, [] { return false; });
    }

    std::string moreChecked() const override {
        return ", " + std::to_string(m_imagesChecked) + " disc images read back and matched";
    }

    void stopProgram() override {
        m_windows.reset();
        m_model.reset();
        m_layer.reset();
        m_images.reset();
        m_player.reset();
    }

  private:
    const char* clickPanelButton(const char* name, const char* what) {
        auto* button = m_windows->panel().findChild<QPushButton*>(name);
        if (button == nullptr || !button->isVisible() || !button->isEnabled())
            return gestures().gestureOn(&m_windows->panel());
        QTest::mouseClick(button, Qt::LeftButton);
        return what;
    }

    // The panel or, when shown, the canvas: the windows whose keys reach
    // the menu's steps, the check and the test run.
    // Null when neither is shown: a hidden window's keys do nothing.
    QWidget* editorWindow() {
        const bool canvasShown = m_windows->canvas().isVisible();
        if (canvasShown && (random().chance(0.5) || !m_windows->panel().isVisible()))
            return &m_windows->canvas();
        if (m_windows->panel().isVisible())
            return &m_windows->panel();
        return nullptr;
    }

    // A key pressed as the author presses it: into the widget that has the
    // focus in `window`, with `window` active so that its shortcuts answer.
    // Returns false, pressing nothing, when `window` is no longer shown once
    // activated: the activation runs the event loop, and a window gone
    // meanwhile takes no keys, from an author either, so no step is lost.
    bool press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        activateWindow(window);
        if (m_closed || !window->isVisible())
            return false;
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != window)
            target = window;
        QTest::keyClick(target, key, modifiers);
        return true;
    }

    static constexpr const char* kWindowGone = "keys on a window closed meanwhile";

    // A few steps back with Ctrl+Z and as many forward with Ctrl+Y or
    // Ctrl+Shift+Z: the menu must be what it was before the first of them.
    const char* undoThenRedo() {
        QWidget* window = editorWindow();
        if (window == nullptr)
            return gestures().gestureOn(&m_windows->panel());
        // The undo key records pending typing as a step first; doing it here
        // lets the soak know how many steps there are to take back.
        m_model->recordStep();
        const MenuHistory& history = m_model->history();
        const std::size_t steps = history.undoSteps();
        // All twenty button records, those beyond the count included: more
        // than the file keeps, so that a step the file cannot show is seen.
        const MenuDefinition before = m_model->gatherMenuDefinition();
        if (steps == 0) {
            if (!press(window, Qt::Key_Z, Qt::ControlModifier))
                return kWindowGone;
            if (!(m_model->gatherMenuDefinition() == before))
                fail("Ctrl+Z with no step to take back changed the menu");
            return "undo with nothing to undo";
        }
        const int count = 1 + random().below(static_cast<int>(std::min<std::size_t>(steps, 3)));
        for (int i = 0; i < count; ++i) {
            if (!press(window, Qt::Key_Z, Qt::ControlModifier))
                return kWindowGone;
        }
        if (history.undoSteps() != steps - static_cast<std::size_t>(count)) {
            fail("Ctrl+Z " + std::to_string(count) + " times left " +
                 std::to_string(history.undoSteps()) + " of " + std::to_string(steps) +
                 " steps to take back" + keyPlace(window));
            return "undo";
        }
        for (int i = 0; i < count; ++i) {
            const bool pressed =
                random().chance(0.5)
                    ? press(window, Qt::Key_Y, Qt::ControlModifier)
                    : press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            if (!pressed)
                return kWindowGone;
        }
        if (history.undoSteps() != steps)
            fail("redo after undo left " + std::to_string(history.undoSteps()) + " of " +
                 std::to_string(steps) + " steps to take back" + keyPlace(window));
        else if (!(m_model->gatherMenuDefinition() == before))
            fail("after " + std::to_string(count) +
                 " undo and redo the menu differs from before the undo");
        return "undo and redo";
    }

    // Where a key went, for a failure that says it did nothing.
    static std::string keyPlace(QWidget* window) {
        const QWidget* active = QApplication::activeWindow();
        const QWidget* focus = QApplication::focusWidget();
        return " (pressed on " + window->objectName().toStdString() + ", visible " +
               std::to_string(window->isVisible()) + ", minimised " +
               std::to_string(window->isMinimized()) + "; active window " +
               (active ? active->objectName().toStdString() : "none") + ", focus " +
               (focus ? focus->metaObject()->className() + std::string(" ") +
                            focus->objectName().toStdString()
                      : "none") +
               ")";
    }

    // F5: the check's window opens over the set and reads it without
    // writing; the soak plays with it a little and closes it.
    const char* checkMenuSet() {
        const auto files = setFiles(directory());
        QWidget* window = editorWindow();
        if (window == nullptr)
            return gestures().gestureOn(&m_windows->panel());
        if (!press(window, Qt::Key_F5))
            return kWindowGone;
        // The check runs beside the window thread; the soak takes its lines
        // at once instead of waiting for them.
        m_windows->tools().waitForCheck();
        FindingsWindow* findings = m_windows->tools().findingsWindow();
        if (const std::string changed = changedFiles(files, setFiles(directory()));
            !changed.empty())
            fail("the check of the menu set changed its files:" + changed);
        if (!findings->isVisible()) {
            fail("F5 did not open \"Check Menu Set\"" + keyPlace(window));
            return "F5";
        }
        if (findings->windowTitle() != QLatin1String(FindingsWindow::kTitle))
            fail("the check's window is titled \"" + fromQString(findings->windowTitle()) + "\"");
        const QPointer<FindingsWindow> alive(findings);
        for (int i = random().below(3); i > 0 && alive && findings->isVisible(); --i) {
            if (QApplication::activeModalWidget() != nullptr)
                break;
            gestures().gestureOn(findings);
        }
        findings->close();
        if (findings->isVisible())
            fail("\"Check Menu Set\" stayed open when closed");
        return "F5";
    }

    // F6: the test run shows the open menu and writes nothing; the soak
    // plays with it a little and ends it with Escape or the frame's close.
    const char* tryOpenMenu() {
        const auto files = setFiles(directory());
        const std::size_t shownBefore = m_layer->shown.size();
        TryoutWindow* tryout = m_windows->tools().tryoutWindow();
        QWidget* window = editorWindow();
        if (window == nullptr)
            return gestures().gestureOn(&m_windows->panel());
        bool pressed = false;
        impatient(tryout, [&] { pressed = press(window, Qt::Key_F6); });
        if (!pressed)
            return kWindowGone;
        if (const std::string changed = changedFiles(files, setFiles(directory()));
            !changed.empty())
            fail("the test run changed the set's files:" + changed);
        if (!tryout->isVisible()) {
            const bool told = m_layer->shown.size() > shownBefore &&
                              m_layer->shown.back().text == messages::kIniNotFound;
            if (!told && !m_endedDuringArrival)
                fail("F6 neither opened the test run nor said why");
            return "F6";
        }
        for (int i = random().below(4); i > 0 && tryout->isVisible(); --i) {
            if (QApplication::activeModalWidget() != nullptr)
                break;
            impatient(tryout, [&] { gestures().gestureOn(tryout); });
        }
        if (const std::string changed = changedFiles(files, setFiles(directory()));
            !changed.empty())
            fail("the test run changed the set's files:" + changed);
        if (tryout->isVisible()) {
            if (random().chance(0.5))
                press(tryout, Qt::Key_Escape);
            else
                tryout->close();
        }
        if (tryout->isVisible())
            fail("the test run stayed open when ended");
        return "F6";
    }

    // F7: the image is made beside the window thread while time passes on
    // the soak's clock (so the progress window may show) and Cancel is
    // sometimes pressed; the set's files stay as they were, and an image F7
    // says it wrote holds exactly them, with the player if the author said
    // Yes to it.
    const char* makeDiscImage() {
        const auto files = setFiles(directory());
        const std::size_t shownBefore = m_layer->shown.size();
        QWidget* window = editorWindow();
        if (window == nullptr)
            return gestures().gestureOn(&m_windows->panel());
        m_layer->playerAsked.reset();
        if (!press(window, Qt::Key_F7))
            return kWindowGone;
        DiscImageMaker& maker = m_windows->tools().discImage();
        while (maker.running()) {
            if (random().chance(0.5))
                passTime(random().below(1500));
            if (random().chance(0.1) && maker.progressCancel() != nullptr &&
                maker.progressCancel()->isVisible())
                QTest::mouseClick(maker.progressCancel(), Qt::LeftButton);
            maker.waitForStep();
        }
        if (const std::string changed = changedFiles(files, setFiles(directory()));
            !changed.empty())
            fail("making a disc image changed the set's files:" + changed);
        for (std::size_t i = shownBefore; i < m_layer->shown.size(); ++i) {
            const std::string& text = m_layer->shown[i].text;
            if (text.rfind(DiscImageModel::kWritten, 0) != 0)
                continue;
            const std::string rest = text.substr(std::strlen(DiscImageModel::kWritten));
            checkImage(QString::fromStdString(rest.substr(0, rest.find('\r'))), files);
            ++m_imagesChecked;
        }
        return "F7";
    }

    // The image read back by another reader holds the set's files, byte for
    // byte, and the player, its icon and an autorun file that starts it
    // exactly when the player was asked for.
    void checkImage(const QString& image, const std::map<QString, std::string>& files) {
        QTemporaryDir out;
        QProcess reader;
        reader.start(QStringLiteral(ORV_XORRISO),
                     {"-osirrox", "on", "-indev", image, "-extract", "/", out.path()});
        if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
            fail("xorriso could not read the image " + fromQString(image) + ": " +
                 reader.readAllStandardError().toStdString());
            return;
        }
        // The tools' own files stay off the disc.
        std::map<QString, std::string> expected;
        for (const auto& [name, bytes] : files) {
            if (!disc::isToolFile(fromQString(name)))
                expected[name] = bytes;
        }
        if (m_layer->playerAsked.value_or(false)) {
            expected["Orvamenu.exe"] = kPlayerBytes;
            expected["Orvicon.ico"] = kIconBytes;
            expected["autorun.inf"] = "[autorun]\r\nopen=Orvamenu.exe\r\nicon=Orvicon.ico\r\n";
        }
        const auto found = treeFiles(out.path());
        if (found != expected)
            fail("the image " + fromQString(image) +
                 " differs from the set as saved:" + changedFiles(expected, found));
    }

    static void writeFile(const QString& path, const std::string& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    static constexpr const char* kPlayerBytes = "MZ the soak's stand-in for the player";
    static constexpr const char* kIconBytes = "the soak's stand-in for the player's icon";

    // Runs `gesture`, which may play the test run's arrival (a large menu
    // takes many seconds), and mostly ends the run with Escape part way, as
    // an author who has seen enough does.
    void impatient(TryoutWindow* tryout, const std::function<void()>& gesture) {
        m_endedDuringArrival = false;
        ClockTimer escape;
        escape.setSingleShot(true);
        QObject::connect(&escape, &ClockTimer::timeout, [this, tryout] {
            if (!tryout->isVisible())
                return;
            m_endedDuringArrival = true;
            press(tryout, Qt::Key_Escape);
        });
        if (random().chance(0.8))
            escape.start(random().below(400));
        gesture();
    }

    template <typename T> T* panelChild(const char* name) {
        return m_windows->panel().findChild<T*>(name);
    }

    // Runs while "Menu Saved" is up: the file on disk must be the menu the
    // editor holds, byte for byte, and read back to what the windows show.
    void checkSavedFile() {
        countSave();
        const std::string directory = this->directory().toStdString();
        const std::string name = m_model->panel().saveFileName();
        const std::string path = resolvePathInDirectory(directory, name);
        const BuildResult expected = buildMenuFile(m_model->gatherMenuDefinition(), editorWriter());
        const std::string written = fileBytes(path);
        if (written != expected.bytes) {
            fail("the saved file " + name + " differs from the menu on screen");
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
            const std::string onCanvas = fromQString(m_windows->canvas().button(k)->text());
            if (d.buttons[static_cast<std::size_t>(k)].caption != onCanvas)
                wrong += " button " + std::to_string(k) + " \"" +
                         d.buttons[static_cast<std::size_t>(k)].caption + "\" shown \"" + onCanvas +
                         "\";";
        }
        if (!wrong.empty())
            fail("the saved file " + name + " reads back otherwise:" + wrong);
    }

    std::unique_ptr<QTemporaryDir> m_images;
    std::unique_ptr<QTemporaryDir> m_player;
    std::unique_ptr<DiscAnswerLayer> m_layer;
    std::unique_ptr<EditorModel> m_model;
    std::unique_ptr<EditorWindows> m_windows;
    bool m_closed = false;
    bool m_endedDuringArrival = false;
    int m_imagesChecked = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    orv::useClassicStyle();
    EditorSoak soak;
    return soakMain("editor_soak", argc, argv, soak);
}
