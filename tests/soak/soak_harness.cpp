/*
 * Drives a program's real windows with random input, seed by seed, and stops at the first failure.
 * For each seed the run prepares a fresh directory, starts the program, and then alternates one
 * gesture with one round of checks; a timer started beside them plays with whatever modal box or
 * popup is open, since the gesture that opened it has not returned yet. The seed's one random
 * generator feeds gestures, typed text and answers, so a seed can be replayed. The programs'
 * timers follow a manual clock that waiting moves on, while the watchdog and the time bound
 * measure real time.
 */
#include "tests/soak/soak_harness.h"

#include "core/menu_definition.h"
#include "platform/system/clock.h"
#include "platform/widgets/qt_window_layer.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace orv::soak {
namespace {

// Real time from a clock that never steps back, so that setting the system's time cannot make a
// gesture look hung.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The real file system for the programs' file questions.
QtWindowLayer& realFiles() {
    static QtWindowLayer layer;
    return layer;
}

// Searches all descendants of `top` but not `top` itself. A widget counts as visible only when its
// ancestors are shown too, so the controls on a hidden page are left out.
template <typename T> std::vector<QWidget*> shownOf(QWidget* top) {
    std::vector<QWidget*> found;
    for (T* widget : top->findChildren<T*>()) {
        if (widget->isVisible() && widget->isEnabled())
            found.push_back(widget);
    }
    return found;
}

// Stays within 0 to width - 1 and 0 to height - 1; a widget without size gives (0, 0).
QPoint pointIn(SoakRandom& random, QWidget* widget) {
    return {random.below(std::max(1, widget->width())),
            random.below(std::max(1, widget->height()))};
}

// Reads single seeds and inclusive ranges: "1,2,5-7" gives 1, 2, 5, 6, 7. Returns false when a
// number cannot be read or the list yields no seed; a range whose end lies below its start adds
// nothing.
bool parseSeeds(const std::string& list, std::vector<std::uint32_t>& seeds) {
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        const auto dash = item.find('-');
        try {
            if (dash == std::string::npos) {
                seeds.push_back(static_cast<std::uint32_t>(std::stoul(item)));
                continue;
            }
            const auto first = std::stoul(item.substr(0, dash));
            const auto last = std::stoul(item.substr(dash + 1));
            for (auto seed = first; seed <= last; ++seed)
                seeds.push_back(static_cast<std::uint32_t>(seed));
        } catch (const std::exception&) {
            return false;
        }
    }
    return !seeds.empty();
}

} // namespace

