#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <functional>

namespace orv {

// The colour of column d (0..width) of a highlight sweep over a label
// `width` pixels wide: from yellow (255, 255, 0) at d = 0 to light grey
// (212, 212, 212) at d = width, each component rounded to the nearest.
QColor sweepColour(int d, int width);

// One sweep over the label rectangle `label` of `pixels`, column by column
// from its left edge to one past its right edge: every pixel that is not
// black takes the column's colour, and the pixel right of it, if not black,
// turns red. Pixels outside the picture are left alone. After each column
// `painted` and `yieldOnce` run; when pixel (0, 0) is then no longer yellow,
// the box was cleared meanwhile and the sweep starts over. The sweep ends at
// once when `visible` turns false after a row. True when it ran to its end.
bool sweepHighlight(QImage& pixels, const QRect& label, const std::function<void()>& painted,
                    const std::function<void()>& yieldOnce, const std::function<bool()>& visible);

// A highlight box HLBack(k): a borderless box of 3855 x 255 twips holding
// the label HLLabel(k) at (0, 0), 3825 x 255 twips, black text on the box's
// background. The picture of its ground is kept here, so that a sweep can
// read and paint its pixels; the text is drawn over it as a label draws
// text, smoothed and at the screen's resolution. Each time the box comes on
// the screen it is cleared, and `repainted` runs.
class HighlightBox : public QWidget {
  public:
    HighlightBox(const QString& text, const QFont& font, int twipsPerPixel, QWidget* parent);

    // Clears the box's ground to its background colour.
    void clearBox();
    // The ground, without the text.
    QImage& pixels() { return m_pixels; }
    // The label's left, top, width and height in pixels.
    QRect labelRect() const { return m_label; }

    std::function<void()> repainted;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QString m_text;
    QFont m_font;
    QRect m_label;
    QImage m_pixels;
};

} // namespace orv
