#pragma once

#include <QRadioButton>

namespace orv {

// An option whose caption is a whole sentence: the text wraps onto further
// lines within the option's rectangle, beside the circle, instead of being
// cut off at its right edge. A click anywhere on the option chooses it.
class WrappingOption : public QRadioButton {
    Q_OBJECT

  public:
    using QRadioButton::QRadioButton;

    // The flags the caption is laid out with, inside textRect().
    static constexpr int kTextFlags =
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // Where the caption is laid out: right of the circle, as the style
    // places an option's text.
    QRect textRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

  private:
    QStyleOptionButton styleOption() const;
};

} // namespace orv
