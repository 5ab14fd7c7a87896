#include "disc/interrupt_cleanup.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace orv::disc {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler may only use what is safe in a signal: a fixed buffer and a
// flag, changed while the signals are held back.
char g_temporary[PATH_MAX + 1];
volatile std::sig_atomic_t g_haveTemporary = 0;

void removeAndEnd(int signal) {
    if (g_haveTemporary != 0)
        ::unlink(g_temporary);
    // Ends the program by the same signal, so that its parent sees why.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

InterruptsHeld::InterruptsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int s : kSignals)
        sigaddset(&held, s);
    pthread_sigmask(SIG_BLOCK, &held, &m_before);
}

InterruptsHeld::~InterruptsHeld() {
    pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
}

void installInterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int s : kSignals)
        sigaddset(&action.sa_mask, s);
    for (const int s : kSignals) {
        // A signal the caller chose to ignore (nohup) stays ignored.
        struct sigaction before {};
        if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(s, &action, nullptr);
    }
}

int makeTemporaryFile(std::string& pattern) {
    const InterruptsHeld held;
    const int fd = ::mkstemp(pattern.data());
    if (fd >= 0)
        noteTemporaryFile(pattern);
    return fd;
}

void noteTemporaryFile(const std::string& path) {
    const InterruptsHeld held;
    if (path.size() > PATH_MAX) {
        g_haveTemporary = 0;
        return;
    }
    std::memcpy(g_temporary, path.c_str(), path.size() + 1);
    g_haveTemporary = 1;
}

void forgetTemporaryFile() {
    const InterruptsHeld held;
    g_haveTemporary = 0;
}

} // namespace orv::disc
