#pragma once

#include <QObject>
#include <array>
#include <utility>

namespace orv {

class CanvasInteraction;
class ClockTimer;
class CanvasWindow;
class NudgeCell;
class PanelWindow;

// Hands the author's mouse on the canvas and on the nudge pad to the
// interaction model: presses, moves and releases on the buttons LButton(k),
// the text area Label1, the background Image1, the handles Handl1(i) and the
// control MinButt, the buttons' clicks, and presses and releases on the nine
// cells Nudge(i), which it creates in the panel's "Buttons" frame. While a
// mouse button is held the element it went down on receives every move and
// the release, wherever the pointer goes. The panel's Timer1 runs only when
// the model asks for it. Positions go to the model in twips within the
// element. The interaction model and both windows must outlive this object.
class CanvasGestures : public QObject {
  public:
    // `panelTwipsPerPixel` is the scale the panel's controls are placed at.
    CanvasGestures(CanvasInteraction& interaction, CanvasWindow& canvas, PanelWindow& panel,
                   int panelTwipsPerPixel);
    ~CanvasGestures() override;
    CanvasGestures(const CanvasGestures&) = delete;
    CanvasGestures& operator=(const CanvasGestures&) = delete;

    NudgeCell* nudge(int cell) const { return m_cells.at(cell); }
    ClockTimer* timer1() const { return m_timer; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The event's position within the element, in twips.
    std::pair<double, double> twips(QEvent* event) const;
    void buttonEvent(int slot, QEvent* event);
    void textAreaEvent(QEvent* event);
    void backgroundEvent(QEvent* event);
    void handleEvent(int handle, QEvent* event);
    void controlEvent(QEvent* event);
    void nudgeEvent(int cell, QEvent* event);
    void showBorder();

    CanvasInteraction& m_interaction;
    CanvasWindow& m_canvas;
    ClockTimer* m_timer = nullptr;
    std::array<NudgeCell*, 9> m_cells{};
    // A left press on the text area or the background, for their clicks.
    bool m_labelPressed = false;
    bool m_imagePressed = false;
    // The cell a mouse button went down on, -1 for none.
    int m_pressedCell = -1;
    // The button a double click went to, until its release; -1 for none.
    int m_doubleClickedSlot = -1;
};

} // namespace orv
