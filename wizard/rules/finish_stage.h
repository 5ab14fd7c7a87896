#pragma once

#include "core/menu_definition.h"
#include "core/window_layer.h"
#include "wizard/rules/element_placement.h"

#include <set>
#include <string>
#include <vector>

namespace orv {

// Everything the stages hold when Finish is pressed.
struct FinishInputs {
    std::string backgroundFile;      // as chosen or typed on stage 1
    std::string backgroundDirectory; // the directory the author chose it from
    int windowPosition = 0;
    std::string caption;
    int animateCaption = 0;
    std::vector<MenuButton> buttons; // buttons 1..N; descriptions may hold CR LF
    int orientation = 0;
    int buttonGap = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
    std::string defaultText; // may hold CR LF
    double textFontSize = 10;
    bool textBold = false;
    bool textItalic = false;
    bool textUnderline = false;
    int textRed = 0;
    int textGreen = 0;
    int textBlue = 0;
    std::string iniFileName;
};

// The menu the wizard writes: the inputs with the placement's positions and
// gap, the bitmap named `backgroundName` (a bare name), no animation, and
// every button's argument empty.
MenuDefinition buildMenuDefinition(const FinishInputs& inputs, const ElementPlacement& placement,
                                   const std::string& backgroundName);

// What Finish changes outside its own page, called in the order it happens.
class FinishView {
  public:
    virtual ~FinishView() = default;
    // The gap had to be lowered: the gap bar of the settings stage shows it.
    virtual void showReducedGap(int gap) = 0;
    // The menu is saved: Cancel now reads "E&xit".
    virtual void markSaved() = 0;
    // The background is missing: the wizard goes back to its stage, with the
    // scratch button 0 as the next button shown.
    virtual void returnToBackground() = 0;
};

enum class FinishStatus { written, backgroundMissing, writeFailed, notReplaced };

struct FinishResult {
    FinishStatus status = FinishStatus::writeFailed;
    bool gapReduced = false;
    bool operator==(const FinishResult&) const = default;
};

// The menu files one run of the wizard has written, named as they stand in
// the program directory.
using WrittenMenus = std::set<std::string>;

// Finish: checks the background, copies it into the program directory when
// it lies elsewhere, measures it, places the elements and writes the menu to
// `iniFileName` in the program directory, telling the author the outcome.
// A menu file of that name (in any letter case) that this run has not
// written is replaced only when the author says Yes to replaceMenuQuestion:
// running the wizard again for a sub-menu must not silently lose the main
// menu under the name the last stage proposes. On No, notReplaced, and
// nothing is copied or written. A name that is not a bare file name and a
// copy or a bitmap that fails are reported as a write failure; a text the
// file cannot hold, with the writer's own description of it. The menu file
// is then untouched. Nothing is copied or written when the background is
// missing or the menu file's name is not bare. The name written is added to
// `written`.
FinishResult finishMenu(const FinishInputs& inputs, const std::string& programDirectory,
                        WindowLayer& layer, FinishView& view, WrittenMenus& written);

// The question asked before a menu file this run did not write is replaced.
std::string replaceMenuQuestion(const std::string& fileName);

inline constexpr const char* kBackgroundNotFound = "Background Image Not Found.";
inline constexpr const char* kGapReducedMessage =
    "Gap between buttons has been reduced\rto attempt to place buttons fully on background.";
inline constexpr const char* kMenuSavedMessage = "Menu successfully created and saved.";
inline constexpr const char* kUnableToWrite =
    "Unable to write, please check filename entered and try again";

} // namespace orv
