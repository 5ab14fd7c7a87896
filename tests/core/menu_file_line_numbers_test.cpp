/*
 * Checks the line numbers that the menu file parser reports for each field and button, counted
 * from 1, with 0 for whatever the file does not hold. The helpers put a file together from a fixed
 * part of 28 or 29 lines and button records of five lines each, so every expected number follows
 * from simple arithmetic. The parser fills a MenuFileLines passed by pointer, while the reader
 * returns the same numbers with its result.
 */
#include "core/menu_file.h"
#include "tests/core/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orv;
using orv::testing::TempDir;
using orv::testing::writeBytes;

namespace {

// Lines 1 to 28 of a file, plus line 29 unless the version is an old one.
std::string fixedPart(const std::string& version = "4.2.0", const std::string& end = "\r\n") {
    std::string text = "Orvanta Menu Editor Menu Definition File. Version: " + version + end;
    for (int line = 2; line <= 28; ++line)
        text += "1" + end;
    if (version != "4.1.0" && version != "4.1.1")
        text += "0" + end;
    return text;
}

std::string record(const std::string& caption, const std::string& end = "\r\n") {
    return caption + end + "\\cmd" + end + "0" + end + "arg" + end + "text" + end;
}

// Adds no empty line after the last record; a test that wants the list closed appends one itself.
std::string records(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k)
        text += record("B" + std::to_string(k));
    return text;
}

struct ButtonCase {
    const char* name;
    std::string bytes;
    std::vector<int> captionLines; // of the buttons that have one, in order
    // The line of the empty caption that closes the list, or 0 if the file ends before one comes.
    int listEnd;
    // The first line with text after the end of the list, or 0 if nothing but empty lines follows.
    int firstUnreadLine;
};

} // namespace

TEST(MenuFileLineNumbers, FixedPartOfTheCurrentVersion) {
    MenuFileLines at;
    parseMenuDefinition({}, fixedPart() + records(1) + "\r\n\r\n", &at);
    const std::vector<std::pair<int, int>> fields = {
        {at.caption, 3},         {at.backgroundFile, 4},   {at.windowPosition, 5},
        {at.buttonGap, 6},       {at.buttonWidth, 7},      {at.buttonHeight, 8},
        {at.firstButtonTop, 9},  {at.firstButtonLeft, 10}, {at.orientation, 11},
        {at.controlLeft, 14},    {at.controlTop, 15},      {at.defaultText, 16},
        {at.textFontSize, 17},   {at.textBold, 18},        {at.textItalic, 19},
        {at.textUnderline, 20},  {at.textRed, 21},         {at.textGreen, 22},
        {at.textBlue, 23},       {at.textLeft, 24},        {at.textTop, 25},
        {at.textRight, 26},      {at.textBottom, 27},      {at.animationStyle, 28},
        {at.animateCaption, 29},
    };
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].first, fields[i].second) << "field " << i;
    const ButtonLines& first = at.buttons[0];
    EXPECT_EQ(first.caption, 30);
    EXPECT_EQ(first.command, 31);
    EXPECT_EQ(first.exitOnClick, 32);
    EXPECT_EQ(first.argument, 33);
    EXPECT_EQ(first.description, 34);
    // The file holds one record, so the second button has no line.
    EXPECT_EQ(at.buttons[1].caption, 0);
}

TEST(MenuFileLineNumbers, OldVersionHasNoLine29) {
    MenuFileLines at;
    parseMenuDefinition({}, fixedPart("4.1.1") + records(1) + "\r\n", &at);
    EXPECT_EQ(at.animationStyle, 28);
    EXPECT_EQ(at.animateCaption, 0);
    EXPECT_EQ(at.buttons[0].caption, 29);
    EXPECT_EQ(at.buttons[0].description, 33);
    EXPECT_EQ(at.listEnd, 34);
}

TEST(MenuFileLineNumbers, FileThatEndsEarlyLeavesTheRestAtZero) {
    const std::string bytes = fixedPart().substr(0, fixedPart().find("1\r\n1\r\n1\r\n") + 6);
    MenuFileLines at;
    parseMenuDefinition({}, bytes, &at);
    EXPECT_EQ(at.caption, 3);
    EXPECT_EQ(at.backgroundFile, 0);
    EXPECT_EQ(at.animateCaption, 0);
    EXPECT_EQ(at.buttons[0].caption, 0);
    EXPECT_EQ(at.listEnd, 0);
    EXPECT_EQ(at.firstUnreadLine, 0);
}

