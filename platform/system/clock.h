#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace orv {

class ClockTimer;

// Where every timed behaviour of the programs reads its time: the frame
// pace of previews and of the test run's arrival, the wizard's sweep and
// flash, the nudge pad's repeat, the check's progress delay. The programs
// run on the real one; a test or a soak installs a ManualClock, on which
// waiting takes no real time and timers fire as the clock is moved on.
class Clock {
  public:
    virtual ~Clock() = default;

    // Milliseconds since some fixed moment; never goes backwards.
    virtual qint64 now() const = 0;

    // Returns once now() has reached `due`, having run the event loop at
    // least once (so that a wait is never a busy spin, nor a frozen window).
    virtual void waitUntil(qint64 due) = 0;

  protected:
    friend class ClockTimer;
    // A clock that fires timers itself takes `timer`, due at timer.due(),
    // and returns true; the real clock returns false and the timer runs on
    // the event loop's own timers.
    virtual bool hold(ClockTimer& timer) = 0;
    virtual void release(ClockTimer& timer) = 0;
};

// The clock in use: the real one unless a ManualClock is alive.
Clock& programClock();

// The steady clock of the machine, with the event loop's precise timers.
class RealClock final : public Clock {
  public:
    qint64 now() const override;
    void waitUntil(qint64 due) override;

  protected:
    bool hold(ClockTimer&) override { return false; }
    void release(ClockTimer&) override {}
};

// A clock that only moves when told to. While one is alive it is the
// program's clock (the previous one returns when it ends), so each test
// owns its own. A wait moves it on to the wait's end at once, firing the
// timers due on the way, in the order they fall due.
class ManualClock final : public Clock {
  public:
    ManualClock();
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    qint64 now() const override { return m_now; }
    void waitUntil(qint64 due) override;

    // Moves the clock on by `milliseconds`, firing every timer that falls
    // due up to then (a repeating one as often as its interval fits).
    void advance(qint64 milliseconds);

    // Called at the start of every wait with the moment it ends; a test uses
    // it to see each frame's time.
    std::function<void(qint64 due)> onWait;

  protected:
    bool hold(ClockTimer& timer) override;
    void release(ClockTimer& timer) override;

  private:
    void advanceTo(qint64 target);

    qint64 m_now = 0;
    std::vector<ClockTimer*> m_timers;
    Clock* m_previous = nullptr;
};

// A timer that reads its time from the clock in use when it starts: on the
// real clock it is the event loop's timer, on a manual clock it fires when
// that clock is moved past its due time.
class ClockTimer : public QObject {
    Q_OBJECT
  public:
    explicit ClockTimer(QObject* parent = nullptr);
    ~ClockTimer() override;

    void setInterval(int milliseconds) { m_interval = milliseconds; }
    int interval() const { return m_interval; }
    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const { return m_active; }
    // The clock time it fires next, while active.
    qint64 due() const { return m_due; }

    void start(int milliseconds);
    void start() { start(m_interval); }
    void stop();

  Q_SIGNALS:
    void timeout();

  private:
    friend class ManualClock;
    void fire();

    QTimer m_real;
    Clock* m_clock = nullptr;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_due = 0;
};

} // namespace orv
