/*
 * Checks that menu definitions are written to the expected bytes and read back to the expected
 * values, using fixtures in the test data folder, files made in temporary folders, and byte
 * strings in memory. Reader tests pass a base definition and look at which values the file
 * replaced and which the base kept, so their base values are picked to make the difference
 * visible. Round-trip tests feed the output of buildMenuFile straight into parseMenuDefinition and
 * pin down what does not survive. The editor fixture ties both sides together: a change to
 * editorSample needs the fixture and the read-back expectations changed with it.
 */
#include "core/menu_file.h"
#include "core/twips.h"
#include "test_paths.h"
#include "tests/core/test_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

using namespace std::string_literals;

using namespace orv;
using orv::testing::readBytes;
using orv::testing::TempDir;
using orv::testing::writeBytes;

namespace {

const std::string kData = ORV_TEST_DATA;

// Reads input.ini from a fixture folder over the given base. A status other than found is reported
// with EXPECT, because ASSERT cannot be used in a function that returns a value; the caller's
// checks then still run on the definition that came back.
MenuDefinition readFixture(const std::string& folder, const MenuDefinition& base = {}) {
    const ReadResult result = readMenuDefinition(base, kData + "/" + folder, "input.ini");
    EXPECT_EQ(result.status, ReadStatus::found);
    return result.definition;
}

// The definition behind editor_written/expected.ini. It gathers the harder cases in one menu:
// characters outside ASCII, line breaks inside texts, an empty command, pixel values derived from
// twips, and a filled slot past the button count.
MenuDefinition editorSample() {
    MenuDefinition d;
    d.caption = "Caf\u00e9 Menu";
    d.backgroundFile = "back.bmp";
    d.windowPosition = 2;
    d.buttonGap = 5;
    d.buttonWidth = 120;
    d.buttonHeight = 25;
    // First-button positions keep their fraction: 500 twips at 15 per pixel give 33.33333 in the
    // file.
    d.firstButtonTop = firstButtonPixelsFromTwips(500, 15);
    d.firstButtonLeft = firstButtonPixelsFromTwips(120, 15);
    d.orientation = 0;
    // Control edges are rounded down before they are stored: 3789 / 15 is 252.6, and the reader
    // test finds 252.
    d.controlLeft = edgePixelsFromTwips(3789, 15);
    d.controlTop = edgePixelsFromTwips(120, 15);
    d.defaultText = "Welcome\r\nPick a button";
    d.textFontSize = 9.75f;
    d.textBold = true;
    d.textUnderline = true;
    d.textRed = "255";
    d.textGreen = "128";
    d.textBlue = "0";
    d.textLeft = 16;
    d.textTop = 16;
    d.textRight = 200;
    d.textBottom = 120;
    d.animationStyle = 3;
    d.animateCaption = 1;
    d.buttonCount = 2;
    d.buttons[0] = {"&Documents", "docs\\readme.txt", 0, "", "Read me\r\nfirst"};
    d.buttons[1] = {"E&xit", "", 1, "", "Leave \u20ac"};
    // Lies beyond buttonCount, so it must leave no trace in the file. If the writer put it there,
    // the byte comparison would fail, and reading back would show "Hidden" in slot 2 instead of
    // "(Untitled)".
    d.buttons[2] = {"Hidden", "not written", 1, "x", "y"};
    return d;
}

} // namespace

// Comparing raw bytes also fixes what a read-back would forgive, such as line ends, the encoding
// of é and €, number formatting and the closing lines. The status is asserted first, since after a
// failed write there is nothing useful to compare.
TEST(MenuFileWriter, EditorFileMatchesFixtureByteForByte) {
    TempDir dir;
    const auto path = dir.file("orvamenu.ini");
    const WriteOutcome outcome = writeMenuDefinition(editorSample(), path, editorWriter());
    ASSERT_EQ(outcome.status, WriteStatus::written);
    EXPECT_EQ(readBytes(path), readBytes(kData + "/editor_written/expected.ini"));
}

