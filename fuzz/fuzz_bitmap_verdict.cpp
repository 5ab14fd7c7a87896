// Feeds arbitrary bytes to the bitmap rule as a whole file. A verdict either
// refuses with a problem or loads with a picture of at least one pixel; and
// for uncompressed pixels the verdict on the file's head alone, which the
// checker gives a file it does not read whole, must load or refuse just as
// the verdict on the whole file does.
#include "core/bitmap_verdict.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool compressed(std::string_view bytes) {
    if (bytes.size() < 34 || bytes[14] == 12)
        return false;
    return (bytes[30] == 1 || bytes[30] == 2) && bytes[31] == 0 && bytes[32] == 0 && bytes[33] == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const orv::BitmapVerdict whole = orv::judgeBitmap(bytes, size);
    if (whole.loadable != whole.problem.empty())
        std::abort();
    if (whole.loadable && (whole.width <= 0 || whole.height <= 0))
        std::abort();
    if (!whole.loadable && !whole.damage.empty())
        std::abort();
    if (size > orv::kBitmapHeadBytes && !compressed(bytes)) {
        const orv::BitmapVerdict head =
            orv::judgeBitmap(bytes.substr(0, orv::kBitmapHeadBytes), size);
        if (head.loadable != whole.loadable || head.problem != whole.problem)
            std::abort();
    }
    return 0;
}
