#pragma once

#include <cstdio>

namespace orv::disc {

// The whole program without its process: parses
//   [--root CD_ROOT] [--set SET] [--label LABEL] [--autorun PLAYER] [--force] -o IMAGE.iso
// checks the set and the CD root, prints the findings as the set check does
// and writes the image. Progress goes to `out` only when it is a terminal.
// Gives the exit status: 0 written, 1 refused or failed, 2 bad arguments.
int runDisc(int argc, char** argv, std::FILE* out, std::FILE* err);

} // namespace orv::disc