// Gives nothing for an unknown option, a value that cannot be read, or an option that needs a
// value but stands last: without `hasValue` it falls through to the final branch.
std::optional<SoakOptions> parseSoakOptions(int argc, char** argv,
                                            std::vector<std::uint32_t> defaultSeeds) {
    SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        try {
            if (arg == "--seeds" && hasValue) {
                if (!parseSeeds(argv[++i], options.seeds))
                    return std::nullopt;
            } else if (arg == "--events" && hasValue) {
                options.events = std::stoi(argv[++i]);
            } else if (arg == "--seconds" && hasValue) {
                options.seconds = std::stod(argv[++i]);
            } else if (arg == "--bound-ms" && hasValue) {
                options.boundMs = std::stoi(argv[++i]);
            } else if (arg == "--verbose") {
                options.verbose = true;
            } else {
                return std::nullopt;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    // The defaults stand in only when no --seeds was given, as a list that yields none has already
    // been refused.
    if (options.seeds.empty())
        options.seeds = std::move(defaultSeeds);
    return options;
}

// A bound below 1 gives 0 without drawing, since the distribution needs a range that is not empty.
int SoakRandom::below(int bound) {
    if (bound < 1)
        return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(m_engine);
}

// The number drawn lies from 0 up to but not including 1, so a `p` of 0 never holds.
bool SoakRandom::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(m_engine) < p;
}

QString SoakRandom::text() {
    // Path characters, the marker the file uses for line breaks, and
    // characters outside Windows-1252 (Polish, Greek, CJK, an emoji).
    static const QString pool = QStringLiteral(
        "abcdefgXYZ019 &&._-\\/:*?\"<>|\u00b6\u00e9\u20ac\u015b\u03a9\u65e5\U0001F600\t");
    QString typed;
    // One text in four may be long, up to 39 draws; the others have at most 7 and may be empty.
    const int length = below(4) == 0 ? below(40) : below(8);
    for (int i = 0; i < length; ++i) {
        // The pool is indexed by UTF-16 unit, and the emoji takes two of them. Drawing either half
        // appends the whole pair, so the text never holds half a character, though it can be
        // longer than `length`.
        QChar c = pool.at(below(static_cast<int>(pool.size())));
        if (c.isHighSurrogate() || c.isLowSurrogate()) {
            typed += QStringLiteral("\U0001F600");
            continue;
        }
        typed += c;
    }
    return typed;
}

// Gives what a multi-line text becomes after being written with encoded line breaks and read
// again, for comparing with a box whose text the encoding does not keep exactly.
std::string multiLineReadBack(const std::string& shown) {
    return decodeLineBreaks(encodeLineBreaks(shown));
}

void RandomAnswerLayer::message(const std::string& text, const std::string& title,
                                MessageIcon icon) {
    ScriptedWindowLayer::message(text, title, icon);
    // The hook runs before the program gets control back from its message, so a check made here
    // sees the files as they are at that moment.
    if (onMessage)
        onMessage(text, title);
}

bool RandomAnswerLayer::ask(const std::string& text, const std::string& title, MessageIcon icon) {
    // The answer must be in the script before the scripted layer is asked, so it is drawn and
    // queued first.
    answers.push_back(m_random.chance(0.5));
    return ScriptedWindowLayer::ask(text, title, icon);
}

bool RandomAnswerLayer::askNoByDefault(const std::string& text, const std::string& title,
                                       MessageIcon icon) {
    answers.push_back(m_random.chance(0.5));
    return ScriptedWindowLayer::askNoByDefault(text, title, icon);
}

std::string RandomAnswerLayer::input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) {
    // Equally often the default is kept, the box is cancelled, or random text is entered; the
    // entry is queued before the scripted layer is called.
    switch (m_random.below(3)) {
    case 0:
        inputs.push_back(defaultText);
        break;
    case 1:
        inputs.emplace_back(); // cancelled
        break;
    default:
        inputs.push_back(m_random.text().toStdString());
        break;
    }
    return ScriptedWindowLayer::input(prompt, title, defaultText);
}

void RandomAnswerLayer::yieldOnce() {
    ++yields;
    // Handling events here lets queued input and the modal driver's ticks reach the program while
    // it waits.
    QCoreApplication::processEvents();
}

// Uses the soak's own generator, so that the program's random choices repeat when the seed is
// replayed.
int RandomAnswerLayer::randomNumber(int bound) {
    return m_random.below(bound);
}

bool RandomAnswerLayer::fileExists(const std::string& path) {
    return realFiles().fileExists(path);
}

std::vector<std::string> RandomAnswerLayer::listFiles(const std::string& directory,
                                                      const std::string& pattern) {
    return realFiles().listFiles(directory, pattern);
}

bool RandomAnswerLayer::copyFile(const std::string& from, const std::string& to) {
    // Noted before the attempt, so `copies` lists failed copies as well.
    copies.emplace_back(from, to);
    return realFiles().copyFile(from, to);
}

std::optional<PictureSize> RandomAnswerLayer::pictureSize(const std::string& path) {
    return realFiles().pictureSize(path);
}

// Watches from a thread of its own, because the thread that runs the gestures is the one that may
// hang. It looks every 100 ms, and a negative start time means that nothing is being timed.
Watchdog::Watchdog(int boundMs) : m_boundMs(boundMs) {
    m_thread = std::thread([this] {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::int64_t start = m_startMs;
            // Twice the bound: a gesture slower than the bound is reported by
            // the run itself once it returns; this is for one that never does.
            if (start >= 0 && nowMs() - start > 2 * static_cast<std::int64_t>(m_boundMs)) {
                std::fprintf(stderr, "hung: seed %u event %d (%s) did not return within %d ms\n",
                             m_seed.load(), m_event.load(), m_what.load(), 2 * m_boundMs);
                std::fflush(stderr);
                // Ends the process at once, without destructors or exit handlers, which could wait
                // on the hung thread. Status 3 tells a hang from a failed run (1) and wrong usage
                // (2).
                std::_Exit(3);
            }
        }
    });
}

