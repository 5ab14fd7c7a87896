#include "editor/interaction/canvas_gestures.h"

#include "editor/canvas/canvas_window.h"
#include "editor/interaction/canvas_interaction.h"
#include "editor/interaction/nudge_cell.h"
#include "editor/panel/panel_window.h"
#include "platform/system/clock.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <utility>

namespace orv {
namespace {

// The model's mouse button; none for one it does not know.
MouseButton modelButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::left;
    case Qt::RightButton:
        return MouseButton::right;
    case Qt::MiddleButton:
        return MouseButton::middle;
    default:
        return MouseButton::none;
    }
}

bool isMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
           type == QEvent::MouseButtonRelease;
}

} // namespace

CanvasGestures::CanvasGestures(CanvasInteraction& interaction, CanvasWindow& canvas,
                               PanelWindow& panel, int panelTwipsPerPixel)
    : m_interaction(interaction), m_canvas(canvas) {
    for (int k = 0; k < kCanvasSlots; ++k) {
        canvas.button(k)->installEventFilter(this);
        connect(canvas.button(k), &QPushButton::clicked, this,
                [this, k] { m_interaction.onButtonClick(k); });
    }
    canvas.textArea()->installEventFilter(this);
    canvas.background()->installEventFilter(this);
    for (int i = 0; i < kCanvasHandles; ++i)
        canvas.handle(sizingHandle(i))->installEventFilter(this);
    canvas.exitControl()->installEventFilter(this);

    QWidget* frame = panel.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    for (int i = 0; i < kNudgeCells; ++i) {
        m_cells[i] = new NudgeCell(i, panelTwipsPerPixel, frame ? frame : &panel);
        m_cells[i]->installEventFilter(this);
    }

    m_timer = panel.findChild<ClockTimer*>(QStringLiteral("Timer1"));
    if (m_timer == nullptr) {
        m_timer = new ClockTimer(&panel);
        m_timer->setObjectName(QStringLiteral("Timer1"));
    }
    m_timer->stop();
    connect(m_timer, &ClockTimer::timeout, this, [this] { m_interaction.onNudgeTick(); });
    m_interaction.setRepeatTimer = [this](int interval) {
        if (interval > 0)
            m_timer->start(interval);
        else
            m_timer->stop();
    };
    m_interaction.nudgePadChanged = [this] { showBorder(); };
    m_interaction.repaintCanvas = [this] { m_canvas.repaint(); };
}

CanvasGestures::~CanvasGestures() {
    m_interaction.setRepeatTimer = nullptr;
    m_interaction.nudgePadChanged = nullptr;
    m_interaction.repaintCanvas = nullptr;
    m_timer->stop();
}

std::pair<double, double> CanvasGestures::twips(QEvent* event) const {
    const QPointF at = static_cast<QMouseEvent*>(event)->position();
    const double tpp = m_interaction.twipsPerPixel();
    return {at.x() * tpp, at.y() * tpp};
}

bool CanvasGestures::eventFilter(QObject* watched, QEvent* event) {
    // A double click stands for its second press; Label1's opens Format Text
    // Area elsewhere, and the release after it belongs to no press.
    if (event->type() == QEvent::Hide && m_pressedCell >= 0 && watched == m_cells[m_pressedCell]) {
        // A hidden cell gets no release; its hold ends here so that the
        // repeat timer cannot run on.
        const int pressed = std::exchange(m_pressedCell, -1);
        m_interaction.onNudgeRelease(pressed);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        // The push button takes the second press of a double click as a
        // press of its own, and its release as a second click: Button
        // Properties would open again as soon as the author closed it. One
        // double click is one click, so the second press is let go unclicked.
        for (int k = 0; k < kCanvasSlots; ++k) {
            if (watched == m_canvas.button(k)) {
                m_doubleClickedSlot = k;
                m_canvas.button(k)->setDown(false);
                return true;
            }
        }
    }
    if (!isMouseEvent(event->type()))
        return QObject::eventFilter(watched, event);
    for (int k = 0; k < kCanvasSlots; ++k) {
        if (watched == m_canvas.button(k)) {
            buttonEvent(k, event);
            return false; // the push button still shows its press and clicks
        }
    }
    for (int i = 0; i < kCanvasHandles; ++i) {
        if (watched == m_canvas.handle(sizingHandle(i))) {
            handleEvent(i, event);
            return false;
        }
    }
    for (int i = 0; i < kNudgeCells; ++i) {
        if (watched == m_cells[i]) {
            nudgeEvent(i, event);
            return true;
        }
    }
    if (watched == m_canvas.textArea())
        textAreaEvent(event);
    else if (watched == m_canvas.background())
        backgroundEvent(event);
    else if (watched == m_canvas.exitControl())
        controlEvent(event);
    return QObject::eventFilter(watched, event);
}