// Fields not set here go out with the MenuDefinition defaults, so changing a default can break
// this fixture even though the writer stays the same.
TEST(MenuFileWriter, WizardFileMatchesFixtureByteForByte) {
    MenuDefinition d;
    d.caption = "Wizard";
    d.buttonGap = 10;
    // Both operands are floating point on purpose; integer division would give 33 and lose the
    // fraction.
    d.firstButtonTop = 500.0 / 15.0;
    d.firstButtonLeft = 16;
    d.orientation = 1;
    d.controlLeft = 300 - 42;
    d.controlTop = 8;
    d.textFontSize = 8.25f;
    d.textLeft = 16;
    d.textTop = 16;
    d.textRight = 290;
    d.textBottom = 180.5;
    d.animationStyle = 0;
    d.buttonCount = 1;
    d.buttons[0] = {"Exit", "", 1, "", ""};
    TempDir dir;
    const auto path = dir.file("orvamenu.ini");
    ASSERT_EQ(writeMenuDefinition(d, path, wizardWriter()).status, WriteStatus::written);
    EXPECT_EQ(readBytes(path), readBytes(kData + "/wizard_written/expected.ini"));
}

// Reads the very file that the editor writer test compares against, so the two tests together
// cover the path from definition to bytes and back.
TEST(MenuFileReader, ReadsBackWhatTheEditorWrote) {
    const ReadResult r = readMenuDefinition({}, kData + "/editor_written", "expected.ini");
    ASSERT_EQ(r.status, ReadStatus::found);
    const MenuDefinition& m = r.definition;
    EXPECT_EQ(m.formatVersion, "4.2.0");
    EXPECT_EQ(m.caption, "Caf\u00e9 Menu");
    EXPECT_EQ(m.windowPosition, 2);
    EXPECT_EQ(m.firstButtonTop, 33); // 33.33333 rounded down
    // The rounding on reading costs five twips: 500 became 33.33333 pixels, was read as 33, and 33
    // * 15 is 495.
    EXPECT_EQ(firstButtonTwipsFromPixels(m.firstButtonTop, 15), 495);
    EXPECT_EQ(m.firstButtonLeft, 8);
    EXPECT_EQ(m.controlLeft, 252);
    EXPECT_EQ(m.defaultText, "Welcome\r\nPick a button");
    EXPECT_FLOAT_EQ(m.textFontSize, 9.75f);
    EXPECT_TRUE(m.textBold);
    EXPECT_FALSE(m.textItalic);
    EXPECT_TRUE(m.textUnderline);
    EXPECT_EQ(m.textRed, "255");
    EXPECT_EQ(m.animationStyle, 3);
    EXPECT_EQ(m.animateCaption, 1);
    EXPECT_EQ(m.buttonCount, 2);
    EXPECT_EQ(m.buttons[0].command, "docs\\readme.txt");
    EXPECT_EQ(m.buttons[0].description, "Read me\r\nfirst");
    EXPECT_EQ(m.buttons[1].caption, "E&xit");
    EXPECT_EQ(m.buttons[1].exitOnClick, 1);
    EXPECT_EQ(m.buttons[1].description, "Leave \u20ac");
    // The sample's third button was not written, so this slot holds the reset values.
    EXPECT_EQ(m.buttons[2].caption, "(Untitled)");
    EXPECT_EQ(m.buttons[2].command, "");
}

