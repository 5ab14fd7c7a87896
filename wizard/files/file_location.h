#pragma once

#include "wizard/rules/size_stage_rules.h"

#include <string>

namespace orv {

// What the File Location dialog is asked for: a file or program to open, a
// directory, or a menu file of the program directory.
enum class FileLocationMode { file, directory, subMenu };

// The dialog's answer.
struct FileLocationResult {
    bool cancelled = true;
    // The file list's directory in drive-letter form ("G:\setup"); it ends
    // with "\" only at a drive's root ("G:\").
    std::string directory;
    // The file-name box: the clicked file's name or what the author typed.
    std::string fileName;
    bool operator==(const FileLocationResult&) const = default;
};

// Shows the File Location dialog modally, built afresh for every use.
class FileLocationChooser {
  public:
    virtual ~FileLocationChooser() = default;
    virtual FileLocationResult chooseLocation(FileLocationMode mode) = 0;
};

// One control of the dialog after its creation steps and its mode.
struct DialogControl {
    TwipRect place;
    bool visible = true;
    bool operator==(const DialogControl&) const = default;
};

// The dialog's caption, instruction, file pattern and controls for a mode,
// in twips inside the dialog. The file list stands lower than its design
// place so that its bottom edge meets the directory list's; the directory
// mode stretches the drive and directory lists leftwards over the hidden
// file list; the sub-menu mode hides them and widens the file list and the
// name box to their right edges.
struct FileLocationLayout {
    std::string caption;
    std::string instruction;
    std::string filePattern;
    DialogControl label1;   // instruction
    DialogControl text1;    // file-name box
    DialogControl drive1;   // drive list
    DialogControl file1;    // file list
    DialogControl dir1;     // directory list
    DialogControl command1; // OK
    DialogControl command2; // Cancel
};
FileLocationLayout fileLocationLayout(FileLocationMode mode);

// The inside of the dialog, in twips: every control keeps a 120-twip margin.
inline constexpr TwipsSize kFileLocationClientSize{5895, 5535};

inline constexpr const char* kSubMenuPattern = "ORVA*.INI";
inline constexpr const char* kNoMenuFilesMessage =
    "No INI Files found in Current Directory\rPlease type the INI name and remember "
    "to\rInclude it with the program.";

} // namespace orv
