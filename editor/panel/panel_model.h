#pragma once

#include "core/window_layer.h"
#include "editor/app/editor_state.h"
#include "editor/panel/name_box_key.h"

#include <functional>
#include <string>

namespace orv {

enum class NameBox { bitmap, iniName };

// The settings panel without its window: what each control holds, and one
// operation per control event. It owns the flags and the layout settings that
// the canvas reads; the editor connects the canvas operations once the canvas
// exists. The window shows what this model holds and calls its operations.
class PanelModel {
  public:
    // The panel's client area and the Information frame, in twips.
    static constexpr double kWidthTwips = 3150;
    static constexpr double kHeightTwips = 8370;
    static constexpr const char* kDefaultIniName = "orvamenu.ini";

    PanelModel(WindowLayer& layer, std::string programDirectory);

    EditorFlags& flags() { return m_flags; }
    const EditorFlags& flags() const { return m_flags; }
    LayoutSettings& settings() { return m_settings; }
    const LayoutSettings& settings() const { return m_settings; }

    // What the panel's changes run on the canvas. Unset hooks do nothing.
    std::function<void()> layoutCanvas;
    std::function<void()> playAnimationPreview;
    std::function<void(const std::string&)> retitleCanvas;
    // Called after an operation changed what the controls show, so that the
    // window can show it.
    std::function<void()> changed;

    // The scroll bars (HScroll1..4); each value is kept within its range.
    void setButtonCount(int count);
    void setButtonGap(int gap);
    void setButtonWidth(int width);
    void setButtonHeight(int height);
    // Option1(i), i = 0..4.
    void chooseWindowPosition(int index);
    // Option2(i): 0 vertical, 1 horizontal.
    void chooseOrientation(int index);
    // Option2 as a restored step left it: 0 or 1 selects that option, -1
    // clears both (as before any menu was read). The orientation itself is
    // not touched and no layout pass runs.
    void showOrientationOption(int option);
    // Combo1 click: stores the motion and order, plays the preview and marks
    // the menu modified.
    void chooseAnimationStyle(int index);
    // Combo1 set by a read: the motion and order follow, nothing else.
    void selectAnimationStyle(int index);
    // Text6 change; a new caption marks the menu modified, unless a menu is
    // being read.
    void changeMenuCaption(const std::string& caption);
    // Text1 change: an existing bare file name reloads the background.
    void changeBitmapName(const std::string& name);
    // Text5 change.
    void changeIniName(const std::string& name);
    // A key typed into Text1 or Text5: a path character is refused with a
    // message and taken back.
    NameBoxAfterKey typeIntoNameBox(NameBox box, const NameBoxKey& key);
    // Check2 "Default" and Check1 "Animate Caption". Save writes the second
    // into the menu, so changing it marks the menu modified, unless a menu is
    // being read.
    void setDefaultChecked(bool checked);
    void setAnimateCaption(bool checked);
    // The "More Info" label and the frame's "Thanks, I'm done reading this..."
    void showInformation();
    void hideInformation();

    const std::string& menuCaption() const { return m_menuCaption; }
    const std::string& iniName() const { return m_iniName; }
    bool defaultChecked() const { return m_defaultChecked; }
    bool iniNameEnabled() const { return !m_defaultChecked; }
    bool animateCaption() const { return m_animateCaption; }
    // -1 while neither orientation option is selected.
    int orientationOption() const { return m_orientationOption; }
    // -1 while nothing is selected.
    int animationStyle() const { return m_animationStyle; }
    int animationMotion() const { return m_animationMotion; }
    int animationOrder() const { return m_animationOrder; }
    bool informationVisible() const { return m_informationVisible; }
    // The name a save writes under: "orvamenu.ini" while "Default" is
    // checked, else the INI name box's text, unexamined.
    std::string saveFileName() const;

  private:
    void layout();
    void notify();

    WindowLayer& m_layer;
    std::string m_directory;
    EditorFlags m_flags;
    LayoutSettings m_settings;
    std::string m_menuCaption;
    std::string m_iniName = kDefaultIniName;
    bool m_defaultChecked = false;
    bool m_animateCaption = false;
    int m_orientationOption = -1;
    int m_animationStyle = -1;
    int m_animationMotion = 0;
    int m_animationOrder = 0;
    bool m_informationVisible = false;
};

} // namespace orv
