/*
 * Supplies time and timers from one replaceable clock: the installed ManualClock, or else the
 * machine's steady one. A ClockTimer binds to the clock in use at start() and offers itself
 * through hold(); when refused it runs on its own QTimer, while a manual clock keeps a pointer to
 * it and fires it from advanceTo(). Each manual clock remembers the one before it, so their
 * lifetimes must nest.
 */
#include "platform/system/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>

namespace orv {

namespace {

RealClock& realClock() {
    static RealClock real;
    return real;
}

Clock*& installed() {
    static Clock* current = nullptr;
    return current;
}

} // namespace

Clock& programClock() {
    Clock* current = installed();
    return current != nullptr ? *current : realClock();
}

namespace {

qint64 realNanoseconds() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.nsecsElapsed();
}

// Whole milliseconds, rounded up, so that a wait that ends at a time read
// from the clock never ends before that moment has really come: a beat
// anchored at a rounded-down reading would make its first frame short.
qint64 upToMilliseconds(qint64 nanoseconds) {
    // 1'000'000 ns gives 1 ms, 1'000'001 ns gives 2 ms.
    return (nanoseconds + 999'999) / 1'000'000;
}

} // namespace

qint64 RealClock::now() const {
    return upToMilliseconds(realNanoseconds());
}

void RealClock::waitUntil(qint64 due) {
    // Subtracted in nanoseconds and rounded once: at 10.2 ms with `due` 12, the wait is 2 ms.
    const qint64 wait = upToMilliseconds(due * 1'000'000 - realNanoseconds());
    if (wait <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(wait));
    loop.exec();
}

ManualClock::ManualClock() : m_previous(installed()) {
    installed() = this;
}

ManualClock::~ManualClock() {
    // Timers that outlive the clock stop; they would otherwise never fire.
    for (ClockTimer* timer : m_timers) {
        timer->m_active = false;
        // Keeps the timer's later stop() from calling release() on a destroyed clock.
        timer->m_clock = nullptr;
    }
    installed() = m_previous;
}

void ManualClock::waitUntil(qint64 due) {
    if (onWait)
        onWait(due);
    QCoreApplication::processEvents();
    advanceTo(due);
}

void ManualClock::advance(qint64 milliseconds) {
    advanceTo(m_now + std::max<qint64>(0, milliseconds));
}

void ManualClock::advanceTo(qint64 target) {
    for (;;) {
        // Timeouts may start, stop or delete timers, so each round looks
        // again for the earliest one due.
        const auto next = std::min_element(
            m_timers.begin(), m_timers.end(),
            [](const ClockTimer* a, const ClockTimer* b) { return a->m_due < b->m_due; });
        if (next == m_timers.end() || (*next)->m_due > target)
            break;
        // A timer of interval 10 started at 0 fires at 10 and 20 during advance(25), which leaves
        // it due at 30 and the clock at 25. The timer's state is settled before fire(), because a
        // timeout may delete it; nothing touches it afterwards. An interval of 0 steps by 1, so
        // the loop ends.
        ClockTimer* timer = *next;
        m_now = std::max(m_now, timer->m_due);
        if (timer->m_singleShot)
            timer->stop();
        else
            timer->m_due += std::max(1, timer->m_interval);
        timer->fire();
    }
    m_now = std::max(m_now, target);
}

bool ManualClock::hold(ClockTimer& timer) {
    if (std::find(m_timers.begin(), m_timers.end(), &timer) == m_timers.end())
        m_timers.push_back(&timer);
    return true;
}

void ManualClock::release(ClockTimer& timer) {
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), &timer), m_timers.end());
}

ClockTimer::ClockTimer(QObject* parent) : QObject(parent) {
    m_real.setTimerType(Qt::PreciseTimer);
    connect(&m_real, &QTimer::timeout, this, [this] {
        // m_real repeats by itself, so a single shot is ended here, before the timeout, whose
        // handler may start it again.
        if (m_singleShot)
            stop();
        else
            m_due = programClock().now() + m_interval;
        fire();
    });
}

ClockTimer::~ClockTimer() {
    stop();
}

void ClockTimer::start(int milliseconds) {
    // Leaves the former clock first, since the clock in use may have changed since the last start.
    stop();
    m_interval = milliseconds;
    m_active = true;
    m_clock = &programClock();
    m_due = m_clock->now() + std::max(0, milliseconds);
    if (!m_clock->hold(*this))
        m_real.start(std::max(0, milliseconds));
}

void ClockTimer::stop() {
    m_active = false;
    m_real.stop();
    if (m_clock != nullptr)
        m_clock->release(*this);
    m_clock = nullptr;
}

void ClockTimer::fire() {
    Q_EMIT timeout();
}

} // namespace orv
