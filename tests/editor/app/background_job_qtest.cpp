// The job beside the window thread that F5 and F7 run: its end comes back
// once, on the window thread; the progress window shows after its delay on
// the program's clock and offers Cancel; a job waited for, chained or
// destroyed while it runs ends as its owner expects.

#include "editor/app/background_job.h"
#include "platform/system/clock.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <future>

using namespace orv;

namespace {

// Work that waits until the test lets it go.
struct Gate {
    std::promise<void> opening;
    // A shared_future can be copied, as std::function demands of what it holds. It is taken from
    // opening, so it must be declared after it.
    std::shared_future<void> opened = opening.get_future().share();
    std::function<void()> work() {
        return [opened = opened] { opened.wait(); };
    }
    // May be called once for each gate, as a second set_value throws. Work still behind a closed
    // gate would keep a waiting job waiting for ever.
    void open() { opening.set_value(); }
};

} // namespace

// Qt Test runs each private slot as a test of its own.
class BackgroundJobTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void theEndComesBackOnceOnTheWindowThread() {
        BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), false);
        QSignalSpy ended(&job, &BackgroundJob::finished);
        // Atomic because the work writes it on the job's thread while the test reads it on the
        // window thread.
        std::atomic<bool> ran{false};
        bool endedOnWindowThread = false;
        connect(&job, &BackgroundJob::finished, this,
                [&] { endedOnWindowThread = QThread::currentThread() == thread(); });
        QVERIFY(job.start([&ran] { ran = true; }));
        QVERIFY(job.running());
        // The end arrives through the event loop, which this macro keeps turning until the count
        // is 1 or its time runs out. A plain comparison here could come too early.
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(ran);
        QVERIFY(endedOnWindowThread);
        QVERIFY(!job.running());
        QVERIFY(!job.cancelled());
        QVERIFY(job.progress().window()->isHidden());
        QVERIFY(!job.progress().timer()->isActive());
    }

    void aSecondStartWhileOneRunsIsRefused() {
        BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), false);
        QSignalSpy ended(&job, &BackgroundJob::finished);
        // The gate holds the first job open, so the second start is sure to fall while it runs and
        // does not depend on timing.
        Gate gate;
        bool secondRan = false;
        QVERIFY(job.start(gate.work()));
        QVERIFY(!job.start([&secondRan] { secondRan = true; }));
        gate.open();
        job.wait();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!secondRan);
    }

    void waitTakesTheEndAtOnceAndTheEventLoopAddsNothing() {
        BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), false);
        QSignalSpy ended(&job, &BackgroundJob::finished);
        Gate gate;
        job.start(gate.work());
        gate.open();
        job.wait();
        QCOMPARE(ended.count(), 1);
        QVERIFY(!job.running());
        // A queued end left over from the job would be delivered here and raise the count to 2. It
        // must not be, because wait has already reported that end.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ended.count(), 1);
        job.wait(); // nothing runs: nothing to take
        QCOMPARE(ended.count(), 1);
    }

    void theProgressShowsAfterItsDelayAndStepsOnTheClock() {
        // Time moves only when the test advances this clock, so the limits can be checked to the
        // millisecond: nothing at 499 and the first step at 500, then nothing 199 later and the
        // second step at 200.
        ManualClock clock;
        BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), true);
        int due = 0;
        connect(&job, &BackgroundJob::progressDue, this, [&] {
            ++due;
            job.showProgress(QStringLiteral("Step %1").arg(due), 10 * due);
        });
        Gate gate;
        job.start(gate.work());
        QCOMPARE(job.progress().timer()->interval(), 500);
        clock.advance(499);
        QCOMPARE(due, 0);
        QVERIFY(job.progress().window()->isHidden());
        clock.advance(1);
        QCOMPARE(due, 1);
        QWidget* window = job.progress().window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QString("JobProgress"));
        QCOMPARE(window->windowTitle(), QString("A Job"));
        QCOMPARE(job.progress().text()->text(), QString("Step 1"));
        QCOMPARE(job.progress().bar()->value(), 10);
        QCOMPARE(job.progress().timer()->interval(), 200);
        clock.advance(199);
        QCOMPARE(due, 1);
        clock.advance(1);
        QCOMPARE(due, 2);
        QCOMPARE(job.progress().text()->text(), QString("Step 2"));
        QCOMPARE(job.progress().bar()->value(), 20);

        gate.open();
        job.wait();
        QVERIFY(window->isHidden());
        // A timer still running would fire five times in 1000 ms at its interval of 200. The count
        // stays at 2 because the end of the job stops it.
        clock.advance(1000);
        QCOMPARE(due, 2);
    }

    void aJobThatEndsWithinTheDelayShowsNoProgress() {
        ManualClock clock;
        BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), false);
        QSignalSpy due(&job, &BackgroundJob::progressDue);
        job.start([] {});
        job.wait();
        clock.advance(500);
        QCOMPARE(due.count(), 0);
        QVERIFY(job.progress().window()->isHidden());
    }

    void cancelStopsTheWorkAndHidesTheProgress() {
        ManualClock clock;
        BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), false);
        connect(&job, &BackgroundJob::progressDue, this,
                [&job] { job.showProgress(QStringLiteral("Working")); });
        QSignalSpy ended(&job, &BackgroundJob::finished);
        // The work takes the flag's address, not the job's, and polls it. Cancelling interrupts
        // nothing by force: work that never looked at the flag would run on.
        std::atomic<bool>* stop = job.stopFlag();
        // Work that ends only when asked to.
        job.start([stop] {
            while (!*stop)
                std::this_thread::yield();
        });
        // The progress window must be on show before its Cancel button can be clicked.
        clock.advance(500);
        QVERIFY(job.progress().window()->isVisible());
        QTest::mouseClick(job.progress().cancelButton(), Qt::LeftButton);
        // The window, the timer and the cancelled state change at the click itself. The job's end
        // comes later, through the event loop, and a cancelled job still reports it once.
        QVERIFY(job.cancelled());
        QVERIFY(job.progress().window()->isHidden());
        QVERIFY(!job.progress().timer()->isActive());
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(job.cancelled());
        clock.advance(1000);
        QVERIFY(job.progress().window()->isHidden());

        // The next job starts uncancelled.
        job.start([] {});
        QVERIFY(!job.cancelled());
        job.wait();
        // The spy counts both jobs: one end for the cancelled one and one for the job after it.
        QCOMPARE(ended.count(), 2);
    }

    void aJobStartedFromTheEndOfTheLastRunsToItsOwnEnd() {
        BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), false);
        std::vector<int> steps;
        std::atomic<int> done{0};
        // The handler starts the next job from within the end of the last, so the job must already
        // count as not running when it signals. The size check stops the chain after one restart;
        // the steps record 1, then 2.
        connect(&job, &BackgroundJob::finished, this, [&] {
            steps.push_back(done);
            if (steps.size() == 1)
                job.start([&done] { done = 2; });
        });
        job.start([&done] { done = 1; });
        job.wait();
        // wait was called for the first job, so the second may still be under way; the event loop
        // is given time to bring its end.
        QTRY_COMPARE(steps.size(), std::size_t{2});
        QCOMPARE(steps, (std::vector<int>{1, 2}));
        QVERIFY(!job.running());
    }

    void aJobDestroyedWhileItRunsIsStoppedAndSaysNothing() {
        // Both variables stand outside the block because the work and the handler refer to them,
        // and they are read after the job is gone.
        std::atomic<bool> sawStop{false};
        int ended = 0;
        {
            BackgroundJob job(QStringLiteral("JobProgress"), QStringLiteral("A Job"), false);
            connect(&job, &BackgroundJob::finished, this, [&ended] { ++ended; });
            std::atomic<bool>* stop = job.stopFlag();
            job.start([stop, &sawStop] {
                while (!*stop)
                    std::this_thread::yield();
                sawStop = true;
            });
        }
        // Checked directly after the block, with no waiting. It holds only if the destructor both
        // raised the flag and waited for the work to return.
        QVERIFY(sawStop);
        QCoreApplication::processEvents();
        QCOMPARE(ended, 0);
    }
};

ORV_WINDOW_TEST(BackgroundJobTest)
#include "background_job_qtest.moc"
