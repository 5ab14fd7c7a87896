#include "disc/fit_report.h"

namespace orv::disc {
namespace {

struct Disc {
    const char* name;
    std::uint64_t bytes;
};

constexpr Disc kDiscs[] = {
    {"650 MB CD", 333000ull * 2048},
    {"700 MB CD", 360000ull * 2048},
    {"4.7 GB DVD", 2295104ull * 2048},
};

// "12,345,678"
std::string groupedDigits(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

enum class Rounding { down, nearest, up };

std::string tenthsOfMegabyte(std::uint64_t bytes, Rounding rounding) {
    const std::uint64_t add = rounding == Rounding::down ? 0
                              : rounding == Rounding::up ? 1048575
                                                         : 524288;
    const std::uint64_t tenths = (bytes * 10 + add) / 1048576;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MiB";
}

} // namespace

std::string megabytes(std::uint64_t bytes) {
    return tenthsOfMegabyte(bytes, Rounding::nearest);
}

std::string fitReport(std::uint64_t bytes) {
    // Appended piece by piece: GCC 12 warns, wrongly, about "literal" + string here.
    std::string out = "The image is ";
    out += megabytes(bytes);
    out += " (";
    out += groupedDigits(bytes);
    out += " bytes; a MiB is 1,048,576 bytes).\n";
    for (const Disc& disc : kDiscs) {
        // The discs keep the names they are sold by; what they hold is told
        // in the unit of every other figure here.
        out += disc.name;
        out += " (" + tenthsOfMegabyte(disc.bytes, Rounding::down) + ")";
        // The room is rounded down and the excess up, so that a line never
        // shows more room than there is, nor "too large by 0.0 MiB".
        if (bytes <= disc.bytes)
            out +=
                ": fits, " + tenthsOfMegabyte(disc.bytes - bytes, Rounding::down) + " to spare\n";
        else
            out += ": too large by " + tenthsOfMegabyte(bytes - disc.bytes, Rounding::up) + "\n";
    }
    return out;
}

} // namespace orv::disc
