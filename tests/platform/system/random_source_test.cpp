/*
 * Checks that a random source seeded from a clock draws numbers from 0 up to but not including 1,
 * and that it is seeded just once. The clock is passed in as a function, so the tests can fix its
 * value to repeat a sequence and count its calls to see when it is read. A sequence begins with
 * seed() or, failing that, with the first draw(); a later seed() leaves it running.
 */
#include "platform/system/random_source.h"
#include "tests/support/window_test_main.h"

#include <QTest>
#include <vector>

namespace orv {

class RandomSourceTest : public QObject {
    Q_OBJECT

  private slots:
    void drawsStayInTheUnitInterval();
    void theSameClockGivesTheSameSequence();
    void onlyTheFirstSeedCounts();
    void aDrawBeforeAnySeedSeedsFromTheClock();
};

namespace {

// Moves the source on by count draws, so a second call continues the sequence and does not repeat
// it.
std::vector<double> draws(RandomSource& source, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(source.draw());
    return values;
}

} // namespace

void RandomSourceTest::drawsStayInTheUnitInterval() {
    ClockSeededRandomSource source([] { return std::uint64_t{7}; });
    source.seed();
    bool low = false;
    bool high = false;
    for (double r : draws(source, 2000)) {
        QVERIFY(r >= 0.0);
        QVERIFY(r < 1.0);
        // One draw sets only one of the flags: 0.5 sets low, and 0.66 itself sets high.
        low = low || r < 0.66;
        high = high || r >= 0.66;
    }
    // Both messages of the later clicks come up.
    QVERIFY(low && high);
}

void RandomSourceTest::theSameClockGivesTheSameSequence() {
    ClockSeededRandomSource a([] { return std::uint64_t{42}; });
    ClockSeededRandomSource b([] { return std::uint64_t{42}; });
    ClockSeededRandomSource c([] { return std::uint64_t{43}; });
    a.seed();
    b.seed();
    c.seed();
    const std::vector<double> first = draws(a, 5);
    QCOMPARE(draws(b, 5), first);
    QVERIFY(draws(c, 5) != first);
}

void RandomSourceTest::onlyTheFirstSeedCounts() {
    int clockReads = 0;
    ClockSeededRandomSource source([&clockReads] {
        ++clockReads;
        return std::uint64_t{42};
    });
    ClockSeededRandomSource fresh([] { return std::uint64_t{42}; });
    source.seed();
    const double first = source.draw();
    source.seed(); // must not restart the sequence
    const double second = source.draw();
    QCOMPARE(clockReads, 1);
    fresh.seed();
    QCOMPARE(fresh.draw(), first);
    // The fresh source, seeded once, shows how the sequence runs on undisturbed. A restart from
    // the same clock value, 42, would have made the second draw equal the first.
    QCOMPARE(fresh.draw(), second);
    QVERIFY(first != second);
}

void RandomSourceTest::aDrawBeforeAnySeedSeedsFromTheClock() {
    int clockReads = 0;
    ClockSeededRandomSource source([&clockReads] {
        ++clockReads;
        return std::uint64_t{9};
    });
    QVERIFY(!source.seeded());
    ClockSeededRandomSource seeded([] { return std::uint64_t{9}; });
    seeded.seed();
    QCOMPARE(source.draw(), seeded.draw());
    QVERIFY(source.seeded());
    QCOMPARE(clockReads, 1);
}

} // namespace orv

ORV_WINDOW_TEST(orv::RandomSourceTest)
#include "random_source_test.moc"
