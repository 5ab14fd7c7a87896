/*
 * Supplies the fixed wording that explains button commands to the author, and the questions and
 * message about doubtful entries. The card is a single object handed out by reference, while the
 * multi-line texts are put together by joinLines at each call and returned by value. Showing them,
 * with title, icon and buttons, is left to the caller.
 */
#include "core/command_texts.h"

#include <initializer_list>
#include <string_view>

namespace orv {
namespace {

// Puts the carriage return between lines and none after the last, so an empty piece becomes a
// blank line: "a", "", "b" gives "a\r\rb".
std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    // A flag decides on the separator, not a test for empty text, so that an empty first line
    // would still get its carriage return.
    bool first = true;
    for (const auto line : lines) {
        if (!first)
            text += '\r';
        text += line;
        first = false;
    }
    return text;
}

} // namespace

const QuickCommandCard& quickCommandCard() {
    // Built once, at the first call, so the reference stays good until the program ends. The array
    // has six places: a missing entry would still compile and show as an empty frame.
    static const QuickCommandCard card{
        "Quick Command Card",
        "Just enter the command for the action you want Orvanta to carry out when the User "
        "clicks this button. The syntax for each of the available commands is summarised below.",
        {{
            {"INI File",
             R"(Must conform to a "orva*.ini" mask, e.g. orva_01.ini, orva002.ini, or orvaprog.ini)"},
            {"File", R"("\directory\file.doc" (on the CD), or "C:\windows\readme.txt")"},
            {"Program", R"("\directory\program.exe" (on the CD), or "C:\windows\Notepad.exe")"},
            {"Directory",
             R"("\directory\directory\" (on the CD), or "C:\windows\", even "C:\windows")"},
            {"Internet Site", std::string("\"") + kExampleWebAddress + "\""},
            {"Exit Button", "Remember to leave the command blank for an Exit Button."},
        }},
        "Please note that INI Files (sub-menus) must have no path information entered.",
    };
    return card;
}

std::string quickInfoOnCommand() {
    // Each list element is one shown line. A forgotten comma would make the compiler join two
    // literals into one line without any error.
    return joinLines({
        "Typically you would simply enter the path to the item you wish to open.",
        "",
        R"(DO NOT enter drive information, it should start with backslash (\).)",
        "(The above would not be true if you wanted to open a file you knew",
        R"( to be on another drive, say C:\Windows\Notepad.exe)",
        "",
        "DO NOT use the %CD% variable, it is intended only for Commandline",
        "Arguments.",
        "",
        R"(Preceding a file with "%" indicates it is in the programs directory)",
        "(and that it is not a menu)",
        "",
        R"(Click "Help" at the bottom of the dialog for a rundown of commands.)",
        "",
        "See Help for full instructions (Press F1 after you click OK below)",
    });
}

std::string quickInfoOnArgument() {
    return joinLines({
        "Typical use DOES NOT require any use of Commandline Arguments.",
        "",
        R"(Use %CD% to indicate the CD drive, such that G:\dir\doc.ext would be %CD%:\dir\doc.ext)",
        " Please note the retention of the colon sign (:) in the argument above.",
        "",
        "See Help for full instructions (Press F1 after you click OK below)",
    });
}

std::string noPathInformationQuestion() {
    // Worded so that Yes keeps the command as typed; a rewording must not turn the sense of the
    // answer round.
    return joinLines({
        R"(Just a note to say you must add a leading slash, "\")",
        "if you wish to open a file or start a program on the",
        "CD (unless its another INI)",
        "",
        "Would would you like to keep your current command?",
    });
}

std::string noCommandInformationQuestion() {
    return joinLines({
        "You currently have a blank command line, which will",
        "function as an exit button in the program",
        "",
        "Do you wish to make this button an exit button??",
    });
}

std::string couldNotChangeCommandMessage() {
    return joinLines({"Could not change Command:", "Unrecognised Command"});
}

} // namespace orv
