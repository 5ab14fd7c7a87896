// Writes each bitmap kind the tests build into the folder given, one file a
// kind, as the seed corpus of the bitmap rule's fuzz target: the fuzzer then
// starts from every header, compression and damage the rule knows.
#include "tests/support/bitmap_kinds.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_bitmap_kinds FOLDER\n");
        return 2;
    }
    int index = 0;
    for (const orv::testing::BitmapKind& kind : orv::testing::bitmapKinds()) {
        const std::string path = std::string(argv[1]) + "/kind_" + std::to_string(index++) + ".bmp";
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << kind.bytes;
        if (!file.flush()) {
            std::fprintf(stderr, "write_bitmap_kinds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
