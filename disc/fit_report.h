#pragma once

#include <cstdint>
#include <string>

namespace orv::disc {

// What an image of `bytes` fits on: its size, then a line each for a 650 MB
// and a 700 MB CD and a 4.7 GB DVD (the names they are sold by) with what
// each holds, and the room left (rounded down) or the excess (rounded up).
// Every figure is in MiB, as the report says.
// The discs hold 333,000, 360,000 and 2,295,104 sectors of 2,048 bytes.
std::string fitReport(std::uint64_t bytes);

// "12.3 MiB": MiB of 1,048,576 bytes with one decimal, rounded to the nearest.
std::string megabytes(std::uint64_t bytes);

} // namespace orv::disc
