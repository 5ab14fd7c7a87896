/*
 * Shows a picture at its natural size and lets the user take a colour from it. Mouse events on the
 * picture label pass through the event filter, which reads the pixel under the pointer from the
 * stored image. A move hands that colour to the model and repaints the swatch from it; a press has
 * the model apply the colour and then closes the dialog. The layout runs once during construction
 * and once more after the first show, when the frame's size can be measured.
 */
#include "editor/dialogs/colour_picker_window.h"

#include "core/colour.h"
#include "editor/dialogs/dialog_geometry.h"
#include "platform/files/pictures.h"
#include "platform/widgets/box_place.h"
#include "platform/widgets/fonts.h"
#include "show/geometry.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

namespace orv {

ColourPickerWindow::ColourPickerWindow(ColourPickerModel& model, const QImage& picture,
                                       int twipsPerPixel, QWidget* parent)
    // A dialog, so that the window system keeps it above the panel, which
    // stays on top of other windows and would hide the picture's left part.
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_model(model), m_image(picture), m_twipsPerPixel(twipsPerPixel) {
    setObjectName("Form7");
    setWindowTitle("Color Picker");
    setModal(true);
    setFont(namedFont("MS Sans Serif", 8.25));
    if (parent)
        setWindowIcon(parent->windowIcon());

    m_picture = new QLabel(this);
    m_picture->setObjectName("Picture1");
    m_picture->setPixmap(QPixmap::fromImage(m_image));
    // The label stands at the client area's origin with one screen pixel for each image pixel, so
    // a mouse position in the label is also a position in the image; colourAt relies on this.
    m_picture->setGeometry(0, 0, m_image.width(), m_image.height());
    // Without tracking, move events arrive only while a button is held, and the swatch would not
    // follow a free pointer.
    m_picture->setMouseTracking(true);
    m_picture->installEventFilter(this);

    m_swatch = new QLabel(this);
    m_swatch->setObjectName("Label2");
    m_swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_swatch->setLineWidth(1);

    m_text = new QLabel(
        "Just click the area of the picture you would like to set as the text color.", this);
    m_text->setObjectName("Label1");
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layOut();
}

void ColourPickerWindow::layOut() {
    const int tpp = m_twipsPerPixel;
    // What the frame adds is known only once the window is shown; until
    // then it is nothing.
    const QRect frame = frameGeometry();
    const PickerLayout layout = colourPickerLayout(m_image.width(), m_image.height(), tpp,
                                                   double(frame.width() - width()) * tpp,
                                                   double(frame.height() - height()) * tpp);
    placeInTwips(m_swatch, kPickerSwatchLeft, layout.labelTop, kPickerSwatchSize, kPickerSwatchSize,
                 tpp);
    placeInTwips(m_text, kPickerTextLeft, layout.labelTop, kPickerTextWidth, kPickerTextHeight,
                 tpp);
    // The layout gives outer sizes but resize() takes the client size, so the frame is taken off
    // again. With a frame adding 8 pixels at 15 twips each, a 400-pixel picture gives 6120 twips
    // outside and 6000, or 400 pixels, inside.
    resize(pixelExtent(layout.windowWidth - double(frame.width() - width()) * tpp, tpp),
           pixelExtent(layout.windowHeight - double(frame.height() - height()) * tpp, tpp));
}

void ColourPickerWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once; laying it out each time would undo a size the user has
    // given it.
    if (m_shown)
        return;
    m_shown = true;
    // The window system tells the frame's size only once the window is
    // shown; the layout runs once more with it.
    QTimer::singleShot(0, this, [this] { layOut(); });
}

// Does nothing while the model has no colour yet. The palette colour shows only because the label
// is also told to fill its background.
void ColourPickerWindow::showSwatch() {
    const auto swatch = m_model.swatch();
    if (!swatch)
        return;
    const ColourComponents colour = splitColour(*swatch);
    QPalette palette = m_swatch->palette();
    palette.setColor(QPalette::Window, QColor(colour.red, colour.green, colour.blue));
    m_swatch->setPalette(palette);
    m_swatch->setAutoFillBackground(true);
}

// toPoint() rounds to the nearest pixel, so 10.6 becomes 11. An empty result means there is no
// colour to take, and both callers then leave the model alone.
std::optional<int> ColourPickerWindow::colourAt(const QPointF& position) const {
    const QPoint point = position.toPoint();
    return pixelColour(m_image, point.x(), point.y());
}

bool ColourPickerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_picture)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        if (const auto colour = colourAt(static_cast<QMouseEvent*>(event)->position())) {
            // The model comes first, because showSwatch reads the colour back from it.
            m_model.pointerMoved(*colour);
            showSwatch();
        }
        return false;
    }
    // The second press of a quick pair arrives as a double click instead of a press, so both types
    // are taken. The event is consumed even where no colour was found, and the dialog then stays
    // open.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (const auto colour = colourAt(static_cast<QMouseEvent*>(event)->position())) {
            m_model.pick(*colour);
            accept();
        }
        return true;
    }
    return false;
}

void runColourPicker(CanvasModel& canvas, EditorFlags& flags, const QImage& picture,
                     int twipsPerPixel, QWidget* parent) {
    // The model has to outlive the window, which keeps a reference to it; the image is held by the
    // window itself.
    ColourPickerModel model(canvas, flags);
    ColourPickerWindow window(model, picture, twipsPerPixel, parent);
    // Beside the panel: over it, the picture's left part would be out of reach.
    placeOverParent(window);
    window.exec();
}

} // namespace orv
