#pragma once

#include "editor/dialogs/colour_picker_model.h"

#include <QDialog>
#include <QImage>

class QLabel;

namespace orv {

// "Color Picker" (Form7): the canvas's background picture at its natural
// size, a swatch and one line of instruction under it, bound to a
// ColourPickerModel. Moving over the picture shows the colour under the
// pointer; any mouse button pressed on it picks that colour and closes the
// window. Closing it by its frame picks nothing.
class ColourPickerWindow : public QDialog {
  public:
    ColourPickerWindow(ColourPickerModel& model, const QImage& picture, int twipsPerPixel,
                       QWidget* parent = nullptr);

    QLabel* picture() const { return m_picture; }
    QLabel* instructions() const { return m_text; }
    QLabel* swatch() const { return m_swatch; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void layOut();
    void showSwatch();
    std::optional<int> colourAt(const QPointF& position) const;

    ColourPickerModel& m_model;
    QImage m_image;
    int m_twipsPerPixel;
    QLabel* m_picture = nullptr;
    QLabel* m_swatch = nullptr;
    QLabel* m_text = nullptr;
    bool m_shown = false;
};

// Opens the Color Picker over `picture` modally and returns when it closes.
void runColourPicker(CanvasModel& canvas, EditorFlags& flags, const QImage& picture,
                     int twipsPerPixel, QWidget* parent);

} // namespace orv
