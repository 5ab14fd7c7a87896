#include "editor/panel/panel_model.h"

#include "core/file_names.h"
#include "editor/app/editor_messages.h"
#include "show/animation_styles.h"

#include <algorithm>

namespace orv {

PanelModel::PanelModel(WindowLayer& layer, std::string programDirectory)
    : m_layer(layer), m_directory(std::move(programDirectory)) {
    // The middle of the screen is the selected position until a file says
    // otherwise.
    m_settings.windowPosition = 0;
}

void PanelModel::setButtonCount(int count) {
    m_settings.buttonCount = std::clamp(count, 1, 20);
    layout();
}

void PanelModel::setButtonGap(int gap) {
    m_settings.buttonGap = std::clamp(gap, 0, 100);
    layout();
}

void PanelModel::setButtonWidth(int width) {
    m_settings.buttonWidth = std::clamp(width, 20, 500);
    layout();
}

void PanelModel::setButtonHeight(int height) {
    m_settings.buttonHeight = std::clamp(height, 15, 100);
    layout();
}

void PanelModel::chooseWindowPosition(int index) {
    m_settings.windowPosition = std::clamp(index, 0, 4);
    layout();
}

void PanelModel::chooseOrientation(int index) {
    m_orientationOption = index == 0 ? 0 : 1;
    m_settings.orientation = m_orientationOption;
    layout();
}

void PanelModel::showOrientationOption(int option) {
    m_orientationOption = option < 0 ? -1 : (option == 0 ? 0 : 1);
    notify();
}

void PanelModel::chooseAnimationStyle(int index) {
    selectAnimationStyle(index);
    if (playAnimationPreview)
        playAnimationPreview();
    m_flags.modified = true;
}

void PanelModel::selectAnimationStyle(int index) {
    m_animationStyle = index >= 0 && index < kAnimationStyleCount ? index : -1;
    const AnimationSplit split = splitAnimationStyle(m_animationStyle);
    m_animationMotion = split.motion;
    m_animationOrder = split.order;
    notify();
}

void PanelModel::changeMenuCaption(const std::string& caption) {
    // Save writes the caption, so a typed one is work to keep; a read sets
    // the flag itself when it is done.
    if (caption != m_menuCaption && !m_flags.loadingInProgress)
        m_flags.modified = true;
    m_menuCaption = caption;
    if (retitleCanvas)
        retitleCanvas(caption);
    notify();
}

void PanelModel::changeBitmapName(const std::string& name) {
    m_settings.bitmapName = name;
    notify();
    // A name with path information never names a file of the program
    // directory, so it counts as missing.
    if (!isBareFileName(name) || !m_layer.fileExists(resolvePathInDirectory(m_directory, name)))
        return;
    m_flags.backgroundReloadPending = true;
    layout();
}

void PanelModel::changeIniName(const std::string& name) {
    m_iniName = name;
    notify();
}

NameBoxAfterKey PanelModel::typeIntoNameBox(NameBox box, const NameBoxKey& key) {
    const NameBoxAfterKey after = afterNameBoxKey(key);
    if (!after.refused)
        return after;
    m_layer.message(box == NameBox::bitmap ? messages::kBitmapPathRefused
                                           : messages::kIniPathRefused,
                    kEditorTitle, MessageIcon::none);
    // The Backspace that takes the character back changes the box once more,
    // so the name it leaves is looked up again even when it is the name the
    // box held before the key.
    if (box == NameBox::bitmap)
        changeBitmapName(after.text);
    else
        changeIniName(after.text);
    return after;
}

void PanelModel::setDefaultChecked(bool checked) {
    m_defaultChecked = checked;
    notify();
}

void PanelModel::setAnimateCaption(bool checked) {
    if (checked != m_animateCaption && !m_flags.loadingInProgress)
        m_flags.modified = true;
    m_animateCaption = checked;
    notify();
}

void PanelModel::showInformation() {
    m_informationVisible = true;
    notify();
}

void PanelModel::hideInformation() {
    m_informationVisible = false;
    notify();
}

std::string PanelModel::saveFileName() const {
    return m_defaultChecked ? kDefaultIniName : m_iniName;
}

void PanelModel::layout() {
    notify();
    if (layoutCanvas)
        layoutCanvas();
}

void PanelModel::notify() {
    if (changed)
        changed();
}

} // namespace orv
