#pragma once

class QPushButton;
class QWidget;

namespace orv {

// A "..." button of 255 x 255 twips, which opens a question beside a
// control. The classic look draws a focused button's focus rectangle three
// pixels inside its edge, where a button that small shows its dots: the
// rectangle ran over them. This button draws its focus rectangle just inside
// its 2-pixel bevel instead, clear of the dots at every scale.
QPushButton* makeDotsButton(QWidget* parent);

} // namespace orv
