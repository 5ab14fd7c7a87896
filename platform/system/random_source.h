#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace orv {

// Draws numbers in [0, 1) for the models that need chance. The wizard seeds
// its source when the first sample button is clicked and draws from the
// thirteenth click on; tests give a source that answers from a list.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Seeds the source. Only the first call counts: a later one leaves the
    // sequence running, so the draws stay independent of each other.
    virtual void seed() = 0;
    // The next number in [0, 1). A source that was never seeded seeds itself
    // first.
    virtual double draw() = 0;
};

// The programs' source: a Mersenne Twister seeded from a clock.
class ClockSeededRandomSource : public RandomSource {
  public:
    // `clock` gives the seed; by default the system clock's ticks.
    explicit ClockSeededRandomSource(std::function<std::uint64_t()> clock = {});

    void seed() override;
    double draw() override;
    bool seeded() const { return m_seeded; }

  private:
    std::function<std::uint64_t()> m_clock;
    std::mt19937_64 m_engine;
    bool m_seeded = false;
};

} // namespace orv
