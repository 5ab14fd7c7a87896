/*
 * Compares the help texts of the command dialog, the quick command card and the two program titles
 * with copies typed out here. The message box texts separate their lines with a lone carriage
 * return, so splitLines cuts them up and a failure points at single lines instead of one long
 * string. The card is compared field by field, with its entries in their order. A change of
 * wording in the product therefore has to be made here too.
 */
#include "core/application_titles.h"
#include "core/command_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orv;

namespace {

// Splits at '\r' and keeps empty lines: "a\r\rb" gives "a", "" and "b". A '\r' at the end adds an
// empty last line, and an empty text gives one empty line.
std::vector<std::string> splitLines(const std::string& text) {
    // Starting with one empty line gives back() something to append to before the first '\r' is
    // met.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\r')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

} // namespace

TEST(CommandTexts, QuickInfoBoxesLineByLine) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // One string in a list is one line of the box. Neighbouring literals without a comma between
    // them are joined by the compiler, as in the long %CD% line, so a forgotten comma would merge
    // two lines and change the count.
    const Case cases[] = {
        {"command",
         quickInfoOnCommand(),
         {
             "Typically you would simply enter the path to the item you wish to open.",
             "",
             "DO NOT enter drive information, it should start with backslash (\\).",
             "(The above would not be true if you wanted to open a file you knew",
             " to be on another drive, say C:\\Windows\\Notepad.exe",
             "",
             "DO NOT use the %CD% variable, it is intended only for Commandline",
             "Arguments.",
             "",
             "Preceding a file with \"%\" indicates it is in the programs directory",
             "(and that it is not a menu)",
             "",
             "Click \"Help\" at the bottom of the dialog for a rundown of commands.",
             "",
             "See Help for full instructions (Press F1 after you click OK below)",
         }},
        {"argument",
         quickInfoOnArgument(),
         {
             "Typical use DOES NOT require any use of Commandline Arguments.",
             "",
             "Use %CD% to indicate the CD drive, such that G:\\dir\\doc.ext would be "
             "%CD%:\\dir\\doc.ext",
             " Please note the retention of the colon sign (:) in the argument above.",
             "",
             "See Help for full instructions (Press F1 after you click OK below)",
         }},
        {"unrecognised command",
         couldNotChangeCommandMessage(),
         {"Could not change Command:", "Unrecognised Command"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // splitLines does not cut at '\n' and would leave it inside a line, so its absence is
        // checked on the whole text first.
        EXPECT_EQ(c.text.find('\n'), std::string::npos);
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

TEST(CommandTexts, QuickCommandCard) {
    const QuickCommandCard& card = quickCommandCard();
    EXPECT_EQ(card.windowCaption, "Quick Command Card");
    EXPECT_EQ(card.introduction,
              "Just enter the command for the action you want Orvanta to carry out when the "
              "User clicks this button. The syntax for each of the available commands is "
              "summarised below.");
    // The order matters, since entries are matched by position and not by caption.
    const std::pair<std::string, std::string> expected[] = {
        {"INI File", "Must conform to a \"orva*.ini\" mask, e.g. orva_01.ini, orva002.ini, or "
                     "orvaprog.ini"},
        {"File", "\"\\directory\\file.doc\" (on the CD), or \"C:\\windows\\readme.txt\""},
        {"Program", "\"\\directory\\program.exe\" (on the CD), or \"C:\\windows\\Notepad.exe\""},
        {"Directory", "\"\\directory\\directory\\\" (on the CD), or \"C:\\windows\\\", even "
                      "\"C:\\windows\""},
        {"Internet Site", "\"http://www.example.com/index.html\""},
        {"Exit Button", "Remember to leave the command blank for an Exit Button."},
    };
    // This has to stop the test on a mismatch: the loop runs over the card's entries, and with
    // more of them than expected it would read past the end of the array.
    ASSERT_EQ(card.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < card.entries.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(card.entries[i].caption, expected[i].first);
        EXPECT_EQ(card.entries[i].line, expected[i].second);
    }
    EXPECT_EQ(card.closingNote,
              "Please note that INI Files (sub-menus) must have no path information entered.");
    // The titles are C strings, so their characters are compared and not their addresses.
    EXPECT_STREQ(kEditorTitle, "Orvanta Menu Editor");
    EXPECT_STREQ(kWizardTitle, "Orvanta Setup Wizard");
}
