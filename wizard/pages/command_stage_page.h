#pragma once

#include "wizard/app/page_builder.h"
#include "wizard/rules/command_stage_model.h"

#include <QObject>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace orv {

// The controls of stage 5, "Button n - Command", on its page: the six
// choices Option5(0..5) above the command box Text4, and the target pair
// Option6(0..1) in a container of its own. Their events go to a
// CommandStageModel, for which this page is the view.
class CommandStagePage : public QObject, public CommandStageView {
  public:
    // `commandBox` is the page's Text4, made with the other entry boxes;
    // `startFlash` starts the command-entry flash of the wizard window.
    CommandStagePage(QWidget* page, const TwipsPlacer& placer, QLineEdit* commandBox,
                     WindowLayer& layer, FileLocationChooser& chooser,
                     std::function<void()> startFlash);

    CommandStageModel& stage() { return m_stage; }
    QRadioButton* choice(int index) const { return m_option5.at(index); }
    QRadioButton* target(int index) const { return m_option6.at(index); }

    // CommandStageView.
    std::string command() const override;
    void setCommand(const std::string& command) override;
    void selectTypedChoice() override;
    void showCompletionColours(bool red) override;
    void startCommandFlash() override;
    void showOffDiscNote(const std::string& text) override;

    // The line beside the command box that says a picked item is not on the CD.
    QLabel* offDiscNote() const { return m_note; }

  private:
    QLineEdit* m_text4;
    QLabel* m_note = nullptr;
    std::function<void()> m_startFlash;
    std::array<QRadioButton*, 6> m_option5{};
    std::array<QRadioButton*, 2> m_option6{};
    CommandStageModel m_stage;
};

} // namespace orv
