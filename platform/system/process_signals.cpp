/*
 * Changes the signal's handling for the whole process, not one thread.
 */
#include "platform/system/process_signals.h"

#include <csignal>

namespace orv {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace orv
