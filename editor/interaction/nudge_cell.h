#pragma once

#include <QWidget>

namespace orv {

// Where nudge cell i stands inside the settings panel's "Buttons" frame, in
// twips: left, top, width, height. Cells go row by row from the top left; 4
// is the centre.
struct NudgeCellPlace {
    double left;
    double top;
    double width;
    double height;
};
NudgeCellPlace nudgeCellPlace(int cell);

// One cell Nudge(i) of the nudge pad: an orange square with a black outline
// picture (an arrow pointing the way the cell moves the strip, or for the
// centre a ring with a dot). The black lines between the cells are the
// cells' own right and bottom pixel rows; the cells of the first column and
// the first row draw the grid's left and top edges as well. A held cell has
// a single-line border inside its square.
class NudgeCell : public QWidget {
  public:
    NudgeCell(int cell, int twipsPerPixel, QWidget* frame);

    int cell() const { return m_cell; }
    bool bordered() const { return m_bordered; }
    void setBordered(bool bordered);

    // The orange of the cells.
    static QColor faceColour() { return QColor(255, 204, 0); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The orange area inside the grid lines, in the cell's pixels.
    QRect faceRect() const;
    void drawPicture(class QPainter& painter, const QRect& face) const;

    int m_cell;
    bool m_bordered = false;
};

} // namespace orv