TEST(MenuFileReader, OldVersionHasNoLine29) {
    MenuDefinition base;
    // Set to 1 so that the 0 expected below proves the reader clears the flag for old files and
    // does not just keep the base.
    base.animateCaption = 1;
    const MenuDefinition m = readFixture("old_version", base);
    EXPECT_EQ(m.formatVersion, "4.1.0");
    EXPECT_EQ(m.animateCaption, 0);
    EXPECT_EQ(m.buttonCount, 1);
    EXPECT_EQ(m.buttons[0].caption, "One");
    EXPECT_EQ(m.buttons[0].command, "cmd1");
    EXPECT_EQ(m.buttons[0].exitOnClick, 1);
    EXPECT_EQ(m.buttons[0].argument, "arg");
    // The fixed part, line by line.
    EXPECT_EQ(m.caption, "Old");
    EXPECT_EQ(m.backgroundFile, "old.bmp");
    EXPECT_EQ(m.windowPosition, 1);
    EXPECT_EQ(m.buttonGap, 4);
    EXPECT_EQ(m.buttonWidth, 80);
    EXPECT_EQ(m.buttonHeight, 20);
    EXPECT_EQ(m.firstButtonTop, 33);  // 33.9 rounded down
    EXPECT_EQ(m.firstButtonLeft, 10); // 10.5 rounded down
    EXPECT_EQ(m.orientation, 2);
    EXPECT_EQ(m.controlLeft, 33.9); // kept with its fraction
    EXPECT_EQ(m.controlTop, 7);
    EXPECT_EQ(m.defaultText, "A\r\nB");
    EXPECT_FLOAT_EQ(m.textFontSize, 12);
    EXPECT_TRUE(m.textBold);      // "true"
    EXPECT_FALSE(m.textItalic);   // 0
    EXPECT_TRUE(m.textUnderline); // 1
    EXPECT_EQ(m.textRed, "12");
    EXPECT_EQ(m.textGreen, "34");
    EXPECT_EQ(m.textBlue, "abc"); // colour lines are kept as text
    EXPECT_EQ(m.textLeft, 1);
    EXPECT_EQ(m.textBottom, 4);
    EXPECT_EQ(m.animationStyle, 2); // 2.5 to the even neighbour
}

