/*
 * Shows the model's scene in Qt widgets and turns mouse and key input into model calls. Clicks,
 * Escape and the control's releases yield an Outcome that goes through `apply`, which refreshes
 * the text, shows the next scene, minimises or ends the run; pointer moves only change the text.
 * The model loads pictures through a callback set here, so `m_picture` already belongs to the new
 * scene when `showScene` runs. An arrival animation waits between frames, and a click handled
 * there can start another scene inside the first.
 */
#include "editor/tryout/tryout_window.h"

#include "editor/canvas/control_face.h"
#include "editor/canvas/placeholder_picture.h"
#include "platform/files/pictures.h"
#include "platform/system/quit_request.h"
#include "platform/widgets/control_names.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/label_text.h"
#include "platform/widgets/message_text.h"
#include "show/animation_frames.h"
#include "show/exit_control.h"
#include "show/geometry.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>

namespace orv {
namespace {

QRect rectOf(const PixelBox& box) {
    return {box.left, box.top, box.width, box.height};
}

// Mouse tracking delivers moves while no button is held. Without propagation, an event the element
// ignores does not climb to the window, so each element answers only for itself.
void trackPointer(QWidget* element, QObject* filter) {
    element->setMouseTracking(true);
    element->setAttribute(Qt::WA_NoMousePropagation);
    element->installEventFilter(filter);
}

} // namespace

TryoutWindow::TryoutWindow(TryoutModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_model(model) {
    setObjectName(QStringLiteral("TryoutWindow"));
    // `create` gives null when the style is not available; the buttons then keep the application's
    // style. `setStyle` takes no ownership, so the window becomes the style's parent.
    m_buttonStyle = QStyleFactory::create(QStringLiteral("Windows"));
    if (m_buttonStyle)
        m_buttonStyle->setParent(this);

    // Children stack in the order they are made, the first at the bottom.
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Background"));
    trackPointer(m_image, this);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("TextArea"));
    m_text->setTextFormat(Qt::PlainText); // "&" is shown as itself
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setAutoFillBackground(false);
    trackPointer(m_text, this);

    for (int k = 0; k < kButtonSlots; ++k) {
        auto* button = new QPushButton(this);
        button->setObjectName(indexedName("Button", k));
        if (m_buttonStyle)
            button->setStyle(m_buttonStyle);
        button->setAutoDefault(false);
        trackPointer(button, this);
        connect(button, &QPushButton::clicked, this, [this, k] { clickButton(k); });
        m_buttons[static_cast<std::size_t>(k)] = button;
    }

    m_control = new ControlFace(this);
    m_control->setObjectName(QStringLiteral("Control"));
    trackPointer(m_control, this);

    // The shortcut belongs to the window, so Escape works whichever child has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { apply(m_model.escape()); });

    // The model sizes the window by the picture this loads, so the window is
    // never larger than what it shows.
    m_model.setPictureLoader([this](const std::string& path) -> std::optional<PictureSize> {
        std::optional<QImage> picture = loadBackgroundBitmap(toQString(path));
        if (!picture) {
            // Dropping the previous picture makes `showScene` fall back to the placeholder instead
            // of showing an earlier menu's background.
            m_picture = QPixmap();
            return std::nullopt;
        }
        // The size is read first because the image is moved from below.
        const PictureSize size{picture->width(), picture->height()};
        // Handed over, not copied: a large background is held once.
        m_picture = QPixmap::fromImage(std::move(*picture));
        return size;
    });
}

// The loader captures this window, while the model is only referenced and may live on; an empty
// loader keeps it from calling into a destroyed window.
TryoutWindow::~TryoutWindow() {
    m_model.setPictureLoader({});
}

QWidget* TryoutWindow::control() const {
    return m_control;
}

void TryoutWindow::showScene() {
    const MenuScene& scene = m_model.scene();
    setWindowTitle(windowTitleText(testRunTitle(scene.caption)));

    // Both tests count: `m_picture` can still hold an earlier menu's background when this scene
    // names none.
    if (scene.backgroundPath.empty() || m_picture.isNull())
        m_image->setPixmap(QPixmap::fromImage(placeholderPicture()));
    else
        m_image->setPixmap(m_picture);
    m_image->setGeometry(0, 0, scene.window.width, scene.window.height);
    setGeometry(rectOf(scene.window));

    // The menu's one font, the text area's, is the buttons' too, as the
    // player draws them.
    const QFont menuFont = namedFont(QStringLiteral("Arial"), scene.font.size, scene.font.bold,
                                     scene.font.italic, scene.font.underline);
    for (int k = 0; k < kButtonSlots; ++k) {
        QPushButton* button = m_buttons[static_cast<std::size_t>(k)];
        button->setFont(menuFont);
        button->setGeometry(rectOf(scene.buttons[static_cast<std::size_t>(k)]));
        button->setText(toQString(scene.captions[static_cast<std::size_t>(k)]));
        button->setVisible(k < scene.buttonCount);
    }

    m_text->setGeometry(rectOf(scene.textArea));
    m_text->setFont(menuFont);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, QColor(scene.textRed, scene.textGreen, scene.textBlue));
    m_text->setPalette(palette);
    // Comes after the label's geometry is set, since the text is cut to the label's current size.
    showText();

