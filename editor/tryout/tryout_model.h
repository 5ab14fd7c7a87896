#pragma once

#include "checker/cd_names.h"
#include "core/menu_file.h"
#include "core/window_layer.h"
#include "editor/canvas/canvas_state.h"
#include "show/menu_scene.h"

#include <functional>
#include <optional>
#include <string>

namespace orv {

// The test run without its window: the menu shown as the player would show
// it, the text area's text, and what each click, pointer move and key does.
// It reads menu files and looks at bitmaps in the program directory, and
// never writes a file or starts anything: a command that the player would
// carry out outside the menu is told as a sentence in the text area instead.
// The test run's title in the taskbar: "Test Run - " and the menu's caption,
// or "Test Run" for a menu without one. The run's window stands where the
// canvas stands, and the canvas is titled with the caption alone, so the
// taskbar tells the two apart. The window has no title bar: what it shows
// inside is the player's scene, unchanged.
std::string testRunTitle(const std::string& caption);

class TryoutModel {
  public:
    // The most of one line of the text area's text that a click shows; a
    // longer line ends in "...".
    static constexpr std::size_t kLongestShownLine = 2000;

    // `directory` is the program directory; "\" commands are looked up under
    // `cdRoot`, or under the program directory when it is empty, as the
    // checker does.
    TryoutModel(WindowLayer& layer, std::string directory, std::string cdRoot = "");

    // Loads a background bitmap for showing and gives its size, or nothing
    // when it does not load. The window sets one that loads the picture as
    // the canvas does and keeps it for the next scene; without one the window
    // layer measures the picture.
    using PictureLoader = std::function<std::optional<PictureSize>(const std::string& path)>;
    void setPictureLoader(PictureLoader loader) { m_loadPicture = std::move(loader); }

    // The menu the editor shows, with its unsaved changes, under the name of
    // its file: the run shows this instead of the file whenever a button
    // leads to that name.
    void setEditedMenu(const std::string& name, const MenuDefinition& menu);

    // Shows the menu `name`, a bare name in the program directory. Shows
    // "INI File not found." and gives false when there is no such menu.
    bool start(const std::string& name);

    enum class Outcome { stays, menuOpened, minimise, runEnded };

    // A click on button k of the menu shown: a sub-menu opens in its place,
    // an exit button or a button that exits on click ends the run, and any
    // other command shows what the player would do, with what the checker
    // finds wrong with it (a missing target) in its own lines beneath.
    Outcome clickButton(int k);

    // What lies under the pointer. A move onto another element shows its
    // text: the description of a button, or the default text when it has
    // none or elsewhere; moves within the same element change nothing, so a
    // sentence stays until the pointer leaves the button it was shown for.
    struct Target {
        enum class Kind { background, button, textArea, control };
        Kind kind = Kind::background;
        int slot = -1;
        bool operator==(const Target&) const = default;
    };
    void pointerOver(Target target);

    // A click on the minimise/exit control at `x` pixels from its left edge:
    // the left half minimises, the right half ends the run.
    Outcome clickControl(int x);
    // Escape ends the run.
    Outcome escape();

    const MenuScene& scene() const { return m_scene; }
    const MenuDefinition& menu() const { return m_menu; }
    // The text area's text; lines are joined with CR LF.
    const std::string& shownText() const { return m_text; }
    bool ended() const { return m_ended; }

  private:
    // Reads `name` (or takes the edited menu), lays it out and shows its
    // default text. Nothing changes when it cannot be read.
    bool openMenu(const std::string& name);
    std::string commandFindings(int k, const check::NameLookup* cdPath) const;
    // The background as the player finds it and the canvas shows it.
    struct Background {
        std::string path; // empty for the placeholder
        int width = kPlaceholderWidth;
        int height = kPlaceholderHeight;
    };
    Background findBackground(const std::string& name);

    WindowLayer& m_layer;
    std::string m_directory;
    std::string m_cdRoot;
    PictureLoader m_loadPicture;
    std::optional<std::string> m_editedName;
    MenuDefinition m_edited;
    MenuDefinition m_menu;
    std::optional<MenuFileLines> m_lines; // none for the edited menu
    MenuScene m_scene;
    std::string m_text;
    std::optional<Target> m_lastTarget;
    bool m_ended = false;
};

} // namespace orv
