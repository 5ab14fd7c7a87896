// The menu file line by line: how each ranged line rounds and where its range
// ends, what text lines keep, the header's version, line ends, and what the
// writer refuses.

#include "core/menu_file.h"
#include "tests/support/menu_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace orv;
using namespace std::string_literals;

namespace {

// The fixed lines of a menu and one button record, each line numbered as in
// the file (line 1 is the header); the button's exit flag is line 32.
std::vector<std::string> fixedLines() {
    std::vector<std::string> lines = orv::testing::fixedMenuLines();
    lines.insert(lines.end(), {"B1", "cmd", "0", "arg", "desc", "", ""});
    return lines;
}

std::string joined(const std::vector<std::string>& lines, const std::string& end = "\r\n") {
    std::string text;
    for (const auto& line : lines)
        text += line + end;
    return text;
}

// A base whose values differ from every value the rows read, so that a row
// that refuses its value shows it.
MenuDefinition distinctBase() {
    MenuDefinition base;
    base.windowPosition = 2;
    base.buttonGap = 9;
    base.buttonWidth = 111;
    base.buttonHeight = 33;
    base.firstButtonTop = 44;
    base.firstButtonLeft = 55;
    base.orientation = 7;
    base.animationStyle = 7;
    base.animateCaption = 1;
    base.textFontSize = 11;
    return base;
}

} // namespace