TEST(MenuFileReader, VersionsOtherThanTheTwoOldOnesHaveLine29) {
    const std::string rest =
        "\r\nc\r\nCap\r\nb.bmp\r\n0\r\n5\r\n100\r\n25\r\n0\r\n0\r\n0\r\n\r\n\r\n"
        "0\r\n0\r\n\r\n9\r\nFalse\r\nFalse\r\nFalse\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
        "0\r\n0\r\n-1\r\n1\r\nB\r\n\r\n0\r\n\r\n\r\n\r\n";
    struct Case {
        std::string header;
        int animateCaption;
        std::string firstCaption;
    };
    // Only the exact versions 4.1.0 and 4.1.1 lack the line. A shortened version such as 4.1, or
    // an empty header, counts as having it.
    const Case cases[] = {
        {"X Version: 4.1.1", 0, "1"},
        {"X Version: 4.1.0", 0, "1"},
        {"X Version: 4.1.2", 1, "B"},
        {"X Version: 4.2.0", 1, "B"},
        {"4.1", 1, "B"},
        {"", 1, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const MenuDefinition m = parseMenuDefinition({}, c.header + rest);
        EXPECT_EQ(m.animateCaption, c.animateCaption);
        EXPECT_EQ(m.buttons[0].caption, c.firstCaption);
    }
}

// Trailing comments below give the text in the file that was refused or converted. Refusing a
// value affects only its own field: reading goes on with the next line, and the button record at
// the end still arrives.
TEST(MenuFileReader, ValuesOutsideTheAcceptedRangeKeepTheBase) {
    MenuDefinition base;
    base.windowPosition = 3;
    base.buttonGap = 9;
    base.buttonWidth = 111;
    base.buttonHeight = 33;
    base.firstButtonTop = 44;
    base.firstButtonLeft = 55;
    base.orientation = 1;
    base.textFontSize = 11;
    base.textBold = true;
    base.textLeft = 66;
    base.controlLeft = 0;
    base.textTop = 77;
    base.animationStyle = 7;
    base.animateCaption = 1;
    const MenuDefinition m = readFixture("edge_values", base);
    EXPECT_EQ(m.formatVersion, "short");
    EXPECT_EQ(m.windowPosition, 3);   // 5
    EXPECT_EQ(m.buttonGap, 9);        // -1
    EXPECT_EQ(m.buttonWidth, 111);    // 600
    EXPECT_EQ(m.buttonHeight, 33);    // 14
    EXPECT_EQ(m.firstButtonTop, 44);  // 1e309
    EXPECT_EQ(m.firstButtonLeft, 55); // nan
    EXPECT_EQ(m.orientation, 1);      // x
    EXPECT_EQ(m.controlLeft, 0);      // 1e300 is beyond single precision
    // Edges take negative values and keep their fraction; rounding down would have given -1.
    EXPECT_EQ(m.controlTop, -0.25);
    EXPECT_EQ(m.defaultText, "");
    EXPECT_FLOAT_EQ(m.textFontSize, 11); // 1e39 is beyond single precision
    EXPECT_TRUE(m.textBold);             // yes
    EXPECT_TRUE(m.textItalic);           // TRUE
    EXPECT_TRUE(m.textUnderline);        // 2
    EXPECT_EQ(m.textRed, "300");
    EXPECT_EQ(m.textGreen, "-5");
    EXPECT_EQ(m.textBlue, "");
    EXPECT_EQ(m.textLeft, 66);
    EXPECT_EQ(m.textTop, 77);
    EXPECT_EQ(m.animationStyle, 7); // 15
    EXPECT_EQ(m.animateCaption, 1); // 2
    EXPECT_EQ(m.buttonCount, 1);
    EXPECT_EQ(m.buttons[0].exitOnClick, 2); // 2.5 to the even neighbour
}

// The last record read is never counted; it takes a further line after a record for that record to
// count. The fixture holds B1 to B3 without a closing line, so two are counted, and adding one
// empty line makes it three. When no record is counted, the base's 7 stays, although the slots
// themselves are reset.
TEST(MenuFileReader, ButtonListEnds) {
    MenuDefinition base;
    base.buttonCount = 7;
    base.buttons[5] = {"Kept?", "c", 1, "a", "d"};
    const std::string noTerminator = readBytes(kData + "/no_terminator/input.ini");
    // The bytes go straight to parseMenuDefinition, so cut-off variants can be made from one
    // fixture without more files.
    struct Case {
        std::string name;
        std::string bytes;
        int buttonCount;
        std::string lastCaption; // of slot buttonCount - 1
    };
    const Case cases[] = {
        {"without terminator the last record is not counted", noTerminator, 2, "B2"},
        {"with terminator", noTerminator + "\r\n", 3, "B3"},
        {"one record", noTerminator.substr(0, noTerminator.find("B2\r\n")) + "\r\n", 1, "B1"},
        {"empty list keeps the count", readBytes(kData + "/empty_list/input.ini"), 7, "(Untitled)"},
        {"more than twenty records", readBytes(kData + "/many_records/input.ini"), 20, "B20"},
        {"file ends in the fixed part", readBytes(kData + "/short_file/input.ini"), 7,
         "(Untitled)"},
        {"empty file", "", 7, "(Untitled)"},
        // The record of B3 ends after its caption: it is the last record read,
        // so it is not counted.
        {"record cut off after its caption",
         noTerminator.substr(0, noTerminator.find("B3\r\n") + 4), 2, "B2"},
        {"record cut off after its caption, without its line end",
         noTerminator.substr(0, noTerminator.find("B3\r\n") + 2), 2, "B2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuDefinition m = parseMenuDefinition(base, c.bytes);
        EXPECT_EQ(m.buttonCount, c.buttonCount);
        // Each expected count is at least 1, so the subtraction cannot wrap around to a huge
        // index.
        EXPECT_EQ(m.buttons[static_cast<std::size_t>(c.buttonCount - 1)].caption, c.lastCaption);
        EXPECT_EQ(m.buttons[19].command, "");
    }
}

// Fills the whole base with old buttons first, so that a slot the reader forgot to reset would
// still say "Old". Resetting matters because a shorter menu read over a longer one must not show
// leftovers.
TEST(MenuFileReader, SlotsAreResetOnEverySuccessfulRead) {
    MenuDefinition base;
    for (auto& b : base.buttons)
        b = {"Old", "cmd", 1, "arg", "desc"};
    const MenuDefinition m = readFixture("no_terminator", base);
    EXPECT_EQ(m.buttons[1].caption, "B2");
    // Slot 2 was read but not counted; 3..19 were not in the file.
    for (std::size_t k = 3; k < kButtonSlots; ++k) {
        EXPECT_EQ(m.buttons[k].caption, "(Untitled)");
        EXPECT_EQ(m.buttons[k].command, "");
        EXPECT_EQ(m.buttons[k].exitOnClick, 0);
        EXPECT_EQ(m.buttons[k].argument, "");
        EXPECT_EQ(m.buttons[k].description, "");
    }
}

TEST(MenuFileReader, FileEndingInTheFixedPartKeepsTheRestOfTheBase) {
    MenuDefinition base;
    base.buttonWidth = 123;
    base.defaultText = "kept";
    const MenuDefinition m = readFixture("short_file", base);
    EXPECT_EQ(m.caption, "Short");
    EXPECT_EQ(m.windowPosition, 3);
    EXPECT_EQ(m.buttonGap, 7);
    EXPECT_EQ(m.buttonWidth, 123);
    EXPECT_EQ(m.defaultText, "kept");
}

TEST(MenuFileReader, MissingFileChangesNothing) {
    TempDir dir;
    // An empty folder and an empty file name both give notFound; neither is an error of its own.
    EXPECT_EQ(readMenuDefinition({}, dir.path().string(), "orvamenu.ini").status,
              ReadStatus::notFound);
    EXPECT_EQ(readMenuDefinition({}, dir.path().string(), "").status, ReadStatus::notFound);
    // A name with path information never reaches outside the directory.
    std::filesystem::create_directory(dir.path() / "inner");
    // A readable menu really exists at this path, so the refusal below comes from the separator in
    // the name and not from a missing file. The same file is found once its folder is passed as
    // the directory.
    writeBytes(dir.file("inner/orvamenu.ini"), readBytes(kData + "/editor_written/expected.ini"));
    EXPECT_EQ(readMenuDefinition({}, dir.path().string(), "inner/orvamenu.ini").status,
              ReadStatus::notFound);
    EXPECT_EQ(readMenuDefinition({}, (dir.path() / "inner").string(), "orvamenu.ini").status,
              ReadStatus::found);
    // A directory whose name matches must not be taken for a menu file.
    std::filesystem::create_directory(dir.path() / "orvasub.ini");
    EXPECT_EQ(readMenuDefinition({}, dir.path().string(), "orvasub.ini").status,
              ReadStatus::notFound);
}

TEST(MenuFileReader, OnlyRegularFilesUpTo64MegabytesAreRead) {
    // make gets the path the reader will be asked for, but may create something else in that
    // folder, such as a link target or a name in other letter case.
    struct Case {
        const char* label;
        std::function<void(const std::filesystem::path&)> make;
        ReadStatus status;
    };
    const std::string menu = readBytes(kData + "/editor_written/expected.ini");
    // Builds a file of an exact size with a real menu at its front; resize_file fills the rest
    // with zero bytes, so the caption can still be checked. The size is captured by value because
    // the returned lambda outlives this call, while menu lives until the test ends.
    const auto sized = [&](std::uintmax_t size) {
        return [&menu, size](const std::filesystem::path& at) {
            writeBytes(at, menu);
            std::filesystem::resize_file(at, size);
        };
    };
    // What counts is the target of a link, not the link: one to a regular file is read, one to a
    // device is not. Reading /dev/zero would never reach an end, and opening a FIFO for reading
    // normally blocks until a writer appears, so a reader without these checks could hang here.
    // The limit is inclusive: 64u << 20 is 67108864 bytes, and one more is refused.
    const Case cases[] = {
        {"regular file", [&](const auto& at) { writeBytes(at, menu); }, ReadStatus::found},
        {"other letter case",
         [&](const auto& at) { writeBytes(at.parent_path() / "ORVAMENU.INI", menu); },
         ReadStatus::found},
        {"link to a regular file",
         [&](const auto& at) {
             writeBytes(at.parent_path() / "target", menu);
             std::filesystem::create_symlink(at.parent_path() / "target", at);
         },
         ReadStatus::found},
        {"64 MB exactly", sized(64u << 20), ReadStatus::found},
        {"one byte more", sized((64u << 20) + 1), ReadStatus::notFound},
        {"FIFO", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         ReadStatus::notFound},
        {"link to a device",
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
         ReadStatus::notFound},
        {"directory", [](const auto& at) { std::filesystem::create_directory(at); },
         ReadStatus::notFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A fresh folder for each case, as several of them create the same name and one must not
        // find the file of another.
        TempDir dir;
        c.make(dir.path() / "orvamenu.ini");
        const ReadResult result = readMenuDefinition({}, dir.path().string(), "orvamenu.ini");
        EXPECT_EQ(result.status, c.status);
        if (c.status == ReadStatus::found) {
            EXPECT_EQ(result.definition.caption, "Caf\u00e9 Menu");
        }
    }
}

// The s suffix keeps the NUL byte inside the string; a plain literal would be cut at "Cap" when
// converted.
TEST(MenuFileReader, MalformedLinesNeverHurt) {
    // A NUL byte, a 10 MB line and a lone CR inside the fixed part.
    std::string bytes = "h\r\nc\r\nCap\0tion\r\n"s;
    bytes += std::string(10 * 1024 * 1024, '9') + "\r\n";
    bytes += "5\rx\n7\r\n";
    const MenuDefinition m = parseMenuDefinition({}, bytes);
    EXPECT_EQ(m.caption, "Cap\0tion"s);
    EXPECT_EQ(m.backgroundFile.size(), 10u * 1024 * 1024);
    EXPECT_EQ(m.windowPosition, 0); // "5" is outside 0..4
    EXPECT_EQ(m.buttonGap, 5);      // "x" keeps the start value
    EXPECT_EQ(m.buttonWidth, 100);  // 7 is outside 20..500
}

// Descriptions and the default text store a line break as the marker, so some texts come back
// changed: a lone LF disappears, a lone CR returns as CR LF, and a typed marker cannot be told
// from a stored break. The description check also relies on the default button count covering slot
// 0.
TEST(MenuFileRoundTrip, LineBreaksAndMarkers) {
    struct Case {
        std::string written;
        std::string readBack;
    };
    const Case cases[] = {
        {"A\r\nB", "A\r\nB"},
        {"lone\nLF", "loneLF"},
        {"lone\rCR", "lone\r\nCR"},
        {"typed \u00b6 marker", "typed \r\n marker"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        MenuDefinition d;
        d.defaultText = c.written;
        d.buttons[0].description = c.written;
        const BuildResult built = buildMenuFile(d, editorWriter());
        ASSERT_EQ(built.outcome.status, WriteStatus::written);
        const MenuDefinition m = parseMenuDefinition({}, built.bytes);
        EXPECT_EQ(m.defaultText, c.readBack);
        EXPECT_EQ(m.buttons[0].description, c.readBack);
    }
}

// First-button positions are written with their fraction and rounded down on reading; control
// edges are read with their fraction and rounded down when converted from twips. Here 33.9 pixels
// become 508.5 twips and return as 33, so saving an unchanged menu can still move the control by a
// fraction of a pixel.
TEST(MenuFileRoundTrip, TwipsConversionsAreNotSymmetrical) {
    MenuDefinition d;
    d.firstButtonTop = firstButtonPixelsFromTwips(500, 15);
    d.controlLeft = 33.9; // as read from a file
    const double controlTwips = edgeTwipsFromPixels(d.controlLeft, 15);
    EXPECT_DOUBLE_EQ(controlTwips, 508.5);
    d.controlLeft = edgePixelsFromTwips(controlTwips, 15);
    const BuildResult built = buildMenuFile(d, editorWriter());
    EXPECT_NE(built.bytes.find("\r\n33.33333\r\n"), std::string::npos);
    const MenuDefinition m = parseMenuDefinition({}, built.bytes);
    EXPECT_EQ(firstButtonTwipsFromPixels(m.firstButtonTop, 15), 495);
    EXPECT_EQ(m.controlLeft, 33);
    // -1 / 15 is about -0.07; cutting off the fraction would give 0 instead.
    EXPECT_EQ(edgePixelsFromTwips(-1, 15), -1); // rounded towards minus infinity
    // Nothing is rounded in this direction, whatever the twips per pixel: 500 / 12 stays 41.67.
    EXPECT_DOUBLE_EQ(firstButtonPixelsFromTwips(500, 12), 41.666666666666667);
}

TEST(MenuFileRoundTrip, OnlyButtonCountRecordsAreWritten) {
    MenuDefinition d;
    // Gives all slots a caption, so that only buttonCount can be what stops the writer. Names
    // start at 0, so with a count of 4 the last one written is B3.
    for (int k = 0; k < kButtonSlots; ++k)
        d.buttons[static_cast<std::size_t>(k)].caption = "B" + std::to_string(k);
    d.buttonCount = 4;
    const BuildResult built = buildMenuFile(d, editorWriter());
    EXPECT_NE(built.bytes.find("\r\nB3\r\n"), std::string::npos);
    EXPECT_EQ(built.bytes.find("\r\nB4\r\n"), std::string::npos);
    // The five line ends are those of the exit flag, the empty argument and the empty description
    // of B3, followed by the two empty closing lines. A further record would put other text here.
    EXPECT_EQ(built.bytes.substr(built.bytes.size() - 10), "\r\n\r\n\r\n\r\n\r\n");
    const MenuDefinition m = parseMenuDefinition({}, built.bytes);
    EXPECT_EQ(m.buttonCount, 4);
    EXPECT_EQ(m.buttons[4].caption, "(Untitled)");
}

// A failed build must leave the existing menu as it was and no temporary file beside it, which the
// content and listing checks confirm. The message counts buttons from 1, so slot 0 is button 1.
TEST(MenuFileWriter, CharacterThatCannotBeStoredFailsTheBuild) {
    TempDir dir;
    const auto path = dir.file("orvamenu.ini");
    writeBytes(path, "old content");
    MenuDefinition d;
    d.buttons[0].caption = "Caf\u0101";
    const WriteOutcome outcome = writeMenuDefinition(d, path, editorWriter());
    EXPECT_EQ(outcome.status, WriteStatus::buildFailed);
    EXPECT_EQ(outcome.errorNumber, kErrorCharacterNotStorable);
    EXPECT_EQ(outcome.errorDescription,
              "The character \"\u0101\" (U+0101) in the caption of button 1 cannot be stored in a "
              "menu file.");
    EXPECT_EQ(readBytes(path), "old content");
    EXPECT_EQ(dir.listing(), "orvamenu.ini;");
}

// Unlike a description, the caption has no marker form for a break. Written as it stands it would
// take two lines and shift all the lines after it, so the build fails and hands back no bytes.
TEST(MenuFileWriter, LineBreakInAOneLineFieldFailsTheBuild) {
    MenuDefinition d;
    d.caption = "Two\r\nlines";
    const BuildResult built = buildMenuFile(d, editorWriter());
    EXPECT_EQ(built.outcome.status, WriteStatus::buildFailed);
    EXPECT_EQ(built.outcome.errorNumber, kErrorLineBreakInField);
    EXPECT_EQ(built.outcome.errorDescription, "The menu caption holds a line break.");
    EXPECT_EQ(built.bytes, "");
}

// Inputs the fuzzer found: each must read, and what was read must build again.
TEST(MenuFileRoundTrip, FuzzFoundFilesReadAndSaveAgain) {
    // The iteration order of a directory is unspecified, so the trace names the file that failed.
    for (const auto& entry : std::filesystem::directory_iterator(kData + "/fuzz_found")) {
        SCOPED_TRACE(entry.path().filename().string());
        const MenuDefinition m = parseMenuDefinition({}, readBytes(entry.path()));
        const BuildResult built = buildMenuFile(m, editorWriter());
        EXPECT_EQ(built.outcome.status, WriteStatus::written) << built.outcome.errorDescription;
        // The caption is stored on one line without marker conversion, so it has to survive the
        // second reading unchanged.
        EXPECT_EQ(parseMenuDefinition({}, built.bytes).caption, m.caption);
    }
}
