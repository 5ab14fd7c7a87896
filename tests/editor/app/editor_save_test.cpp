/*
 * Checks what saving a menu writes, what it tells the user and what it leaves alone. Most tests
 * put a menu file in the fixture's directory, start the editor, change values through the panel or
 * canvas and call saveMenu, then compare messages, the modified flag and the bytes on disk.
 * Messages pile up in f.layer.shown, so tests that check what a save said clear the list after
 * start-up. Positions are held in twips and written in pixels, so some tests follow a value
 * through division, rounding and reading back.
 */
#include "core/menu_file.h"
#include "test_paths.h"
#include "tests/editor/editor_test_fixture.h"
#include "tests/editor/file_size_limit.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

const std::string kUnableToWrite = "Unable to write, please check filename entered and try again";

// The name box holds orvaother.ini, yet the ticked default option sends the save to orvamenu.ini.
// Three buttons in the panel against two in the loaded file show which file received the save.
TEST(EditorSave, DefaultWritesOrvamenuWhateverTheNameBoxSays) {
    EditorFixture f;
    f.writeMenu("orvaother.ini", menuLines(2));
    EditorModel& m = f.startEditor("orvaother.ini");
    m.panel().setButtonCount(3);
    m.panel().setDefaultChecked(true);
    f.layer.shown.clear();

    m.saveMenu();
    EXPECT_EQ(f.messageTexts(), std::vector<std::string>{"Menu Saved"});
    EXPECT_FALSE(m.flags().modified);
    EXPECT_EQ(readMenuDefinition({}, f.directory(), "orvamenu.ini").definition.buttonCount, 3);
    EXPECT_EQ(readBytes(f.path("orvaother.ini")), fileText(menuLines(2)));
    // Saving changes neither the current file nor the name box.
    EXPECT_EQ(m.currentMenuFile(), "orvaother.ini");
    EXPECT_EQ(m.panel().iniName(), "orvaother.ini");
}

TEST(EditorSave, UnderTheNameBoxsNameOnlyWhenItIsBare) {
    struct Case {
        std::string name;
        bool written;
    };
    const Case cases[] = {
        {"orvanew.ini", true},
        {"menu copy.txt", true}, // saved, though the Open dialog will not list it
        {"", false},
        {"../orvaout.ini", false},
        {"sub/orvaout.ini", false},
        {"C:\\orvaout.ini", false},
        {"D:orvaout.ini", false},
        {"..", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        // The editor works one level below the temporary directory, so a file written through ../
        // would still land where the search below finds it. The sub directory exists so that
        // sub/orvaout.ini is refused for its form and not for a missing directory.
        const std::filesystem::path program = f.dir.path() / "program";
        std::filesystem::create_directories(program / "sub");
        EditorModel m(f.layer, program.string(), 15);
        m.setView(&f.view);
        m.editorStartUp(std::nullopt, [] { return false; });
        m.panel().setButtonCount(2);
        m.panel().changeIniName(c.name);
        f.layer.shown.clear();
        const std::string before = f.dir.listing();

        m.saveMenu();
        EXPECT_EQ(f.messageTexts(),
                  std::vector<std::string>{c.written ? "Menu Saved" : kUnableToWrite});
        EXPECT_EQ(m.flags().modified, !c.written);
        // This holds after a successful save too, because the new file lands inside program and
        // not beside it.
        EXPECT_EQ(f.dir.listing(), before);
        // Searches the whole tree, since a misplaced file could be in any directory of it.
        // Orvedit.ini is left out because start-up writes it on first use.
        const auto written = [&](const std::filesystem::path& dir) {
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
                if (entry.is_regular_file() && entry.path().filename() != "Orvedit.ini")
                    names.push_back(entry.path().lexically_relative(dir).string());
            return names;
        };
        EXPECT_EQ(written(f.dir.path()), c.written ? std::vector<std::string>{"program/" + c.name}
                                                   : std::vector<std::string>{});
    }
}

TEST(EditorSave, AFileSizeLimitFailsTheSaveWithItsMessage) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    m.panel().setButtonCount(3);
    f.layer.shown.clear();
    const std::string before = f.dir.listing();
    {
        // The limit is confined to this block, so the save runs into it while the checks
        // afterwards work as usual.
        const FileSizeLimit limit(100);
        m.saveMenu();
    }
    EXPECT_EQ(f.messageTexts(), std::vector<std::string>{kUnableToWrite});
    EXPECT_TRUE(m.flags().modified);
    // The previous menu must survive whole; writing straight over it would have left it cut short
    // at the limit.
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")), fileText(menuLines(2)));
    EXPECT_EQ(f.dir.listing(), before);
}