Watchdog::~Watchdog() {
    m_stop = true;
    // The thread sees the flag after its current sleep, so this may wait about 100 ms.
    m_thread.join();
}

void Watchdog::begin(std::uint32_t seed, int event, const char* what) {
    m_seed = seed;
    m_event = event;
    m_what = what;
    // Set last, because this is what starts the timing: by then the seed, event and name belong to
    // the new gesture. Only the pointer `what` is kept, so its text must outlive the gesture, as a
    // literal does.
    m_startMs = nowMs();
}

void Watchdog::end() {
    m_startMs = -1;
}

// Six times in ten it looks only among buttons, sliders, line edits and combo boxes, which plain
// surfaces would otherwise crowd out. The rest of the time, or when there are no such controls,
// any shown and enabled descendant may be picked.
QWidget* GestureMaker::pickWidget(QWidget* top) {
    std::vector<QWidget*> widgets;
    if (m_random.chance(0.6)) {
        for (auto* w : shownOf<QAbstractButton>(top))
            widgets.push_back(w);
        for (auto* w : shownOf<QAbstractSlider>(top))
            widgets.push_back(w);
        for (auto* w : shownOf<QLineEdit>(top))
            widgets.push_back(w);
        for (auto* w : shownOf<QComboBox>(top))
            widgets.push_back(w);
    }
    if (widgets.empty())
        widgets = shownOf<QWidget>(top);
    // `top` is added in every case, so there is always something to pick.
    widgets.push_back(top);
    return m_random.pick(widgets);
}

const char* GestureMaker::click(QWidget* widget, Qt::MouseButton button, bool twice) {
    const QPoint at = pointIn(m_random, widget);
    // The press may close the window and destroy the widget; the guarded pointer turns null then,
    // and the release is not sent.
    const QPointer<QWidget> alive(widget);
    if (twice) {
        QTest::mouseDClick(widget, button, {}, at);
        // The test double click ends on its second press; a mouse lets go
        // after it, and a scroll bar pressed twice would otherwise go on
        // stepping as if its arrow were held.
        if (alive)
            QTest::mouseRelease(widget, button, {}, at);
        return "double click";
    }
    QTest::mousePress(widget, button, {}, at);
    if (alive)
        QTest::mouseRelease(widget, button, {}, at);
    switch (button) {
    case Qt::RightButton:
        return "right click";
    case Qt::MiddleButton:
        return "middle click";
    default:
        return "click";
    }
}

const char* GestureMaker::drag(QWidget* widget) {
    const QPointer<QWidget> alive(widget);
    QPoint at = pointIn(m_random, widget);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    // From 0 to 5 moves; 0 makes the gesture a hold.
    const int steps = m_random.below(6);
    if (steps == 0) {
        // A hold in place, as on a nudge cell, for a random number of ticks.
        passTime(m_random.below(300));
    }
    for (int i = 0; i < steps && alive; ++i) {
        // Each move shifts the point by -40 to 40 pixels both ways, and nothing keeps it inside
        // the widget, so drags also end outside.
        at += QPoint(m_random.below(81) - 40, m_random.below(81) - 40);
        QTest::mouseMove(widget, at, m_random.below(20));
    }
    if (alive)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    return steps == 0 ? "hold" : "drag";
}

