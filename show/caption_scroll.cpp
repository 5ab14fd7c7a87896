#include "show/caption_scroll.h"

#include "core/utf8_text.h"

#include <vector>

namespace orv {

std::string scrolledCaption(const std::string& caption, int step) {
    if (caption.empty() || step <= 0)
        return caption;
    const std::string loop = caption + "   ";
    // Where each character begins, so that a step never splits one.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < loop.size(); ++i)
        if (!isUtf8Continuation(loop[i]))
            starts.push_back(i);
    const std::size_t at = starts[static_cast<std::size_t>(step) % starts.size()];
    return loop.substr(at) + loop.substr(0, at);
}

} // namespace orv
