#include "wizard/files/file_location.h"

namespace orv {
namespace {

double rightEdge(const TwipRect& place) {
    return place.left + place.width;
}

// Moves the left edge of `place` to `left`, keeping its right edge.
void stretchLeftTo(TwipRect& place, double left) {
    place.width = rightEdge(place) - left;
    place.left = left;
}

} // namespace

FileLocationLayout fileLocationLayout(FileLocationMode mode) {
    FileLocationLayout layout;
    layout.filePattern = "*";
    layout.label1 = {{120, 120, 5535, 615}};
    layout.text1 = {{120, 960, 2775, 315}};
    layout.drive1 = {{3000, 960, 2775, 315}};
    layout.file1 = {{120, 1320, 2775, 3570}};
    layout.dir1 = {{3000, 1320, 2775, 3630}};
    layout.command1 = {{2760, 5040, 1455, 375}};
    layout.command2 = {{4320, 5040, 1455, 375}};

    // On creation the file list moves down to end where the directory list ends.
    TwipRect& file = layout.file1.place;
    file.top = layout.dir1.place.top + layout.dir1.place.height - file.height;

    // What the dialog says, by mode.
    const struct {
        const char* caption;
        const char* instruction;
    } texts[] = {
        {"Open Document or Program...",
         "Locate below the program or file you wish to open. Once you have located the file, then "
         "click \"OK\"."},
        {"Open Directory...", "Locate below the directory you wish to open. Once you have located "
                              "the directory, then click \"OK\"."},
        {"Open New Orvanta Menu...", "Choose below the Orvanta menu file (orva*.ini) you wish to "
                                     "open, or type its name. Then click \"OK\"."},
    };
    layout.caption = texts[static_cast<int>(mode)].caption;
    layout.instruction = texts[static_cast<int>(mode)].instruction;

    switch (mode) {
    case FileLocationMode::file:
        break;
    case FileLocationMode::directory:
        // The drive and directory lists take the file list's side too.
        layout.text1.visible = layout.file1.visible = false;
        stretchLeftTo(layout.drive1.place, file.left);
        stretchLeftTo(layout.dir1.place, file.left);
        break;
    case FileLocationMode::subMenu:
        // The name box and the file list take the lists' side too.
        layout.drive1.visible = layout.dir1.visible = false;
        file.width = rightEdge(layout.drive1.place) - file.left;
        layout.text1.place.width = rightEdge(layout.dir1.place) - layout.text1.place.left;
        layout.filePattern = kSubMenuPattern;
        break;
    }
    return layout;
}

} // namespace orv
