#pragma once

#include "editor/preview/frame_pacer.h"
#include "editor/tryout/tryout_model.h"

#include <QPixmap>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QStyle;

namespace orv {

class ControlFace;

// The test run's window: borderless like the player's, titled as a test run of
// the menu caption (testRunTitle), as large as the background and placed by the menu's window
// position. It shows the model's scene with the canvas's own pieces (the
// placeholder picture, the buttons in the classic style, the control's face)
// stacked as on the canvas: the background, the text area, the buttons, the
// control. Clicks, pointer moves and Escape go to the model; when the run
// ends the window hides itself and calls `ended`.
class TryoutWindow : public QWidget {
    Q_OBJECT

  public:
    explicit TryoutWindow(TryoutModel& model, QWidget* parent = nullptr);
    ~TryoutWindow() override;

    // Shows the model's menu from scratch: background, title, place, the
    // text area, and the buttons arriving with the menu's animation style as
    // the player plays it, one pixel step per frame at the preview's pace.
    // Returns when they stand at home, or when a click during the animation
    // opened another menu or ended the run.
    void showScene();

    // Frames played since the window was made; for tests.
    int framesShown() const { return m_framesShown; }

    QLabel* background() const { return m_image; }
    QLabel* textArea() const { return m_text; }
    QPushButton* button(int k) const { return m_buttons.at(static_cast<std::size_t>(k)); }
    QWidget* control() const;

  Q_SIGNALS:
    // The run ended: by the control's right half, Escape, an exit button or
    // a button that exits on click.
    void ended();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void clickButton(int k);
    void apply(TryoutModel::Outcome outcome);
    void showText();
    void playArrival();

    TryoutModel& m_model;
    // The background the model loaded last, as the canvas loads its own;
    // shown while the model's scene names a background.
    QPixmap m_picture;
    QStyle* m_buttonStyle = nullptr;
    QLabel* m_image = nullptr;
    QLabel* m_text = nullptr;
    std::array<QPushButton*, kButtonSlots> m_buttons{};
    ControlFace* m_control = nullptr;
    FramePacer m_pacer;
    // Counts the scenes shown, so that an arrival still playing stops when a
    // click during one of its frames has shown another menu.
    int m_sceneNumber = 0;
    int m_framesShown = 0;
};

} // namespace orv