const char* GestureMaker::type(QWidget* top) {
    std::vector<QWidget*> boxes = shownOf<QLineEdit>(top);
    for (auto* w : shownOf<QPlainTextEdit>(top))
        boxes.push_back(w);
    // Without a text box to type in, the gesture becomes a single key press.
    if (boxes.empty())
        return key(top);
    QWidget* box = m_random.pick(boxes);
    const QPointer<QWidget> alive(box);
    box->setFocus(Qt::MouseFocusReason);
    // Three times in ten the old text is selected and deleted first; otherwise the typing goes in
    // at the cursor.
    if (m_random.chance(0.3)) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (alive)
            QTest::keyClick(box, Qt::Key_Backspace);
    }
    const QString text = m_random.text();
    for (const QChar c : text) {
        if (!alive)
            break;
        // The emoji is sent whole when its first half comes up, so its second half is passed over.
        if (c.isLowSurrogate())
            continue;
        if (c.unicode() < 128) {
            QTest::keyClick(box, static_cast<char>(c.unicode()));
            continue;
        }
        // Characters no key of the test keyboard makes arrive as key events
        // that carry only their text, as an input method sends them.
        const QString typedChar = c.isHighSurrogate() ? QStringLiteral("\U0001F600") : QString(c);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typedChar);
        QApplication::sendEvent(box, &press);
    }
    return "type";
}

const char* GestureMaker::key(QWidget* widget) {
    static const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_PageUp, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_F1, {}},
        {Qt::Key_F5, {}},
        {Qt::Key_F6, {}},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_S, Qt::AltModifier},
        {Qt::Key_O, Qt::AltModifier},
        {Qt::Key_X, Qt::AltModifier},
        {Qt::Key_N, Qt::AltModifier},
        {Qt::Key_B, Qt::AltModifier},
        {Qt::Key_C, Qt::AltModifier},
    };
    // Keys go to the widget with the focus, as on a desktop, but only if it belongs to the same
    // window; otherwise the picked widget takes them.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != widget->window())
        target = widget;
    const auto& [code, modifiers] =
        keys.at(static_cast<std::size_t>(m_random.below(int(keys.size()))));
    QTest::keyClick(target, static_cast<Qt::Key>(code), modifiers);
    // A key can press a button whose click comes only after a short delay. Landing it now makes
    // its effect part of this gesture and not of a later one.
    landDelayedClicks();
    return "key";
}

const char* GestureMaker::scroll(QWidget* top) {
    std::vector<QWidget*> bars = shownOf<QAbstractSlider>(top);
    if (bars.empty())
        return click(top, Qt::LeftButton, false);
    auto* bar = static_cast<QAbstractSlider*>(m_random.pick(bars));
    if (m_random.chance(0.5)) {
        // Counting starts at 1 because action 0 means no action.
        bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(1 + m_random.below(8)));
    } else {
        const int span = bar->maximum() - bar->minimum();
        // With span + 1 choices both ends can be reached: a bar from 5 to 8 has span 3 and gets 5,
        // 6, 7 or 8.
        bar->setSliderPosition(bar->minimum() + m_random.below(span + 1));
        // The move action makes the value follow the position, which setting the position alone
        // does not do on a bar without tracking.
        bar->triggerAction(QAbstractSlider::SliderMove);
    }
    return "scroll";
}

const char* GestureMaker::choose(QWidget* top) {
    std::vector<QWidget*> combos = shownOf<QComboBox>(top);
    if (combos.empty())
        return key(top);
    QWidget* combo = m_random.pick(combos);
    combo->setFocus(Qt::TabFocusReason);
    static const Qt::Key moves[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    QTest::keyClick(combo, moves[m_random.below(4)]);
    return "choose";
}

SliderPeek::SliderAction SliderPeek::repeating(const QAbstractSlider& bar) {
    // `repeatAction` is protected in the slider class. Named through this subclass it still has
    // the type of a pointer to a member of QAbstractSlider, so it can be called on any slider
    // without a cast.
    return (bar.*(&SliderPeek::repeatAction))();
}

void activateWindow(QWidget* window) {
    // A popup already takes the input while it is open, so there is nothing to activate.
    if (window->windowType() == Qt::Popup)
        return;
    window->activateWindow();
    // An activation still queued for another window would otherwise arrive
    // after this one and take the keys there.
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window);
    // A window the platform does not activate (one still hidden) is left
    // as it is; the gesture shows what then happens.
    static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
}

