// Saves one new file with the core's atomic save and exits 0 when it was
// written. The file mode tests start it under a mask of their choosing, so
// that the mask is the one this process starts with.
#include "core/atomic_file.h"

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    return orv::replaceFileAtomically(argv[1], "menu") ? 0 : 1;
}
