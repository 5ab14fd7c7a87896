/*
 * Checks the layout rules of the file location dialog as plain data, without creating a window.
 * Each mode's caption, instruction, file pattern and control places are compared with a table, and
 * the controls that do not depend on the mode with fixed values.
 */
#include "wizard/files/file_location.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct LayoutCase {
    FileLocationMode mode;
    const char* caption;
    const char* instruction;
    const char* pattern;
    // Each holds left, top, width and height in twips, followed by whether the control is shown.
    DialogControl text1, drive1, file1, dir1;
};

// At 15 twips per pixel {3000, 960, 2775, 315} is {200, 64, 185, 21} on screen. The file list
// starts at 1380 so that both lists end at 4950.
const LayoutCase kCases[] = {
    {FileLocationMode::file,
     "Open Document or Program...",
     "Locate below the program or file you wish to open. Once you have located the file, then "
     "click \"OK\".",
     "*",
     {{120, 960, 2775, 315}, true},
     {{3000, 960, 2775, 315}, true},
     // Moved down: 1320 + 3630 - 3570.
     {{120, 1380, 2775, 3570}, true},
     {{3000, 1320, 2775, 3630}, true}},
    {FileLocationMode::directory,
     "Open Directory...",
     "Locate below the directory you wish to open. Once you have located the directory, then "
     "click \"OK\".",
     "*",
     {{120, 960, 2775, 315}, false},
     {{120, 960, 5655, 315}, true},
     {{120, 1380, 2775, 3570}, false},
     {{120, 1320, 5655, 3630}, true}},
    {FileLocationMode::subMenu,
     "Open New Orvanta Menu...",
     "Choose below the Orvanta menu file (orva*.ini) you wish to open, or type its name. Then "
     "click \"OK\".",
     "ORVA*.INI",
     {{120, 960, 5655, 315}, true},
     {{3000, 960, 2775, 315}, false},
     {{120, 1380, 5655, 3570}, true},
     {{3000, 1320, 2775, 3630}, false}},
};

TEST(FileLocationLayout, EachModeShowsItsControls) {
    for (const LayoutCase& c : kCases) {
        const FileLocationLayout layout = fileLocationLayout(c.mode);
        EXPECT_EQ(layout.caption, c.caption);
        EXPECT_EQ(layout.instruction, c.instruction);
        EXPECT_EQ(layout.filePattern, c.pattern);
        // EXPECT does not stop the loop, so the caption is added to name the mode that failed.
        EXPECT_EQ(layout.text1, c.text1) << c.caption;
        EXPECT_EQ(layout.drive1, c.drive1) << c.caption;
        EXPECT_EQ(layout.file1, c.file1) << c.caption;
        EXPECT_EQ(layout.dir1, c.dir1) << c.caption;
        // The same in every mode.
        EXPECT_EQ(layout.label1, (DialogControl{{120, 120, 5535, 615}, true})) << c.caption;
        EXPECT_EQ(layout.command1, (DialogControl{{2760, 5040, 1455, 375}, true})) << c.caption;
        EXPECT_EQ(layout.command2, (DialogControl{{4320, 5040, 1455, 375}, true})) << c.caption;
    }
}

TEST(FileLocationLayout, NoMenuFilesMessageHasThreeLines) {
    // The lines are parted by a bare carriage return, which the comparison checks character by
    // character.
    EXPECT_STREQ(kNoMenuFilesMessage, "No INI Files found in Current Directory\r"
                                      "Please type the INI name and remember to\r"
                                      "Include it with the program.");
}

} // namespace
} // namespace orv