// Lines 5 to 8 and 11 round down, towards minus infinity; 28, 29 and the exit
// flag round to the nearest even. 3.5 and -0.5 tell the two apart (3 or 4,
// -1 or 0); a value rounded outside its line's range keeps the base, and no
// whole number beyond 16 bits is taken.
TEST(MenuFileLines, RangedLinesRoundAndKeepTheirRange) {
    using Field = std::function<double(const MenuDefinition&)>;
    const Field windowPosition = [](const auto& m) { return m.windowPosition; };
    const Field gap = [](const auto& m) { return m.buttonGap; };
    const Field width = [](const auto& m) { return m.buttonWidth; };
    const Field height = [](const auto& m) { return m.buttonHeight; };
    const Field top = [](const auto& m) { return m.firstButtonTop; };
    const Field left = [](const auto& m) { return m.firstButtonLeft; };
    const Field orientation = [](const auto& m) { return m.orientation; };
    const Field style = [](const auto& m) { return m.animationStyle; };
    const Field animate = [](const auto& m) { return m.animateCaption; };
    const Field exitFlag = [](const auto& m) { return m.buttons[0].exitOnClick; };
    const Field fontSize = [](const auto& m) { return m.textFontSize; };
    struct Case {
        int line;
        const char* text;
        const Field& field;
        double expected;
    };
    const Case cases[] = {
        {5, "0", windowPosition, 0},
        {5, "4", windowPosition, 4},
        {5, "4.9", windowPosition, 4},
        {5, "3.5", windowPosition, 3},
        {5, "5", windowPosition, 2},
        {5, "-0.5", windowPosition, 2},
        {6, "0", gap, 0},
        {6, "100.9", gap, 100},
        {6, "3.5", gap, 3},
        {6, "101", gap, 9},
        {6, "-0.5", gap, 9},
        {7, "20", width, 20},
        {7, "20.5", width, 20},
        {7, "19.9", width, 111},
        {7, "500.5", width, 500},
        {7, "501", width, 111},
        {8, "15", height, 15},
        {8, "14", height, 33},
        {8, "14.9", height, 33},
        {8, "100.5", height, 100},
        {8, "101", height, 33},
        {8, "3.5e1", height, 35},
        {9, "3.5", top, 3},
        {9, "-0.5", top, -1},
        {10, "2.5", left, 2},
        {10, "-2.5", left, -3},
        {11, "3.5", orientation, 3},
        {11, "-0.5", orientation, -1},
        {11, "32767.9", orientation, 32767},
        {11, "32768", orientation, 7},
        {11, "-32768", orientation, -32768},
        {11, "-32768.5", orientation, 7},
        // Single precision: its largest value is kept, a larger one is not.
        {17, "340282346638528859811704183484516925440", fontSize,
         std::numeric_limits<float>::max()},
        {17, "3.5e38", fontSize, 11},
        {17, "-340282346638528859811704183484516925440", fontSize,
         -std::numeric_limits<float>::max()},
        {28, "2.5", style, 2},
        {28, "3.5", style, 4},
        {28, "-0.5", style, 0},
        {28, "-1", style, -1},
        {28, "-1.5", style, 7},
        {28, "14", style, 14},
        {28, "14.5", style, 14},
        {28, "13.5", style, 14},
        {28, "15", style, 7},
        {29, "0.5", animate, 0},
        {29, "-0.5", animate, 0},
        {29, "1.5", animate, 1},
        {29, "0", animate, 0},
        {29, "2", animate, 1},
        {32, "2.5", exitFlag, 2},
        {32, "3.5", exitFlag, 4},
        {32, "-0.5", exitFlag, 0},
        {32, "32767", exitFlag, 32767},
        {32, "32767.5", exitFlag, 0},
        {32, "-32768.5", exitFlag, -32768},
        {32, "-32769", exitFlag, 0},
        {32, "x", exitFlag, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        auto lines = fixedLines();
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
        const MenuDefinition m = parseMenuDefinition(distinctBase(), joined(lines));
        EXPECT_EQ(c.field(m), c.expected);
        EXPECT_EQ(m.buttons[0].caption, "B1"); // every line was read in its place
    }
}

// The version is the last five characters of the decoded header line.
TEST(MenuFileLines, FormatVersionIsTakenAfterDecoding) {
    struct Case {
        std::string header; // Windows-1252 bytes
        std::string version;
    };
    const Case cases[] = {
        {"X Version: 4.2.0", "4.2.0"},
        {"X Version: 4.2\xA9", " 4.2\u00a9"},
        {"\xA9\xA9\xA9\xA9\xA9\xA9", "\u00a9\u00a9\u00a9\u00a9\u00a9"},
        {"4.\xE9", "4.\u00e9"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto lines = fixedLines();
        lines[0] = c.header;
        EXPECT_EQ(parseMenuDefinition({}, joined(lines)).formatVersion, c.version);
    }
}

// The marker "¶" stands for a line break only in the descriptions and the
// default text; elsewhere it is an ordinary character, read and written as it
// stands.
TEST(MenuFileLines, TheMarkerIsALineBreakOnlyInDescriptions) {
    auto lines = fixedLines();
    lines[2] = "A\xB6"
               "B";
    lines[15] = "C\xB6"
                "D";
    lines[30] = "run\xB6.exe";
    lines[32] = "\xB6x";
    lines[33] = "E\xB6"
                "F";
    const std::string bytes = joined(lines);
    const MenuDefinition m = parseMenuDefinition({}, bytes);
    EXPECT_EQ(m.caption, "A\u00b6B");
    EXPECT_EQ(m.defaultText, "C\r\nD");
    EXPECT_EQ(m.buttons[0].command, "run\u00b6.exe");
    EXPECT_EQ(m.buttons[0].argument, "\u00b6x");
    EXPECT_EQ(m.buttons[0].description, "E\r\nF");

    const BuildResult built = buildMenuFile(m, editorWriter());
    ASSERT_EQ(built.outcome.status, WriteStatus::written);
    EXPECT_NE(built.bytes.find("\r\nA\xB6"
                               "B\r\n"),
              std::string::npos);
    EXPECT_NE(built.bytes.find("\r\nrun\xB6.exe\r\n0\r\n\xB6x\r\nE\xB6"
                               "F\r\n"),
              std::string::npos);
}

// A lone CR, a lone LF and CR LF each end one line, side by side in one file.
TEST(MenuFileLines, EveryKindOfLineEndEndsOneLine) {
    const auto lines = fixedLines();
    const std::string ends[] = {"\r", "\n", "\r\n"};
    std::string bytes;
    for (std::size_t i = 0; i < lines.size(); ++i)
        bytes += lines[i] + ends[i % 3];
    const MenuDefinition m = parseMenuDefinition(distinctBase(), bytes);
    EXPECT_EQ(m.caption, "Test Menu");
    EXPECT_EQ(m.backgroundFile, "back.bmp");
    EXPECT_EQ(m.windowPosition, 0);
    EXPECT_EQ(m.buttonGap, 5);
    EXPECT_EQ(m.buttonWidth, 100);
    EXPECT_EQ(m.buttonHeight, 25);
    EXPECT_EQ(m.firstButtonTop, 30);
    EXPECT_EQ(m.textBottom, 120);
    EXPECT_EQ(m.animationStyle, -1);
    EXPECT_EQ(m.animateCaption, 0);
    EXPECT_EQ(m.buttonCount, 1);
    EXPECT_EQ(m.buttons[0].argument, "arg");
    EXPECT_EQ(m.buttons[0].description, "desc");
    // CR LF is one line end, LF CR two.
    EXPECT_EQ(parseMenuDefinition({}, "h\r\nc\rCap\nbmp\r\n").caption, "Cap");
    EXPECT_EQ(parseMenuDefinition({}, "h\n\rc\rCap\nbmp\r\n").caption, "c");
    EXPECT_EQ(parseMenuDefinition({}, "h\n\rc\rCap\nbmp\r\n").backgroundFile, "Cap");
}

// Whatever number an exit flag holds, the file says 0 or 1.
TEST(MenuFileLines, TheExitFlagIsWrittenAsZeroOrOne) {
    struct Case {
        int exitOnClick;
        const char* written;
    };
    const Case cases[] = {{0, "0"}, {1, "1"}, {2, "1"}, {-1, "1"}, {-32768, "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exitOnClick);
        MenuDefinition d;
        d.buttons[0] = {"B1", "cmd", c.exitOnClick, "arg", "desc"};
        const BuildResult built = buildMenuFile(d, editorWriter());
        EXPECT_NE(built.bytes.find("\r\nB1\r\ncmd\r\n"s + c.written + "\r\narg\r\n"),
                  std::string::npos);
    }
}

// Twenty buttons are written whole. Read back with both closing lines or one
// they are twenty; without, the last record is not counted.
TEST(MenuFileLines, TwentyButtonsAreWrittenWholeAndReadBack) {
    MenuDefinition d;
    d.buttonCount = 20;
    std::string records;
    for (int k = 0; k < 20; ++k) {
        const std::string n = std::to_string(k + 1);
        d.buttons[static_cast<std::size_t>(k)] = {"B" + n, "c" + n, k % 2, "a" + n, "d" + n};
        records += "B" + n + "\r\nc" + n + "\r\n" + std::to_string(k % 2) + "\r\na" + n + "\r\nd" +
                   n + "\r\n";
    }
    const BuildResult built = buildMenuFile(d, editorWriter());
    ASSERT_EQ(built.outcome.status, WriteStatus::written);
    ASSERT_GE(built.bytes.size(), records.size() + 4);
    EXPECT_EQ(built.bytes.substr(built.bytes.size() - records.size() - 4), records + "\r\n\r\n");

    struct Case {
        std::size_t cut; // bytes taken off the end
        int buttonCount;
    };
    const Case cases[] = {{0, 20}, {2, 20}, {4, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        const MenuDefinition m =
            parseMenuDefinition({}, built.bytes.substr(0, built.bytes.size() - c.cut));
        EXPECT_EQ(m.buttonCount, c.buttonCount);
        EXPECT_EQ(m.buttons[19].description, "d20");
        EXPECT_EQ(m.buttons[19].exitOnClick, 1);
    }
}

// A number that cannot be written (not finite, or beyond single precision
// where the file keeps single precision) fails the build and names the field.
TEST(MenuFileLines, ANumberThatCannotBeWrittenFailsTheBuild) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::function<void(MenuDefinition&)> set;
        std::string description;
    };
    const Case cases[] = {
        {[&](auto& d) { d.controlLeft = nan; },
         "The control's left is not a number that can be written."},
        {[&](auto& d) { d.textBottom = inf; },
         "The text area's bottom is not a number that can be written."},
        {[&](auto& d) { d.firstButtonTop = 1e39; },
         "The first button's top is not a number that can be written."},
        {[&](auto& d) { d.textFontSize = std::numeric_limits<float>::infinity(); },
         "The font size is not a number that can be written."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        MenuDefinition d;
        c.set(d);
        const BuildResult built = buildMenuFile(d, editorWriter());
        EXPECT_EQ(built.outcome.status, WriteStatus::buildFailed);
        EXPECT_EQ(built.outcome.errorNumber, kErrorNumberNotWritable);
        EXPECT_EQ(built.outcome.errorDescription, c.description);
        EXPECT_EQ(built.bytes, "");
    }
}

// A character that Windows-1252 cannot store fails the build, and the
// description shows it, whatever the length of its UTF-8 form.
TEST(MenuFileLines, ACharacterThatCannotBeStoredIsNamed) {
    struct Case {
        std::function<void(MenuDefinition&, const std::string&)> set;
        std::string text;
        std::string description;
    };
    const auto caption = [](MenuDefinition& d, const std::string& t) { d.caption = t; };
    const auto command = [](MenuDefinition& d, const std::string& t) { d.buttons[1].command = t; };
    const auto argument = [](MenuDefinition& d, const std::string& t) {
        d.buttons[1].argument = t;
    };
    const auto description = [](MenuDefinition& d, const std::string& t) {
        d.buttons[1].description = t;
    };
    const Case cases[] = {
        {caption, "Caf\u0101",
         "The character \"\u0101\" (U+0101) in the menu caption cannot be stored in a menu "
         "file."},
        {caption, "\u2603",
         "The character \"\u2603\" (U+2603) in the menu caption cannot be stored in a menu "
         "file."},
        {caption, "x\U0001F600",
         "The character \"\U0001F600\" (U+1F600) in the menu caption cannot be stored in a menu "
         "file."},
        {caption, "\xC3", "The menu caption is not valid text."},
        {command, "\u2603",
         "The character \"\u2603\" (U+2603) in the command of button 2 cannot be stored in a "
         "menu file."},
        {argument, "\u2603",
         "The character \"\u2603\" (U+2603) in the argument of button 2 cannot be stored in a "
         "menu file."},
        {description, "\u2603",
         "The character \"\u2603\" (U+2603) in the description of button 2 cannot be stored "
         "in a menu file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        MenuDefinition d;
        d.buttonCount = 2;
        c.set(d, c.text);
        const BuildResult built = buildMenuFile(d, editorWriter());
        EXPECT_EQ(built.outcome.status, WriteStatus::buildFailed);
        EXPECT_EQ(built.outcome.errorNumber, kErrorCharacterNotStorable);
        EXPECT_EQ(built.outcome.errorDescription, c.description);
    }
}
