/*
 * Shows the canvas model's state with Qt widgets and feeds pointer moves back to it. The
 * constructor builds the elements and applies the whole state once; from then on the model calls
 * canvasChanged, and the matching apply function copies that part of the state, converted from
 * twips to pixels, into the widgets. A mouse move caught by the event filter goes to the model,
 * which may answer with a new text and so call back into canvasChanged before the filter returns.
 */
#include "editor/canvas/canvas_window.h"

#include "editor/canvas/control_face.h"
#include "editor/canvas/inverted_shape.h"
#include "editor/canvas/placeholder_picture.h"
#include "platform/files/pictures.h"
#include "platform/widgets/control_names.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/label_text.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/twips_placement.h"
#include "show/geometry.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

namespace orv {
namespace {

Qt::CursorShape cursorShape(SizingPointer pointer) {
    switch (pointer) {
    case SizingPointer::diagonalNorthWest:
        return Qt::SizeFDiagCursor;
    case SizingPointer::vertical:
        return Qt::SizeVerCursor;
    case SizingPointer::diagonalNorthEast:
        return Qt::SizeBDiagCursor;
    case SizingPointer::horizontal:
        return Qt::SizeHorCursor;
    }
    // Reached only for a value that names no enumerator.
    return Qt::ArrowCursor;
}

// Moves over an element must not reach the canvas window behind it, which
// would take them for moves over the background.
void trackPointer(QWidget* element) {
    // Without tracking, Qt sends move events only while a mouse button is held, and hovering would
    // not change the text.
    element->setMouseTracking(true);
    element->setAttribute(Qt::WA_NoMousePropagation);
}

} // namespace

CanvasWindow::CanvasWindow(CanvasModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_model(model) {
    createElements();
    for (int k = 0; k < kCanvasSlots; ++k)
        applySlot(k);
    applyFont();
    applyTextArea();
    applyControl();
    applyWindow();
    // Attached last, so that no change can arrive before the elements it would be applied to
    // exist.
    m_model.setView(this);
}

CanvasWindow::~CanvasWindow() {
    // The model must outlive the window, as it is still called here; afterwards it no longer
    // points to a destroyed view.
    m_model.setView(nullptr);
}

void CanvasWindow::createElements() {
    // The buttons look like the player's, whatever style the editor has.
    m_buttonStyle = QStyleFactory::create(QStringLiteral("Windows"));
    // The style may be null when the platform lacks it, and the buttons then keep the default one.
    // QWidget::setStyle takes no ownership, so the window is made the parent.
    if (m_buttonStyle)
        m_buttonStyle->setParent(this);

    // Children stack in the order they are created, the first at the bottom.
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    // The placeholder is drawn when Image1 is first painted without a
    // background: the editor almost always loads one before that, and drawing
    // it (fonts and all) would only slow the start.
    m_image->move(0, 0);
    m_image->resize(kPlaceholderWidth, kPlaceholderHeight);
    trackPointer(m_image);

    auto makeHandle = [this](int i) {
        // The fill is created before its handle and so lies beneath it, which leaves the handle to
        // receive the pointer.
        m_fills[i] = new InvertedShape(InvertedShape::Kind::fill, this);
        m_fills[i]->setObjectName(indexedName("HandFill", i));
        m_fills[i]->hide();
        m_handles[i] = new QWidget(this);
        m_handles[i]->setObjectName(indexedName("Handl1", i));
        m_handles[i]->setCursor(cursorShape(handlePointer(sizingHandle(i))));
        trackPointer(m_handles[i]);
        m_handles[i]->hide();
    };
    // Handle 0 comes before the frame and the label, the other seven after them. Where they
    // overlap, the label therefore covers handle 0 but lies under handles 1 to 7; the buttons and
    // the control stack above them all.
    makeHandle(0);

    m_frame = new InvertedShape(InvertedShape::Kind::outline, this);
    m_frame->setObjectName(QStringLiteral("Shape1"));
    m_frame->hide();

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setTextFormat(Qt::PlainText); // "&" is shown as itself
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setAutoFillBackground(false);
    trackPointer(m_label);
    m_label->hide();

    for (int i = 1; i < kCanvasHandles; ++i)
        makeHandle(i);

    for (int k = 0; k < kCanvasSlots; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(indexedName("LButton", k));
        if (m_buttonStyle)
            button->setStyle(m_buttonStyle);
        button->setAutoDefault(false);
        trackPointer(button);
        m_buttons[k] = button;
    }

    m_control = new ControlFace(this);
    m_control->setObjectName(QStringLiteral("MinButt"));

    for (QWidget* element : {static_cast<QWidget*>(m_image), static_cast<QWidget*>(m_label)})
        element->installEventFilter(this);
    for (QWidget* handle : m_handles)
        handle->installEventFilter(this);
    for (QPushButton* button : m_buttons)
        button->installEventFilter(this);
}

QWidget* CanvasWindow::textAreaFrame() const {
    return m_frame;
}

QWidget* CanvasWindow::handleFill(int i) const {
    return m_fills.at(i);
}

QWidget* CanvasWindow::exitControl() const {
    return m_control;
}

std::optional<PictureSize> CanvasWindow::loadBackground(const std::string& path) {
    auto picture = loadBackgroundBitmap(toQString(path));
    if (!picture)
        return std::nullopt;
    // Read before the move below, which leaves the image without its pixels.
    const QSize size = picture->size();
    // Handing the picture over lets the pixmap take its pixels instead of
    // copying them: a large background is then held once, not twice.
    m_image->setPixmap(QPixmap::fromImage(std::move(*picture)));
    m_image->resize(size);
    // Keeps the first paint from replacing this background with the placeholder.
    m_pictureSet = true;
    return PictureSize{size.width(), size.height()};
}

void CanvasWindow::canvasChanged(CanvasPart part, int slot) {
    switch (part) {
    case CanvasPart::slot:
        if (slot >= 0 && slot < kCanvasSlots)
            applySlot(slot);
        break;
    case CanvasPart::textArea:
        applyTextArea();
        break;
    case CanvasPart::font:
        applyFont();
        break;
    case CanvasPart::control:
        applyControl();
        break;
    case CanvasPart::window:
        applyWindow();
        break;
    }
}

bool CanvasWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_image && event->type() == QEvent::Paint && !m_pictureSet) {
        // The filter runs before the label handles the event, so the placeholder is in place for
        // this very paint. The flag goes up first, so a paint that setPixmap brings about does not
        // draw it again.
        m_pictureSet = true;
        m_image->setPixmap(QPixmap::fromImage(placeholderPicture()));
    }
    if (event->type() != QEvent::MouseMove)
        return QWidget::eventFilter(watched, event);
    using Kind = CanvasModel::PointerTarget::Kind;
    if (watched == m_image) {
        m_model.pointerMoved({Kind::background, -1});
    } else if (watched == m_label) {
        m_model.pointerMoved({Kind::textArea, -1});
    } else {
        // A move over a resize handle also gets here but matches no button, so the shown text
        // stays as it is.
        for (int k = 0; k < kCanvasSlots; ++k) {
            if (watched == m_buttons[k])
                m_model.pointerMoved({Kind::button, k});
        }
    }
    // The base filter returns false, so the element still receives the event itself.
    return QWidget::eventFilter(watched, event);
}