    m_control->setGeometry(rectOf(scene.control));
    m_control->setLines(controlLines(1), 1);
    show();
    raise();
    activateWindow();
    playArrival();
}

void TryoutWindow::playArrival() {
    // Each arrival remembers its own number. If a click during scene 1 opens a menu, the nested
    // `showScene` raises the member to 2 and plays to its end; back in the outer arrival 1 no
    // longer equals 2, so it stops before moving buttons that now belong to the new scene.
    const int sceneNumber = ++m_sceneNumber;
    const MenuScene& scene = m_model.scene();
    const std::optional<AnimationInput> input = sceneAnimation(scene);
    if (!input)
        return;

    // Positions are kept as fractions here because a widget's own position is whole pixels, and
    // reading it back would lose the part below a pixel. A step that sets one coordinate also
    // finds the other here.
    std::vector<QPointF> places(input->buttons.size());
    const auto stillPlaying = [this, sceneNumber] {
        return sceneNumber == m_sceneNumber && !m_model.ended() && !quitRequested();
    };
    const auto apply = [&](const AnimationStep& step) {
        QPointF& place = places[static_cast<std::size_t>(step.slot)];
        if (step.left)
            place.setX(*step.left);
        if (step.top)
            place.setY(*step.top);
        QPushButton* button = m_buttons[static_cast<std::size_t>(step.slot)];
        button->move(pixelPosition(place.x(), 1), pixelPosition(place.y(), 1));
        if (step.show)
            button->show();
        // Steps that do not yield are applied at once, so several buttons can move within the same
        // frame.
        if (!step.yieldAfter)
            return true;
        ++m_framesShown;
        m_pacer.waitForNextFrame();
        // Checked only after the wait, the one place in a step where a click, the end of the run
        // or a quit request can come in between.
        return stillPlaying();
    };
    // `showScene` has just put the buttons at home, so these are the places used for a coordinate
    // that no step has set yet.
    for (int k = 0; k < scene.buttonCount; ++k)
        places[static_cast<std::size_t>(k)] = m_buttons[static_cast<std::size_t>(k)]->pos();
    playAnimation(*input, apply);
}

void TryoutWindow::showText() {
    m_text->setText(shownPart(displayText(m_model.shownText()), m_text->size()));
}

void TryoutWindow::clickButton(int k) {
    apply(m_model.clickButton(k));
}

void TryoutWindow::apply(TryoutModel::Outcome outcome) {
    switch (outcome) {
    case TryoutModel::Outcome::stays:
        showText();
        return;
    case TryoutModel::Outcome::menuOpened:
        showScene();
        return;
    case TryoutModel::Outcome::minimise:
        showMinimized();
        return;
    case TryoutModel::Outcome::runEnded:
        hide();
        // The editor goes on after F6: a large background is not held for
        // the next run, which loads its own.
        m_picture = QPixmap();
        // The label shares the pixmap's data, so the memory is freed only when both the member and
        // the label let go of it.
        m_image->clear();
        Q_EMIT ended();
        return;
    }
}

// Moves are reported to the model and then passed on, so the buttons still react as usual. Only a
// left release inside the control is consumed.
bool TryoutWindow::eventFilter(QObject* watched, QEvent* event) {
    using Kind = TryoutModel::Target::Kind;
    if (event->type() == QEvent::MouseMove) {
        // Stays as it is for the background label, which none of the tests below match.
        TryoutModel::Target target{Kind::background, -1};
        if (watched == m_text)
            target = {Kind::textArea, -1};
        else if (watched == m_control)
            target = {Kind::control, -1};
        for (int k = 0; k < kButtonSlots; ++k)
            if (watched == m_buttons[static_cast<std::size_t>(k)])
                target = {Kind::button, k};
        m_model.pointerOver(target);
        showText();
    } else if (watched == m_control && event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Qt sends the release to the widget that was pressed, even when the pointer has left it.
        // Dragging off the control before letting go therefore does nothing.
        if (m_control->rect().contains(at)) {
            apply(m_model.clickControl(at.x()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orv
