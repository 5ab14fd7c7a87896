#pragma once

#include "editor/canvas/canvas_model.h"
#include "editor/canvas/canvas_view.h"

#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QStyle;

namespace orv {

class ControlFace;
class InvertedShape;

// The canvas: a borderless window that shows the canvas model, element by
// element, from the bottom up: Image1 (the background), HandFill(0),
// Handl1(0), Shape1, Label1, then HandFill(i), Handl1(i) for i = 1..7, the
// buttons LButton(0..19) and MinButt. It may be built before or after the
// model's createCanvas: it applies the model's whole state at once, attaches
// itself as the model's view and follows every change from then on. The
// model must outlive the window, which detaches itself when destroyed.
// Pointer moves over the background, a button or the text area go to the
// model; the bare canvas beside a narrower picture is not the background.
class CanvasWindow : public QWidget, public CanvasView {
  public:
    explicit CanvasWindow(CanvasModel& model, QWidget* parent = nullptr);
    ~CanvasWindow() override;

    // The elements by role; each widget's objectName is its form name.
    QLabel* background() const { return m_image; }               // Image1
    QPushButton* button(int k) const { return m_buttons.at(k); } // LButton(k)
    QLabel* textArea() const { return m_label; }                 // Label1
    QWidget* textAreaFrame() const;                              // Shape1
    QWidget* handle(SizingHandle h) const {
        return m_handles.at(static_cast<std::size_t>(handleIndex(h)));
    }                                 // Handl1(i)
    QWidget* handleFill(int i) const; // HandFill(i)
    QWidget* exitControl() const;     // MinButt

    std::optional<PictureSize> loadBackground(const std::string& path) override;
    void canvasChanged(CanvasPart part, int slot) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createElements();
    void applySlot(int k);
    void applyTextArea();
    void applyFont();
    void applyControl();
    void applyWindow();
    QRect pixelRect(const TwipRect& rect) const;

    CanvasModel& m_model;
    QStyle* m_buttonStyle = nullptr;
    QLabel* m_image = nullptr;
    bool m_pictureSet = false; // a background or the placeholder is in Image1
    QLabel* m_label = nullptr;
    InvertedShape* m_frame = nullptr;
    std::array<InvertedShape*, kCanvasHandles> m_fills{};
    std::array<QWidget*, kCanvasHandles> m_handles{};
    std::array<QPushButton*, kCanvasSlots> m_buttons{};
    ControlFace* m_control = nullptr;
};

} // namespace orv