void CanvasGestures::buttonEvent(int slot, QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const auto [x, y] = twips(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (const MouseButton button = modelButton(mouse->button()); button != MouseButton::none)
            m_interaction.onButtonPress(slot, button, x, y);
        break;
    case QEvent::MouseMove:
        m_interaction.onButtonMove(slot, x, y);
        break;
    default:
        if (mouse->button() == Qt::LeftButton) {
            // The push button judged the last move against its place before
            // the strip caught up with the pointer, and may think the pointer
            // left it. A release over the button is a click all the same,
            // except the release that ends a double click.
            QPushButton* pushButton = m_canvas.button(slot);
            const bool doubleClick = std::exchange(m_doubleClickedSlot, -1) == slot;
            pushButton->setDown(!doubleClick &&
                                pushButton->rect().contains(mouse->position().toPoint()));
        }
        if (const MouseButton button = modelButton(mouse->button()); button != MouseButton::none)
            m_interaction.onButtonRelease(slot, button);
        break;
    }
}

void CanvasGestures::textAreaEvent(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const auto [x, y] = twips(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (const MouseButton button = modelButton(mouse->button()); button != MouseButton::none) {
            m_labelPressed = button == MouseButton::left;
            m_interaction.onTextAreaPress(button, x, y);
        }
        break;
    case QEvent::MouseMove:
        m_interaction.onTextAreaMove(x, y);
        break;
    default: {
        // The label has moved under the pointer during a move, so the
        // release is over it and counts as a click, as it would on a button.
        const bool click = m_labelPressed && mouse->button() == Qt::LeftButton &&
                           m_canvas.textArea()->rect().contains(mouse->position().toPoint());
        m_labelPressed = false;
        m_interaction.onTextAreaRelease();
        if (click)
            m_interaction.selectTextArea();
        break;
    }
    }
}

void CanvasGestures::backgroundEvent(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress) {
        m_imagePressed = mouse->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const bool click = m_imagePressed && mouse->button() == Qt::LeftButton &&
                           m_canvas.background()->rect().contains(mouse->position().toPoint());
        m_imagePressed = false;
        if (click)
            m_interaction.onBackgroundClick();
    }
}

void CanvasGestures::handleEvent(int handle, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_interaction.onHandlePress(sizingHandle(handle));
        break;
    case QEvent::MouseMove: {
        const auto [x, y] = twips(event);
        m_interaction.onHandleMove(x, y);
        break;
    }
    default:
        m_interaction.onHandleRelease();
        break;
    }
}

void CanvasGestures::controlEvent(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const auto [x, y] = twips(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (const MouseButton button = modelButton(mouse->button()); button != MouseButton::none)
            m_interaction.onControlPress(button, x, y);
        break;
    case QEvent::MouseMove:
        m_interaction.onControlMove(x, y);
        break;
    default:
        m_interaction.onControlRelease();
        break;
    }
}

void CanvasGestures::nudgeEvent(int cell, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressedCell = cell;
        m_interaction.onNudgePress(cell);
    } else if (event->type() == QEvent::MouseButtonRelease && m_pressedCell >= 0) {
        // The cell that was pressed gets the release, wherever the pointer is.
        const int pressed = std::exchange(m_pressedCell, -1);
        m_interaction.onNudgeRelease(pressed);
    }
}

void CanvasGestures::showBorder() {
    const int bordered = m_interaction.state().borderedCell;
    for (NudgeCell* cell : m_cells)
        cell->setBordered(cell->cell() == bordered);
}

} // namespace orv
