#include "wizard/files/file_location.h"

namespace orv {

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

    switch (mode) {
    case FileLocationMode::file:
        layout.caption = "Open Document or Program...";
        layout.instruction = "Locate below the program or file you wish to open. Once you have "
                             "located the file, then click \"OK\".";
        break;
    case FileLocationMode::directory:
        layout.caption = "Open Directory...";
        layout.instruction = "Locate below the directory you wish to open. Once you have "
                             "located the directory, then click \"OK\".";
        layout.text1.visible = false;
        layout.file1.visible = false;
        for (DialogControl* list : {&layout.drive1, &layout.dir1}) {
            TwipRect& place = list->place;
            place.width = place.left + place.width - file.left;
            place.left = file.left;
        }
        break;
    case FileLocationMode::subMenu:
        layout.caption = "Open New Orvanta Menu...";
        layout.instruction = "Choose below the Orvanta menu file (orva*.ini) you wish to open, "
                             "or type its name. Then click \"OK\".";
        layout.drive1.visible = false;
        layout.dir1.visible = false;
        file.width = layout.drive1.place.left + layout.drive1.place.width - file.left;
        layout.text1.place.width =
            layout.dir1.place.left + layout.dir1.place.width - layout.text1.place.left;
        layout.filePattern = kSubMenuPattern;
        break;
    }
    return layout;
}

} // namespace orv
