#pragma once

#include "platform/system/process_signals.h"

#include <sys/resource.h>

namespace orv::testing {

// Lowers the soft limit on the size of written files for the life of the
// object, with SIGXFSZ ignored as both programs ignore it, so that a write
// that crosses the limit fails instead of ending the test.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        orv::ignoreFileSizeSignal();
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_saved{};
};

} // namespace orv::testing
