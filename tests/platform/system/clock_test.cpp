// The clock every timed behaviour reads: a clock moved by hand fires its
// timers in the order they fall due, at the times they fall due, and the
// real one still runs timers on the event loop.

#include "platform/system/clock.h"
#include "tests/support/window_test_main.h"

#include <QtTest>
#include <memory>

using namespace orv;

namespace {

// One timer of a data row. The name is a bare pointer, so it has to point at text that outlives
// the row, as the string literals in the table do.
struct TimerSetting {
    const char* name;
    int interval;
    bool singleShot;
};

} // namespace

// Declared before the data table uses the type: a later declaration is a
// specialisation after instantiation, which optimised builds refuse.
Q_DECLARE_METATYPE(TimerSetting)

class ClockTest : public QObject {
    Q_OBJECT

  private slots:
    void timersFireInTheOrderTheyFallDue_data() {
        QTest::addColumn<QList<TimerSetting>>("timers");
        QTest::addColumn<int>("advance");
        QTest::addColumn<QStringList>("fired");
        QTest::newRow("nothing before it is due")
            << QList<TimerSetting>{{"A", 100, true}} << 99 << QStringList{};
        QTest::newRow("a single shot fires once")
            << QList<TimerSetting>{{"A", 100, true}} << 1000 << QStringList{"A@100"};
        // 130 holds three whole intervals of 40, ending at 40, 80 and 120; the fourth firing would
        // fall due at 160, past the end of the advance.
        QTest::newRow("a repeating timer fires as often as its interval fits")
            << QList<TimerSetting>{{"B", 40, false}} << 130 << QStringList{"B@40", "B@80", "B@120"};
        QTest::newRow("two timers interleave")
            << QList<TimerSetting>{{"A", 100, true}, {"B", 40, false}} << 130
            << QStringList{"B@40", "B@80", "A@100", "B@120"};
        QTest::newRow("equal times keep the order of starting")
            << QList<TimerSetting>{{"A", 50, true}, {"B", 50, true}} << 50
            << QStringList{"A@50", "B@50"};
        // The first firing comes at the moment of starting, 0, and each later one a millisecond
        // on, so an advance of 2 gives three. With a step of zero the advance could not get past
        // the moment it is at.
        QTest::newRow("a repeating timer of no interval steps a millisecond at a time")
            << QList<TimerSetting>{{"C", 0, false}} << 2 << QStringList{"C@0", "C@1", "C@2"};
    }
    void timersFireInTheOrderTheyFallDue() {
        QFETCH(QList<TimerSetting>, timers);
        QFETCH(int, advance);
        QFETCH(QStringList, fired);
        ManualClock clock;
        QStringList seen;
        // Held by pointer because a QObject can be neither copied nor moved, which a growing
        // vector of values would need. Declared after the clock, the timers are destroyed before
        // it.
        std::vector<std::unique_ptr<ClockTimer>> running;
        for (const TimerSetting& setting : timers) {
            running.push_back(std::make_unique<ClockTimer>());
            ClockTimer& timer = *running.back();
            timer.setSingleShot(setting.singleShot);
            const QString name = QString::fromLatin1(setting.name);
            // The name is captured by value: the local ends with this pass of the loop, while the
            // handler runs later, inside the advance.
            connect(&timer, &ClockTimer::timeout, &timer,
                    [&seen, &clock, name] { seen << name + "@" + QString::number(clock.now()); });
            // The timers start at moment 0 in the order of the row, which is what settles a tie
            // such as A@50 before B@50.
            timer.start(setting.interval);
        }
        clock.advance(advance);
        QCOMPARE(seen, fired);
        // The clock ends at the full advance and not at the last firing: 130 after B@120, and 99
        // where nothing fired.
        QCOMPARE(clock.now(), qint64(advance));
    }

