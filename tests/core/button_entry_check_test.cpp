/*
 * Runs checkButtonEntry, which decides whether a button's caption and command may be stored,
 * against a scripted window layer instead of real message boxes. The expected order is fixed: an
 * empty caption ends the check at once, then slashes are converted, then one question follows if
 * the command is empty or lacks a leading backslash. The scripted answer decides between storing
 * and returning to the dialog, and after a No the focus points at the command. The windows
 * recorded by the layer are compared as well as the result.
 */
#include "core/button_entry_check.h"
#include "tests/support/scripted_window_layer.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

using namespace orv;
using orv::testing::ScriptedWindowLayer;
using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

namespace orv::testing {
// Readable failures instead of the bytes of the struct.
void PrintTo(const Shown& shown, std::ostream* out) {
    // Indexed by the numeric value of the kind, so these words must stay in the order of that
    // enum. GoogleTest finds PrintTo by argument-dependent lookup, which is why the function sits
    // in the namespace of ScriptedWindowLayer.
    static const char* const kinds[] = {"message", "ask", "input"};
    *out << kinds[static_cast<int>(shown.kind)] << " \"" << shown.text << "\" titled \""
         << shown.title << "\" icon " << static_cast<int>(shown.icon);
}
} // namespace orv::testing

namespace {

// The texts are typed out here again on purpose: a slip in the product's
// copy of them must show up as a failing test.
const Shown kCaptionMissing{Kind::message, "You must enter a caption for the button.",
                            "Orvanta Menu Editor", MessageIcon::none};
// Expected when a command is not empty but has no leading backslash once its slashes are
// converted. Drive paths, sub-menu names and web addresses all lead here, and Yes stores them.
const Shown kNoPath{Kind::ask,
                    "Just a note to say you must add a leading slash, \"\\\"\r"
                    "if you wish to open a file or start a program on the\r"
                    "CD (unless its another INI)\r"
                    "\r"
                    "Would would you like to keep your current command?",
                    "No Path Information", MessageIcon::question};
// Expected only for a command of length zero; one made of blanks gets kNoPath instead.
const Shown kNoCommand{Kind::ask,
                       "You currently have a blank command line, which will\r"
                       "function as an exit button in the program\r"
                       "\r"
                       "Do you wish to make this button an exit button??",
                       "No Command Information", MessageIcon::question};

} // namespace

TEST(ButtonEntryCheck, ChecksInOrderAndAsksAtMostOneQuestion) {
    struct Case {
        const char* name;
        std::string caption;
        std::string command;
        std::deque<bool> answers;
        std::vector<Shown> shown;
        EntryOutcome outcome;
        EntryFocus focus;
        std::string command_after;
    };
    // The last field is the command handed back, whether it is stored or not. With an empty
    // caption "/setup/demo.exe" comes back unconverted, because the check ended before that step.
    // After a No, "C:/windows/notepad.exe" still comes back with backslashes. A lone "/" turns
    // into "\", which counts as a leading backslash and so raises no question.
    const Case cases[] = {
        {"empty caption stops before the slashes",
         "",
         "/setup/demo.exe",
         {},
         {kCaptionMissing},
         EntryOutcome::returnToDialog,
         EntryFocus::none,
         "/setup/demo.exe"},
        {"empty caption with an empty command asks nothing else",
         "",
         "",
         {},
         {kCaptionMissing},
         EntryOutcome::returnToDialog,
         EntryFocus::none,
         ""},
        {"path on the CD is stored without a word",
         "&Demo",
         "\\setup\\demo.exe",
         {},
         {},
         EntryOutcome::store,
         EntryFocus::none,
         "\\setup\\demo.exe"},
        {"forward slashes become a CD path without a note",
         "&Demo",
         "/setup/demo.exe",
         {},
         {},
         EntryOutcome::store,
         EntryFocus::none,
         "\\setup\\demo.exe"},
        {"a lone slash", "x", "/", {}, {}, EntryOutcome::store, EntryFocus::none, "\\"},
        {"drive path kept with Yes",
         "Notes",
         "C:/windows/notepad.exe",
         {true},
         {kNoPath},
         EntryOutcome::store,
         EntryFocus::none,
         "C:\\windows\\notepad.exe"},
        {"No keeps the converted slashes and selects the command",
         "Notes",
         "C:/windows/notepad.exe",
         {false},
         {kNoPath},
         EntryOutcome::returnToDialog,
         EntryFocus::selectWholeCommand,
         "C:\\windows\\notepad.exe"},
        {"sub-menu kept unchanged with Yes",
         "More",
         "orva_01.ini",
         {true},
         {kNoPath},
         EntryOutcome::store,
         EntryFocus::none,
         "orva_01.ini"},
        {"web address keeps its slashes",
         "Web",
         "HTTP://www.example.com/a/index.html",
         {true},
         {kNoPath},
         EntryOutcome::store,
         EntryFocus::none,
         "HTTP://www.example.com/a/index.html"},
        {"blank command is a command",
         "Blank",
         "   ",
         {true},
         {kNoPath},
         EntryOutcome::store,
         EntryFocus::none,
         "   "},
        {"empty command asks only about the exit button",
         "E&xit",
         "",
         {true},
         {kNoCommand},
         EntryOutcome::store,
         EntryFocus::none,
         ""},
        {"No to the exit button focuses the command",
         "E&xit",
         "",
         {false},
         {kNoCommand},
         EntryOutcome::returnToDialog,
         EntryFocus::focusCommand,
         ""},
        {"a caption of blanks is a caption",
         " ",
         "\\a",
         {},
         {},
         EntryOutcome::store,
         EntryFocus::none,
         "\\a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new layer for each case keeps recorded windows and unused answers from leaking into
        // the next one.
        ScriptedWindowLayer layer;
        layer.answers = c.answers;
        const ButtonEntryCheck result = checkButtonEntry(c.caption, c.command, layer);
        EXPECT_EQ(layer.shown, c.shown);
        EXPECT_TRUE(layer.unexpected.empty());
        // An answer left over means that a question the case expects was never asked.
        EXPECT_TRUE(layer.answers.empty());
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.focus, c.focus);
        EXPECT_EQ(result.command, c.command_after);
    }
}

TEST(ButtonEntryCheck, AnyTextIsChecked) {
    // The text begins with a slash, so it has its leading backslash after the conversion and no
    // window may appear. Line breaks in the caption and in the command are no reason to refuse
    // them.
    std::string command;
    while (command.size() < 1024 * 1024)
        command += "/d\u00e9j\u00e0\r\n";
    std::string expected = command;
    // Replacing single bytes is enough in UTF-8, where the byte of '/' never occurs inside a
    // longer character.
    for (auto& c : expected) {
        if (c == '/')
            c = '\\';
    }
    ScriptedWindowLayer layer;
    const ButtonEntryCheck result = checkButtonEntry("Caf\u00e9\r\n", command, layer);
    EXPECT_TRUE(layer.shown.empty());
    EXPECT_EQ(result.outcome, EntryOutcome::store);
    EXPECT_EQ(result.command, expected);
}