const char* GestureMaker::gestureOn(QWidget* target) {
    // A click or key reaches only the active window, as on a desktop; sent
    // to another, its keys would run the active window's shortcuts.
    activateWindow(target->window());
    // Out of 100: 24 left, 6 right and 4 middle clicks, 6 double clicks, 14 drags, 14 typings, 12
    // keys, 10 scrolls, 5 choices and 5 bare moves. Changing a share changes what every seed
    // plays.
    const int kind = m_random.below(100);
    if (kind < 24)
        return click(pickWidget(target), Qt::LeftButton, false);
    if (kind < 30)
        return click(pickWidget(target), Qt::RightButton, false);
    if (kind < 34)
        return click(pickWidget(target), Qt::MiddleButton, false);
    if (kind < 40)
        return click(pickWidget(target), Qt::LeftButton, true);
    if (kind < 54)
        return drag(pickWidget(target));
    if (kind < 68)
        return type(target);
    if (kind < 80)
        return key(pickWidget(target));
    if (kind < 90)
        return scroll(target);
    if (kind < 95)
        return choose(target);
    // An empty point means the middle of the widget.
    QTest::mouseMove(pickWidget(target), {}, 0);
    return "move";
}

void GestureMaker::startModalDriver() {
    m_driving = true;
    // The tick is a toolkit timer, which also fires inside a modal box's own event loop, where no
    // gesture would move the manual clock on. The context object drops a waiting tick when it is
    // destroyed.
    QTimer::singleShot(5, &m_tickContext, [this] { driveModal(); });
}

void GestureMaker::stopModalDriver() {
    // A tick already waiting is not cancelled; it finds the flag down and neither acts nor sets
    // another.
    m_driving = false;
}

void GestureMaker::driveModal() {
    if (!m_driving)
        return;
    // The next tick first: the gesture below may open a box whose own loop
    // must be driven too.
    QTimer::singleShot(5, &m_tickContext, [this] { driveModal(); });
    // A popup comes first because it takes the input even when a modal box lies beneath it.
    QWidget* box = QApplication::activePopupWidget();
    if (box == nullptr)
        box = QApplication::activeModalWidget();
    if (box == nullptr)
        return;
    // The count belongs to the box seen on the last tick. When an inner box closes and the outer
    // one is in front again, the outer one's count starts anew.
    if (box != m_lastModal) {
        m_lastModal = box;
        m_gesturesInModal = 0;
    }
    ++m_modalGestures;
    ++m_gesturesInModal;
    // Twelve ticks may play with a box; the thirteenth closes it, so no box can hold up a gesture
    // for good.
    if (m_gesturesInModal > 12) {
        // However the gestures went, the box closes now.
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
        else
            box->close();
        return;
    }
    if (m_random.chance(0.25)) {
        std::vector<QWidget*> buttons = shownOf<QPushButton>(box);
        // A quarter of the ticks try to leave the box by a button, Escape or closing it. Without
        // buttons the draw is only between 1 and 2, as case 0 would pick from an empty list.
        switch (buttons.empty() ? 1 + m_random.below(2) : m_random.below(3)) {
        case 0:
            QTest::mouseClick(m_random.pick(buttons), Qt::LeftButton);
            return;
        case 1:
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        default:
            box->close();
            return;
        }
    }
    gestureOn(box);
}

// Finds the buttons whose click is still waiting on a timer and sends each its timer event now,
// because that timer runs in real time and not on the soak's clock. The list is complete before
// the first event goes out, since a click may change the windows being walked.
void landDelayedClicks() {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr)
        return;
    // The delayed click is the only timer a button without auto-repeat
    // keeps; its event is what the toolkit would send when it ran out.
    std::vector<std::pair<QPointer<QAbstractButton>, int>> owed;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
            // An auto-repeating button's timer may be its repeat, which is not a click owed.
            if (button->autoRepeat())
                continue;
            for (const auto& timer : dispatcher->registeredTimers(button))
                owed.emplace_back(button, timer.timerId);
        }
    }
    // Each click may open, close or destroy windows; a button gone meanwhile
    // owes nothing any more.
    for (const auto& [button, timerId] : owed) {
        if (!button)
            continue;
        QTimerEvent due(timerId);
        QApplication::sendEvent(button, &due);
    }
}

