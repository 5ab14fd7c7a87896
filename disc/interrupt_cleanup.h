#pragma once

#include <csignal>
#include <string>

namespace orv::disc {

// Makes SIGINT, SIGTERM and SIGHUP remove the temporary file of an image
// being written before the signal ends the program as it would have, so
// that an interrupted write leaves no hidden file of gigabytes behind.
// SIGKILL cannot be caught: its temporary file stays. Only a program that
// owns its signals (Orvdisc) installs this; noting a file without it does
// nothing more than remember the name.
void installInterruptCleanup();

// Makes the temporary file of `pattern` (mkstemp's six X's replaced in
// it) and notes it, with the signals held back between the two, so that no
// signal finds the file made but not yet noted. Gives mkstemp's answer.
int makeTemporaryFile(std::string& pattern);

// Holds those signals back on the calling thread while it lives. A thread
// started meanwhile (the image library's writer) keeps them held for good,
// so that they always reach a thread that sees the noted file.
class InterruptsHeld {
  public:
    InterruptsHeld();
    ~InterruptsHeld();
    InterruptsHeld(const InterruptsHeld&) = delete;
    InterruptsHeld& operator=(const InterruptsHeld&) = delete;

  private:
    sigset_t m_before;
};

// The temporary file being written now, removed on one of those signals.
void noteTemporaryFile(const std::string& path);

// The temporary file is gone or has become the image: nothing to remove.
void forgetTemporaryFile();

} // namespace orv::disc
