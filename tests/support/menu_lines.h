#pragma once

#include <string>
#include <vector>

namespace orv::testing {

// The 29 fixed lines of a small menu, the header first, as a menu file holds
// them: caption "Test Menu" over "back.bmp", buttons of 100 x 25 pixels with a
// gap of 5 from left 40, top 30, the control at (10, 20), the default text
// "Welcome" and the text area at 16, 16, 200, 120 pixels.
inline std::vector<std::string> fixedMenuLines() {
    return {
        "Orvanta Menu Editor Menu Definition File. Version: 4.2.0",
        "comment",
        "Test Menu",
        "back.bmp",
        "0",
        "5",
        "100",
        "25",
        "30",
        "40",
        "0",
        "-",
        "-",
        "10",
        "20",
        "Welcome",
        "9",
        "False",
        "False",
        "False",
        "0",
        "0",
        "0",
        "16",
        "16",
        "200",
        "120",
        "-1",
        "0",
    };
}

} // namespace orv::testing