namespace {

// Returns the pointer by reference so that the run can set and clear it. It is null outside a run,
// and waiting then takes real time.
ManualClock*& soakClock() {
    static ManualClock* clock = nullptr;
    return clock;
}

} // namespace

void passTime(int milliseconds) {
    if (soakClock() != nullptr) {
        soakClock()->advance(milliseconds);
        // Handles what the timers that just ran out have queued, such as repaints.
        QCoreApplication::processEvents();
    } else {
        QTest::qWait(milliseconds);
    }
}

// Gives the timers under the windows time to stop, and names those that do not. They are gathered
// once, so a timer created during the wait is not watched; guarded pointers let any of them be
// destroyed meanwhile.
Failure runawayTimers(const std::vector<QWidget*>& windows, int graceMs) {
    std::vector<QPointer<QTimer>> timers;
    std::vector<QPointer<ClockTimer>> clockTimers;
    std::vector<QPointer<QAbstractSlider>> bars;
    for (QWidget* window : windows) {
        for (QTimer* timer : window->findChildren<QTimer*>())
            timers.emplace_back(timer);
        for (ClockTimer* timer : window->findChildren<ClockTimer*>())
            clockTimers.emplace_back(timer);
        // A scroll bar steps by a timer of its own while an arrow is held.
        for (QAbstractSlider* bar : window->findChildren<QAbstractSlider*>())
            bars.emplace_back(bar);
    }
    // Each round lets 10 ms pass on the programs' clock, and really waits
    // them only while a timer of the toolkit still runs.
    for (int waited = 0;; waited += 10) {
        std::string running;
        bool realOnes = false;
        for (const auto& timer : timers) {
            if (timer && timer->isActive()) {
                realOnes = true;
                running += " " + timer->objectName().toStdString() + "(" +
                           timer->parent()->objectName().toStdString() + ")";
            }
        }
        for (const auto& timer : clockTimers) {
            if (timer && timer->isActive())
                running += " " + timer->objectName().toStdString() + "(" +
                           timer->parent()->objectName().toStdString() + ")";
        }
        for (const auto& bar : bars) {
            // The bar's repeat timer is not a QTimer child, so it shows only through the action
            // being repeated.
            if (bar && SliderPeek::repeating(*bar) != QAbstractSlider::SliderNoAction) {
                realOnes = true;
                running += " the repeat of " + bar->objectName().toStdString();
            }
        }
        if (running.empty())
            return {};
        // With a grace of 1500 the rounds go 0, 10, up to 1500, and a timer still active at 1510
        // is a failure.
        if (waited > graceMs)
            return "timers still running " + std::to_string(graceMs) +
                   " ms after the gesture:" + running;
        if (soakClock() != nullptr)
            soakClock()->advance(10);
        // Moving the manual clock does nothing for toolkit timers, so real time must pass for
        // them.
        if (realOnes || soakClock() == nullptr)
            QTest::qWait(10);
        else
            QCoreApplication::processEvents();
    }
}

// The order matters: the generator comes first because the later steps draw from it, the directory
// is filled before the program starts in it, and the modal driver starts last.
void ProgramSoak::beginSeed(std::uint32_t seed) {
    m_random = std::make_unique<SoakRandom>(seed);
    m_gestures = std::make_unique<GestureMaker>(*m_random);
    m_directory = std::make_unique<QTemporaryDir>();
    m_failures.clear();
    prepareDirectory();
    startProgram();
    m_gestures->startModalDriver();
}

// Undoes the start in reverse: no tick may act on windows being destroyed, and the directory goes
// only after the program has stopped and pending events are handled.
void ProgramSoak::finishSeed() {
    m_gestures->stopModalDriver();
    stopProgram();
    QApplication::processEvents();
    m_directory.reset();
}

const char* ProgramSoak::step(int) {
    if (programEnded()) {
        // A gesture ended the program: start it again on the same directory.
        stopProgram();
        startProgram();
        ++m_restarts;
        return "start again";
    }
    const char* what = gesture();
    // Lands clicks that gestures other than keys left waiting, so that the check after this step
    // sees their effect.
    landDelayedClicks();
    return what;
}

