#pragma once

#include "platform/widgets/control_names.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace orv {

// Places controls in twips inside their parent, as the wizard's pages are
// laid out, turning twips into whole screen pixels.
class TwipsPlacer {
  public:
    explicit TwipsPlacer(int twipsPerPixel) : m_twipsPerPixel(twipsPerPixel) {}

    int twipsPerPixel() const { return m_twipsPerPixel; }
    int pixels(double twips) const;
    void place(QWidget* widget, double left, double top, double width, double height) const;
    // A word-wrapped label with its text at the top left.
    QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, double left,
                     double top, double width, double height) const;
    // The etched divider: a shadow line from `left` to `right` at `top` and a
    // highlight line one pixel below it.
    QWidget* addDivider(QWidget* parent, double left, double right, double top) const;

  private:
    int m_twipsPerPixel;
};

} // namespace orv