TEST(MenuFileLineNumbers, LineEndsOfEveryKindCountOnce) {
    // A lone LF and a lone CR each end a line, as CR LF does.
    const std::string bytes = fixedPart("4.2.0", "\n") + record("A", "\r") + "\r\n";
    MenuFileLines at;
    parseMenuDefinition({}, bytes, &at);
    EXPECT_EQ(at.animateCaption, 29);
    EXPECT_EQ(at.buttons[0].caption, 30);
    EXPECT_EQ(at.buttons[0].description, 34);
    EXPECT_EQ(at.listEnd, 35);
}

TEST(MenuFileLineNumbers, WhereTheButtonListEnds) {
    const ButtonCase cases[] = {
        {"terminated", fixedPart() + records(2) + "\r\n\r\n", {30, 35}, 40, 0},
        {"empty caption inside the list",
         fixedPart() + records(1) + "\r\n" + records(1) + "\r\n",
         {30},
         35,
         36},
        {"blank lines before the unread records",
         fixedPart() + records(1) + "\r\n\r\n\r\n" + records(1),
         {30},
         35,
         38},
        {"no terminating empty line", fixedPart() + records(2), {30, 35}, 0, 0},
        {"empty list", fixedPart() + "\r\n\r\n", {}, 30, 0},
        {"record cut short", fixedPart() + "Only\r\n\\cmd\r\n", {30}, 0, 0},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        MenuFileLines at;
        parseMenuDefinition({}, c.bytes, &at);
        std::vector<int> captions;
        // Slots without a button keep 0 and are left out, so the list compares only the captions
        // that were read.
        for (const ButtonLines& b : at.buttons)
            if (b.caption != 0)
                captions.push_back(b.caption);
        EXPECT_EQ(captions, c.captionLines);
        EXPECT_EQ(at.listEnd, c.listEnd);
        EXPECT_EQ(at.firstUnreadLine, c.firstUnreadLine);
    }
}

TEST(MenuFileLineNumbers, RecordCutShortHasLinesOnlyForWhatItHolds) {
    MenuFileLines at;
    parseMenuDefinition({}, fixedPart() + "Only\r\n\\cmd\r\n", &at);
    EXPECT_EQ(at.buttons[0].command, 31);
    EXPECT_EQ(at.buttons[0].exitOnClick, 0);
    EXPECT_EQ(at.buttons[0].description, 0);
}

TEST(MenuFileLineNumbers, RecordsPastTheTwentiethAreUnread) {
    MenuFileLines at;
    // The twentieth record starts at 30 + 19 * 5 = 125 and fills the last button. The next one, at
    // 130, is therefore unread, and the list has no end line because no empty caption closed it.
    const MenuDefinition d = parseMenuDefinition({}, fixedPart() + records(21) + "\r\n", &at);
    EXPECT_EQ(d.buttonCount, 20);
    EXPECT_EQ(at.buttons[19].caption, 30 + 19 * 5);
    EXPECT_EQ(at.listEnd, 0);
    EXPECT_EQ(at.firstUnreadLine, 30 + 20 * 5);
}

TEST(MenuFileLineNumbers, ReaderGivesTheLinesOfTheFileItRead) {
    TempDir dir;
    writeBytes(dir.file("orvamenu.ini"), fixedPart() + records(3) + "\r\n\r\n");
    const ReadResult r = readMenuDefinition({}, dir.path().string(), "orvamenu.ini");
    // Stops here if the file was not found, since the numbers below would then say nothing.
    ASSERT_EQ(r.status, ReadStatus::found);
    EXPECT_EQ(r.definition.buttonCount, 3);
    EXPECT_EQ(r.lines.buttons[2].command, 41);
    EXPECT_EQ(r.lines.listEnd, 45);
}

TEST(MenuFileLineNumbers, ReadingWithLinesGivesTheSameRecord) {
    // Two records follow the empty line that ends the list. Asking for line numbers must not
    // change what the definition holds, even with such unread text in the file.
    const std::string bytes = fixedPart() + records(1) + "\r\n" + records(2);
    MenuFileLines at;
    const MenuDefinition withLines = parseMenuDefinition({}, bytes, &at);
    const MenuDefinition without = parseMenuDefinition({}, bytes);
    EXPECT_EQ(withLines.buttonCount, without.buttonCount);
    EXPECT_EQ(withLines.buttons[1].caption, without.buttons[1].caption);
    EXPECT_EQ(withLines.animateCaption, without.animateCaption);
}
