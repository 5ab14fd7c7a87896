#include "platform/system/random_source.h"

#include <chrono>

namespace orv {

ClockSeededRandomSource::ClockSeededRandomSource(std::function<std::uint64_t()> clock)
    : m_clock(std::move(clock)) {
    if (!m_clock)
        m_clock = [] {
            return static_cast<std::uint64_t>(
                std::chrono::system_clock::now().time_since_epoch().count());
        };
}

void ClockSeededRandomSource::seed() {
    if (m_seeded)
        return;
    m_engine.seed(m_clock());
    m_seeded = true;
}

double ClockSeededRandomSource::draw() {
    seed();
    // generate_canonical may round up to exactly 1 with some libraries;
    // the draw must stay below 1.
    const double r = std::generate_canonical<double, 53>(m_engine);
    return r < 1.0 ? r : 0.0;
}

} // namespace orv
