#include "disc/interrupt_cleanup.h"
#include "disc/run_disc.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    // A file-size limit then makes the write fail with its message, and the
    // older image stays, instead of the signal ending the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    orv::disc::installInterruptCleanup();
    return orv::disc::runDisc(argc, argv, stdout, stderr);
}