Failure ProgramSoak::check() {
    // The first failure is the one reported, since later ones may only follow from it.
    if (!m_failures.empty())
        return m_failures.front();
    // After the program has ended its windows are not looked at; the next step starts it again.
    if (programEnded())
        return {};
    return runawayTimers(timedWindows(), 1500);
}

QString ProgramSoak::directory() const {
    return m_directory->path();
}

int runSoak(const char* program, const SoakOptions& options, ProgramSoak& soak) {
    // Every timed behaviour of the programs runs on this clock, moved on
    // whenever they wait, so previews and arrivals take no real time.
    ManualClock clock;
    soakClock() = &clock;
    // Clears the shared pointer on every return. Declared after the clock, it is destroyed before
    // it, so the pointer never outlives the clock.
    struct Forget {
        ~Forget() { soakClock() = nullptr; }
    } forget;
    Watchdog watchdog(options.boundMs);
    QElapsedTimer total;
    total.start();
    long long events = 0;
    std::size_t seedsRun = 0;
    qint64 slowest = 0;
    for (std::size_t i = 0; i < options.seeds.size(); ++i) {
        // The time limit is looked at only between seeds, so a seed once begun plays all its
        // events; 0 means no limit.
        if (options.seconds > 0 && total.elapsed() > options.seconds * 1000)
            break;
        const std::uint32_t seed = options.seeds[i];
        soak.beginSeed(seed);
        for (int event = 0; event < options.events; ++event) {
            watchdog.begin(seed, event, "gesture");
            // Measures real time; inside the loop it hides the manual clock of the same name.
            QElapsedTimer clock;
            clock.start();
            const char* what = soak.step(event);
            const qint64 took = clock.elapsed();
            watchdog.end();
            slowest = std::max(slowest, took);
            ++events;
            if (options.verbose)
                std::printf("seed %u event %d: %s (%lld ms)\n", seed, event, what,
                            static_cast<long long>(took));
            Failure failure;
            if (took > options.boundMs)
                failure = "took " + std::to_string(took) + " ms, beyond the bound of " +
                          std::to_string(options.boundMs) + " ms";
            if (failure.empty()) {
                // The checks are watched with an allowance of their own, and their time does not
                // count in `took`. They are skipped when the gesture was already too slow.
                watchdog.begin(seed, event, "checks");
                failure = soak.check();
                watchdog.end();
            }
            if (!failure.empty()) {
                // The replay line gives event + 1 because --events is a count: a failure at event
                // 7 needs 8 events.
                std::fprintf(stderr,
                             "%s: FAILED at seed %u, event %d (%s): %s\n"
                             "replay: %s --seeds %u --events %d --verbose\n",
                             program, seed, event, what, failure.c_str(), program, seed, event + 1);
                return 1;
            }
        }
        soak.finishSeed();
        ++seedsRun;
    }
    // Every save is read back while its message is up; a run in which none
    // wrote a file has checked nothing of what the saves must hold, however
    // long it ran.
    if (soak.savesChecked() == 0) {
        std::fprintf(stderr, "%s: FAILED: no save wrote a file in %zu seeds\n", program, seedsRun);
        return 1;
    }
    std::printf("%s: %zu seeds, %lld gestures, %.1f s, slowest gesture %lld ms, no failure\n",
                program, seedsRun, events, total.elapsed() / 1000.0,
                static_cast<long long>(slowest));
    return 0;
}

int soakMain(const char* program, int argc, char** argv, ProgramSoak& soak) {
    const auto options = parseSoakOptions(argc, argv, {1, 2, 3});
    if (!options) {
        std::fprintf(stderr,
                     "usage: %s [--seeds 1,2,5-9] [--events N] [--seconds S] [--bound-ms B] "
                     "[--verbose]\n",
                     program);
        return 2;
    }
    const int status = runSoak(program, *options, soak);
    // Printed after a failed run too, with the counts reached by then.
    std::printf("%s: %d saves read back and matched%s, %d restarts after Exit\n", program,
                soak.savesChecked(), soak.moreChecked().c_str(), soak.restarts());
    return status;
}

} // namespace orv::soak