    void aTimeoutMayStopOrStartTimers() {
        ManualClock clock;
        ClockTimer first;
        ClockTimer second;
        ClockTimer third;
        first.setSingleShot(true);
        third.setSingleShot(true);
        QStringList seen;
        // Runs inside the advance, at 20. Stopping the second timer cancels its firing at 40, and
        // the third, started here for 30, falls due at 50, so one advance has to take in changes
        // its own handlers make.
        connect(&first, &ClockTimer::timeout, &first, [&] {
            seen << "first@" + QString::number(clock.now());
            second.stop();
            third.start(30); // from the moment it fires, not from the advance
        });
        connect(&second, &ClockTimer::timeout, &second, [&] { seen << "second"; });
        connect(&third, &ClockTimer::timeout, &third,
                [&] { seen << "third@" + QString::number(clock.now()); });
        first.start(20);
        second.start(40);
        clock.advance(100);
        QCOMPARE(seen, (QStringList{"first@20", "third@50"}));
        QVERIFY(!first.isActive());
        QVERIFY(!second.isActive());
        QVERIFY(!third.isActive());
    }

    void aWaitRunsTheEventLoopAndMovesTheClockToItsEnd() {
        ManualClock clock;
        // Starting from 5 and not 0 shows that the interval counts from the current moment: 5 + 7
        // gives 12.
        clock.advance(5);
        bool posted = false;
        // A Qt timer, not one of the manual clock's, so it runs only if the wait processes the
        // event loop.
        QTimer::singleShot(0, [&posted] { posted = true; });
        ClockTimer timer;
        timer.setSingleShot(true);
        qint64 firedAt = -1;
        connect(&timer, &ClockTimer::timeout, &timer, [&] { firedAt = clock.now(); });
        timer.start(7);
        qint64 waitedFor = -1;
        // The hook is told the moment waited for, 20, not the 15 milliseconds still to go.
        clock.onWait = [&waitedFor](qint64 due) { waitedFor = due; };
        clock.waitUntil(20);
        QVERIFY(posted);
        QCOMPARE(waitedFor, qint64(20));
        QCOMPARE(firedAt, qint64(12));
        QCOMPARE(clock.now(), qint64(20));
        // A wait for a moment already past leaves the clock where it is.
        clock.waitUntil(10);
        QCOMPARE(clock.now(), qint64(20));
    }

    void eachManualClockIsInPlaceForItsLifetime() {
        Clock& real = programClock();
        {
            ManualClock outer;
            QCOMPARE(&programClock(), static_cast<Clock*>(&outer));
            {
                // The newest manual clock is the one in place, and its end brings back the one
                // before it. The nested scopes make them end in the reverse order of their making.
                ManualClock inner;
                QCOMPARE(&programClock(), static_cast<Clock*>(&inner));
            }
            QCOMPARE(&programClock(), static_cast<Clock*>(&outer));
        }
        QCOMPARE(&programClock(), &real);
    }

    // The real clock cannot be moved by hand: this waits 20 real
    // milliseconds, and its wait must not end before them.
    void theRealClocksWaitEndsNoEarlierThanItsDueTime() {
        RealClock clock;
        const qint64 due = clock.now() + 20;
        clock.waitUntil(due);
        QVERIFY(clock.now() >= due);
    }

    void aTimerThatOutlivesItsClockStopsAndRunsAgainOnTheRealOne() {
        ClockTimer timer;
        timer.setSingleShot(true);
        int fired = 0;
        connect(&timer, &ClockTimer::timeout, &timer, [&fired] { ++fired; });
        {
            ManualClock clock;
            // Nobody moves this clock, so the timer cannot fire on it; the end of the scope
            // destroys the clock while the timer is still running.
            timer.start(50);
            QVERIFY(timer.isActive());
        }
        QVERIFY(!timer.isActive());
        QCOMPARE(fired, 0);
        // The same timer object starts again, with its single-shot setting and its connection
        // kept; QTRY_COMPARE then runs the event loop until it has fired.
        timer.start(1);
        QVERIFY(timer.isActive());
        QTRY_COMPARE(fired, 1);
        QVERIFY(!timer.isActive());
    }
};

ORV_WINDOW_TEST(ClockTest)
#include "clock_test.moc"