TEST(EditorSave, ABuildFailureTellsTheErrorAndWritesNothing) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(2));
    EditorModel& m = f.startEditor();
    m.panel().setButtonCount(3);
    // The file holds one value per line, so a line break inside the caption would push the values
    // after it out of place. The old file must stay as it was.
    m.panel().changeMenuCaption("Line\nbreak");
    f.layer.shown.clear();

    m.saveMenu();
    EXPECT_EQ(f.messageTexts(),
              std::vector<std::string>{
                  "An Error Ocurred while saving: 1002: The menu caption holds a line break."});
    EXPECT_TRUE(m.flags().modified);
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")), fileText(menuLines(2)));
}

TEST(EditorSave, StartValuesAreWrittenAsTheirDigits) {
    EditorFixture f;
    EditorModel& m = f.startEditor();
    m.saveMenu();
    // One entry per line in file order, since a value is known by its position alone. At 15 twips
    // per pixel the first button's top of 120 becomes 8 and its left of 60 becomes 4.
    const std::string expected = fileText({
        "Orvanta Menu Editor Menu Definition File. Version: 4.2.0",
        editorWriter().comment,
        "",
        "logo.bmp",
        "0",
        "5",
        "100",
        "25",
        "8", // 120 twips
        "4", // 60 twips
        "0",
        "-",
        "-",
        "0",
        "0",
        "",
        "9",
        "False",
        "False",
        "False",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "0",
        "-1",
        "0",
        "Blank Button",
        "",
        "0",
        "",
        "",
        "",
        "",
    });
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")), expected);
}

// A file with every conversion that rounds, read at start-up, saved and
// compared byte for byte with what the editor must write.
TEST(EditorSave, RoundTripOfTheEdgeValues) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", {});
    std::filesystem::copy_file(std::string(ORV_TEST_DATA) + "/round_trip/input.ini",
                               f.path("orvamenu.ini"),
                               std::filesystem::copy_options::overwrite_existing);
    EditorModel& m = f.startEditor();
    ASSERT_TRUE(f.layer.shown.empty());
    const CanvasState& canvas = m.canvas().state();
    // The first button drops to whole pixels before the conversion to twips, 33 * 15 = 495. The
    // control and text positions keep their fractions: 33.9 * 15 = 508.5, -0.5 * 15 = -7.5 and
    // 16.5 * 15 = 247.5.
    EXPECT_DOUBLE_EQ(canvas.slots[0].rect.top, 495); // 33.9 read as 33 pixels
    EXPECT_DOUBLE_EQ(canvas.slots[0].rect.left, 0);  // 0.5 read as 0
    EXPECT_DOUBLE_EQ(canvas.controlLeft, 508.5);     // 33.9 kept with its fraction
    EXPECT_DOUBLE_EQ(canvas.controlTop, -7.5);       // -0.5
    EXPECT_DOUBLE_EQ(canvas.textLeft, 247.5);        // 16.5
    EXPECT_FLOAT_EQ(canvas.font.size, 9.75f);
    EXPECT_EQ(m.panel().orientationOption(), 1); // 2 selects "Horizontal"
    EXPECT_EQ(m.panel().settings().windowPosition, 3);
    EXPECT_EQ(m.panel().animationMotion(), 6);
    EXPECT_EQ(m.panel().animationOrder(), 1);
    EXPECT_EQ(canvas.slots[3].caption, "(Untitled)");

    m.saveMenu();
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")),
              readBytes(std::string(ORV_TEST_DATA) + "/round_trip/expected.ini"));
    // The written file opens again to the same menu, and saves to the same bytes.
    f.view.dialogAnswers = {frameAnswer()};
    // The second round shows that the rounding settles: a value rounded on the first read must not
    // shift again.
    m.openMenu();
    m.saveMenu();
    EXPECT_EQ(readBytes(f.path("orvamenu.ini")),
              readBytes(std::string(ORV_TEST_DATA) + "/round_trip/expected.ini"));
}

