#pragma once

#include <string>

namespace orv::disc {

// The label a disc shows, in the two forms the image holds.
struct VolumeLabel {
    std::string full;    // as the author gave it; the image writer makes both forms from it
    std::string primary; // d-characters (A-Z, 0-9, "_"), at most 32: what every system reads
    std::string joliet;  // at most 16 characters: what Windows shows
    bool cut = false;    // a form lost characters
};

// Cuts a UTF-8 label to what each form allows. The primary form keeps the
// first 32 characters, letters in upper case and "_" for every other
// character it cannot hold (a blank too: the usual spelling of a label
// there, so no loss); the Joliet form keeps the first 16 characters it can
// hold as they are, "_" for one beyond 16 bits. `cut` tells that either
// form lost a character.
VolumeLabel cutVolumeLabel(const std::string& label);

} // namespace orv::disc