QRect CanvasWindow::pixelRect(const TwipRect& rect) const {
    return orv::pixelRect(rect, m_model.state().twipsPerPixel);
}

void CanvasWindow::applySlot(int k) {
    const ButtonSlot& slot = m_model.state().slot(k);
    QPushButton* button = m_buttons[k];
    // A slot at its initial 60, 120, 1095 x 375 twips lies at pixel (4, 8) and measures 73 x 25 at
    // 15 twips per pixel.
    button->setGeometry(pixelRect(slot.rect));
    button->setText(toQString(slot.caption));
    button->setVisible(slot.visible);
}

void CanvasWindow::applyTextArea() {
    const CanvasState& s = m_model.state();
    // The geometry has to be set before the text, because shownPart below is given the label's new
    // size.
    m_label->setGeometry(pixelRect(s.label));
    m_frame->setGeometry(pixelRect(s.frame));
    for (int i = 0; i < kCanvasHandles; ++i) {
        m_handles[i]->setGeometry(pixelRect(s.handles[i]));
        m_fills[i]->setGeometry(pixelRect(s.fills[i]));
        m_handles[i]->setVisible(s.handlesVisible);
        m_fills[i]->setVisible(s.handlesVisible);
    }
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, QColor(s.labelRed, s.labelGreen, s.labelBlue));
    m_label->setPalette(palette);
    m_label->setText(shownPart(displayText(s.labelText), m_label->size()));
    m_label->setVisible(s.labelVisible);
    m_frame->setVisible(s.frameVisible);
}

// The menu's one font: the text area's, and the buttons' captions, as the
// player draws them.
void CanvasWindow::applyFont() {
    const TextFont& font = m_model.state().font;
    const QFont menuFont =
        namedFont(QStringLiteral("Arial"), font.size, font.bold, font.italic, font.underline);
    m_label->setFont(menuFont);
    for (QPushButton* button : m_buttons)
        button->setFont(menuFont);
}

void CanvasWindow::applyControl() {
    const CanvasState& s = m_model.state();
    m_control->setGeometry(pixelRect(s.control));
    m_control->setLines(s.controlLines, s.twipsPerPixel);
}

void CanvasWindow::applyWindow() {
    const CanvasState& s = m_model.state();
    const QRect place = pixelRect(s.window);
    // Size and place are set before the visibility, so the window does not first appear at its old
    // place.
    resize(place.size());
    move(place.topLeft());
    setVisible(s.windowShown);
}

} // namespace orv
