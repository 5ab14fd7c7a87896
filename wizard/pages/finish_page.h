#pragma once

#include "wizard/rules/finish_stage.h"

#include <QObject>
#include <string>

class QPushButton;

namespace orv {

class BackgroundPage;
class LocationPage;
class SizePages;
class TextFormatPage;
class WizardState;
struct TextPageControls;

// The finishing page's events: the name check when Text9 loses the focus and
// Finish (Command7), which gathers what every stage holds and writes the menu.
class FinishPage : public QObject, public FinishView {
  public:
    struct Stages {
        WizardState& state;
        const TextPageControls& controls;
        BackgroundPage& background;
        LocationPage& location;
        SizePages& sizes;
        TextFormatPage& textFormat;
        QPushButton* cancel;
    };

    FinishPage(WindowLayer& layer, std::string programDirectory, Stages stages);

    void checkName();
    FinishResult finish();
    FinishInputs gatherInputs() const;

    // FinishView.
    void showReducedGap(int gap) override;
    void markSaved() override;
    void returnToBackground() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WindowLayer& m_layer;
    std::string m_programDirectory;
    Stages m_stages;
    // What this run has written: a second Finish replaces it without asking.
    WrittenMenus m_written;
};

inline constexpr const char* kExitCaption = "E&xit";

} // namespace orv
