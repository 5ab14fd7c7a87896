#pragma once

#include "editor/app/editor_model.h"
#include "editor/app/editor_view.h"
#include "tests/core/test_files.h"
#include "tests/support/menu_lines.h"
#include "tests/support/scripted_window_layer.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv::testing {

// Records what the editor model asks of its windows.
class RecordingEditorView : public EditorView {
  public:
    explicit RecordingEditorView(ScriptedWindowLayer& layer) : m_layer(layer) {}

    int panelShows = 0;
    PixelPlace panelPlace;
    // How many message boxes had been shown when the panel was shown.
    std::size_t messagesBeforePanel = 0;
    std::deque<OpenDialogAnswer> dialogAnswers;
    std::vector<OpenDialogContents> dialogs;
    std::vector<std::string> helpOpened;
    // What each request to open the help file is told when the opener ends.
    std::vector<std::function<void(HelpOpening)>> helpEnded;
    std::vector<bool> canvasShown;

    void showPanelOnTop(const PixelPlace& place) override {
        ++panelShows;
        panelPlace = place;
        messagesBeforePanel = m_layer.shown.size();
    }
    OpenDialogAnswer runOpenDialog(const OpenDialogContents& contents) override {
        dialogs.push_back(contents);
        if (dialogAnswers.empty())
            return {};
        OpenDialogAnswer answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer;
    }
    void openHelpFile(const std::string& path, std::function<void(HelpOpening)> done) override {
        helpOpened.push_back(path);
        helpEnded.push_back(std::move(done));
    }
    void setCanvasWindowShown(bool shown) override { canvasShown.push_back(shown); }

  private:
    ScriptedWindowLayer& m_layer;
};

inline OpenDialogAnswer openAnswer(std::string name) {
    return {OpenDialogAnswer::Closed::open, std::move(name)};
}
inline OpenDialogAnswer cancelAnswer() {
    return {OpenDialogAnswer::Closed::cancel, {}};
}
inline OpenDialogAnswer frameAnswer() {
    return {OpenDialogAnswer::Closed::windowFrame, {}};
}

// A menu file's text from its lines, each ended by CR LF.
inline std::string fileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// The fixed lines of a small menu, then its button records and the
// terminating empty lines. The first button stands at left 40, top 30 pixels.
inline std::vector<std::string> menuLines(int buttons = 2) {
    std::vector<std::string> lines = fixedMenuLines();
    for (int k = 0; k < buttons; ++k) {
        const std::string n = std::to_string(k + 1);
        lines.insert(lines.end(), {"Button " + n, "\\docs\\" + n + ".txt", "0", "", "About " + n});
    }
    lines.insert(lines.end(), {"", ""});
    return lines;
}

// An editor model on a fresh program directory, with the scripted layer and a
// recording view. The first-use flag file is there unless a test removes it.
class EditorFixture {
  public:
    explicit EditorFixture(int twipsPerPixel = 15) {
        layer.tpp = twipsPerPixel;
        layer.screenWidth = 1024.0 * twipsPerPixel;
        layer.screenHeight = 768.0 * twipsPerPixel;
        writeBytes(dir.path() / "Orvedit.ini", "flag\r\n");
    }

    EditorModel& startEditor(std::optional<std::string> argument = std::nullopt) {
        model = std::make_unique<EditorModel>(layer, directory(), layer.tpp);
        model->setView(&view);
        outcome = model->editorStartUp(argument, [] { return false; });
        return *model;
    }

    std::string directory() const { return dir.path().string(); }
    std::string path(const std::string& name) const { return dir.file(name); }
    void writeMenu(const std::string& name, const std::vector<std::string>& lines) {
        writeBytes(dir.path() / name, fileText(lines));
        layer.files.insert(path(name));
    }
    // A background bitmap the layer can measure.
    void addPicture(const std::string& name, int width, int height) {
        layer.files.insert(path(name));
        layer.pictures[path(name)] = {width, height};
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> texts;
        for (const auto& shown : layer.shown)
            texts.push_back(shown.text);
        return texts;
    }

    TempDir dir;
    ScriptedWindowLayer layer;
    RecordingEditorView view{layer};
    std::unique_ptr<EditorModel> model;
    StartUpOutcome outcome = StartUpOutcome::running;
};

} // namespace orv::testing
