#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orv {

// The window programs whose command lines are read here.
enum class WindowProgram { editor, wizard };

// A window program's command line, read before any window exists so that
// --help, --version and a mistake are answered without a display.
struct WindowCommandLine {
    enum class Outcome { run, help, version, refused };
    Outcome outcome = Outcome::run;
    // For help and version, what goes to standard output; for a refusal, the
    // one line that goes to standard error.
    QString text;
    int exitStatus = 0; // 0, or 2 for a refusal

    std::optional<QString> set;  // --set DIR
    std::optional<QString> root; // --root DIR
    bool tryMenu = false;        // the editor's --try
    // The editor's one menu file (or, with --try, the menu to try); the
    // wizard takes none. A name beginning with "-" can follow "--".
    std::optional<QString> menuFile;
};

// Parses `arguments` (the program's name first) as `program` takes them:
//   Orvedit [--set DIR] [--root DIR] [MENU_FILE]
//   Orvedit --try [--set DIR] [--root DIR] [NAME]
//   Orvsetup [--set DIR] [--root DIR]
// each with -h/--help and -v/--version. An unknown option, a missing value
// or a file name too many is refused with one line and exit status 2.
WindowCommandLine readWindowCommandLine(WindowProgram program, const QStringList& arguments);

// Reads main's arguments as readWindowCommandLine does. For help, version
// or a refusal, writes the line's text (to standard output, or standard
// error for a refusal) and the caller ends with the line's exitStatus.
WindowCommandLine readMainCommandLine(WindowProgram program, int argc, char* argv[]);

} // namespace orv
