#pragma once

#include "platform/system/random_source.h"
#include "wizard/app/wizard_state.h"
#include "wizard/files/file_location_dialog.h"
#include "wizard/pages/background_page.h"
#include "wizard/pages/command_stage_page.h"
#include "wizard/pages/finish_page.h"
#include "wizard/pages/location_page.h"
#include "wizard/pages/size_pages.h"
#include "wizard/pages/text_format_page.h"
#include "wizard/pages/text_pages.h"

#include <QWidget>
#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;

namespace orv {

class ClockTimer;

// The wizard's window Form1: the side banner, the fourteen stage pages
// StageF(0..13) at (840, 120) twips, Back, Next and Cancel. It owns the
// run's WizardState, hands every event to it or to a stage, and shows what
// the state holds after every step.
class WizardWindow : public QWidget, public WizardView {
  public:
    WizardWindow(WindowLayer& layer, std::string programDirectory, int twipsPerPixel,
                 DriveTable drives, QWidget* parent = nullptr);
    ~WizardWindow() override;

    // The load steps: help file, state, place on the screen, pages, lists and
    // the first step to the welcome page. Then the caller shows the window.
    void startUp();

    WizardState& state() { return *m_state; }
    QGroupBox* stagePage(int stage) const { return m_pages.at(stage); }
    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* cancelButton() const { return m_cancel; }
    const TextPageControls& controls() const { return m_controls; }
    BackgroundPage& backgroundPage() { return *m_background; }
    LocationPage& locationPage() { return *m_location; }
    TextFormatPage& textFormatPage() { return *m_textFormat; }
    CommandStagePage& commandStage() { return *m_command; }
    SizePages& sizePages() { return *m_sizes; }
    FinishPage& finishPage() { return *m_finish; }
    ClockTimer* highlightTimer() const { return m_timer1; }
    ClockTimer* flashTimer() const { return m_timer2; }

    // Cancel (or Exit): closes the window, which the state may refuse.
    void cancel();
    // Starts the command entry's flash: four ticks of 100 ms.
    void startCommandFlash();
    // The F1 key: the wizard's help file in the program directory.
    void showHelp();

    // WizardView.
    bool isWindowShown() const override;
    void showStage() override;
    void startHighlightTimer(int intervalMs) override;

  protected:
    // Every close, by Cancel or by the window's frame, asks the state first.
    void closeEvent(QCloseEvent* event) override;

  private:
    void createPages();
    void createButtons();
    void connectEntries();
    void highlightTick();
    void flashTick();

    WindowLayer& m_layer;
    std::string m_programDirectory;
    TwipsPlacer m_placer;
    std::unique_ptr<WizardState> m_state;
    std::array<QGroupBox*, kWizardStages> m_pages{};
    TextPageControls m_controls;
    BackgroundPage* m_background = nullptr;
    LocationPage* m_location = nullptr;
    TextFormatPage* m_textFormat = nullptr;
    std::unique_ptr<DialogFileLocationChooser> m_fileChooser;
    CommandStagePage* m_command = nullptr;
    ClockSeededRandomSource m_random;
    SizePages* m_sizes = nullptr;
    FinishPage* m_finish = nullptr;
    DriveTable m_drives;
    QLabel* m_banner = nullptr;      // Image1
    QPushButton* m_back = nullptr;   // Command1(0)
    QPushButton* m_next = nullptr;   // Command1(1)
    QPushButton* m_cancel = nullptr; // Command2
    ClockTimer* m_timer1 = nullptr;
    ClockTimer* m_timer2 = nullptr;
    bool m_sweeping = false;
    bool m_sweepAgain = false;
};

inline constexpr const char* kWizardHelpFile = "Orva-g.hlp";
inline constexpr const char* kWizardHelpMissing =
    "The help file Orva-g.hlp is not in the program directory.";

} // namespace orv
