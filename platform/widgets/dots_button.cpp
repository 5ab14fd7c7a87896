#include "platform/widgets/dots_button.h"

#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace orv {
namespace {

// The classic look with the focus rectangle of a push button one pixel
// further out: on the face, next to the bevel.
class DotsButtonStyle : public QProxyStyle {
  public:
    DotsButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || button == nullptr) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
        QStyleOptionButton label = *button;
        label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (!(button->state & State_HasFocus))
            return;
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*button);
        focus.rect = button->rect.adjusted(kBevel, kBevel, -kBevel, -kBevel);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }

  private:
    static constexpr int kBevel = 2;
};

} // namespace

QPushButton* makeDotsButton(QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    // The button owns its style; a style is not shared between buttons so
    // that none outlives the button that uses it.
    auto* style = new DotsButtonStyle;
    style->setParent(button);
    button->setStyle(style);
    return button;
}

} // namespace orv
