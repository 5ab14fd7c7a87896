#pragma once

#include <QWidget>

namespace orv {

// A rectangle drawn by inverting whatever lies beneath it: a solid square
// (a handle's face) or a one-pixel outline (the text area's frame). It never
// takes the pointer; the element beneath it does.
class InvertedShape : public QWidget {
  public:
    enum class Kind { fill, outline };
    InvertedShape(Kind kind, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind m_kind;
};

} // namespace orv