TEST(EditorSave, FirstButtonKeepsItsFractionAndReadsBackRoundedDown) {
    struct Case {
        int twipsPerPixel;
        double twips;
        std::string line;
        double readBack;
    };
    // Writing divides by the twips per pixel: 500 / 15 = 33.33333 and 500 / 12 = 41.66667. Reading
    // takes the whole pixels below and multiplies back: 33 * 15 = 495 and 41 * 12 = 492. Rounding
    // goes down and not towards zero, so -0.5 becomes -1 pixel, or -15 twips.
    const Case cases[] = {
        {15, 500, "33.33333", 495}, {12, 500, "41.66667", 492}, {15, 7.5, "0.5", 0},
        {15, -7.5, "-0.5", -15},    {15, 1500, "100", 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EditorFixture f(c.twipsPerPixel);
        f.writeMenu("orvamenu.ini", menuLines());
        EditorModel& m = f.startEditor();
        m.canvas().setFirstButtonPosition(c.twips, c.twips);
        m.saveMenu();
        const std::string bytes = readBytes(f.path("orvamenu.ini"));
        EXPECT_NE(bytes.find("\r\n25\r\n" + c.line + "\r\n" + c.line + "\r\n0\r\n"),
                  std::string::npos);
        f.view.dialogAnswers = {frameAnswer()};
        m.openMenu();
        EXPECT_DOUBLE_EQ(m.canvas().state().slots[0].rect.top, c.readBack);
        EXPECT_DOUBLE_EQ(m.canvas().state().slots[0].rect.left, c.readBack);
    }
}

TEST(EditorSave, AnEditedColourIsWrittenAsNumbers) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", {});
    std::filesystem::copy_file(std::string(ORV_TEST_DATA) + "/round_trip/input.ini",
                               f.path("orvamenu.ini"),
                               std::filesystem::copy_options::overwrite_existing);
    EditorModel& m = f.startEditor();
    m.canvas().setTextColour(10, 20, 30);
    m.saveMenu();
    const MenuDefinition d = readMenuDefinition({}, f.directory(), "orvamenu.ini").definition;
    EXPECT_EQ(d.textRed, "10");
    EXPECT_EQ(d.textGreen, "20");
    EXPECT_EQ(d.textBlue, "30");
}

TEST(EditorSave, SlotsBeyondTheCountKeepTheirContentButAreNotWritten) {
    EditorFixture f;
    f.writeMenu("orvamenu.ini", menuLines(5));
    EditorModel& m = f.startEditor();
    m.panel().setButtonCount(3);
    m.saveMenu();
    // Read from disk, because the editor itself still holds buttons 4 and 5.
    const MenuDefinition written = readMenuDefinition({}, f.directory(), "orvamenu.ini").definition;
    EXPECT_EQ(written.buttonCount, 3);
    EXPECT_EQ(written.buttons[3].caption, "(Untitled)");
    // Raising the count again brings buttons 4 and 5 back unchanged.
    m.panel().setButtonCount(5);
    EXPECT_EQ(m.canvas().state().slots[4].caption, "Button 5");
    // The caption comes from the canvas state and the command from the model's button list, so
    // both have to keep what lies beyond the count.
    EXPECT_EQ(m.buttons()[4].command, "\\docs\\5.txt");
    EXPECT_TRUE(m.canvas().state().slots[4].visible);
}

} // namespace
} // namespace orv::testing
