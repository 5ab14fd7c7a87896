#include "menu_set_fixture.h"
#include "report_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace orv;
using orv::testing::firstMenu;
using orv::testing::MenuSet;
using orv::testing::TempDir;

TEST(RunChecker, JsonHoldsTheSameFindings) {
    MenuSet set;
    MenuDefinition d = firstMenu();
    d.buttons[0].command = "\\Docs\\\"quoted\".pdf";
    d.buttons[3].command = "D:\\x";
    set.writeMenu("orvamenu.ini", d);
    const auto run = set.check({"--json"});
    EXPECT_EQ(
        run.out,
        "{\"menus\": 2, \"findings\": [\n"
        "  {\"file\": \"orvamenu.ini\", \"line\": 31, \"severity\": \"warning\", \"message\": "
        "\"button 1 \\\"&Docs\\\": \\\"\\\\Docs\\\\\\\"quoted\\\".pdf\\\": the name "
        "\\\"\\\"quoted\\\".pdf\\\" holds \\\"\\\"\\\"\"},\n"
        "  {\"file\": \"orvamenu.ini\", \"line\": 31, \"severity\": \"error\", \"message\": "
        "\"button 1 \\\"&Docs\\\": \\\"\\\\Docs\\\\\\\"quoted\\\".pdf\\\" names no file under "
        "the CD root\"},\n"
        "  {\"file\": \"orvamenu.ini\", \"line\": 46, \"severity\": \"warning\", \"message\": "
        "\"button 4 \\\"&Web\\\": \\\"D:\\\\x\\\" is on drive D:, which the CD cannot "
        "guarantee on the user's machine\"}\n"
        "], \"errors\": 1, \"warnings\": 2}\n");
    EXPECT_EQ(run.status, 1);
}

TEST(RunChecker, JsonOfACleanSetAndOfAnUnreadableOne) {
    MenuSet set;
    EXPECT_EQ(set.check({"--json"}).out,
              "{\"menus\": 2, \"findings\": [], \"errors\": 0, \"warnings\": 0}\n");
    set.remove("orvamenu.ini");
    const auto run = set.check({"--json"});
    EXPECT_EQ(run.out, "{\"menus\": 0, \"findings\": [\n"
                       "  {\"file\": \"orvamenu.ini\", \"line\": 0, \"severity\": \"error\", "
                       "\"message\": \"the first menu \\\"orvamenu.ini\\\" names no file in the "
                       "menu directory\"}\n"
                       "], \"errors\": 1, \"warnings\": 0}\n");
    EXPECT_EQ(run.status, 2);
}

TEST(RunChecker, JsonEscapesControlCharactersAndBadBytes) {
    MenuSet set;
    MenuDefinition d = firstMenu();
    d.buttons[0].caption = "Tab\there";
    d.buttons[0].command = "\\none.txt";
    set.writeMenu("orvamenu.ini", d);
    set.writeMenu("orva\xff.ini", d); // not UTF-8: no Windows-1252 name looks so on disk
    const auto run = set.check({"--json"});
    EXPECT_NE(run.out.find("\"button 1 \\\"Tab\\u0009here\\\": \\\"\\\\none.txt\\\" names"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("{\"file\": \"orva\\ufffd.ini\", \"line\": 0, \"severity\": "
                           "\"warning\", \"message\": \"no button of the set reaches this menu\"}"),
              std::string::npos)
        << run.out;
}

TEST(RunChecker, AMenuFileNamedOnTheCommandLine) {
    MenuSet set;
    std::filesystem::rename(set.file("orvamenu.ini"), set.file("orvastart.ini"));
    const auto run = set.checkWith({set.file("orvastart.ini")});
    EXPECT_EQ(run.out, "orvamore.ini:31: error: button 1 \"&Back\": sub-menu \"orvamenu.ini\" "
                       "names no file in the menu directory\n"
                       "Checked 2 menus: 1 error, 0 warnings.\n");
    EXPECT_EQ(run.status, 1);
}

// Messages hold names from disk that need not be UTF-8: every byte that does
// not start a well-formed sequence becomes U+FFFD, the rest passes unchanged.
TEST(RunChecker, JsonKeepsWellFormedUtf8AndReplacesTheRest) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xC2\x80 \xC3\xA9 \xDF\xBF", "\xC2\x80 \xC3\xA9 \xDF\xBF"},
        {"\xE0\xA0\x80 \xED\x9F\xBF \xEF\xBF\xBF", "\xE0\xA0\x80 \xED\x9F\xBF \xEF\xBF\xBF"},
        {"\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF"},
        {"\xC0\x80", "\\ufffd\\ufffd"},                       // overlong
        {"\xC1\xBF", "\\ufffd\\ufffd"},                       // overlong
        {"\x80", "\\ufffd"},                                  // lone continuation byte
        {"\xE0\x9F\x80", "\\ufffd\\ufffd\\ufffd"},            // overlong
        {"\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd"},            // a surrogate
        {"\xF0\x8F\xBF\xBF", "\\ufffd\\ufffd\\ufffd\\ufffd"}, // overlong
        {"\xF4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"}, // beyond U+10FFFF
        {"\xF5\x80", "\\ufffd\\ufffd"},
        {"\xC3", "\\ufffd"},              // cut short
        {"\xE2\x82x", "\\ufffd\\ufffdx"}, // bad third byte
        {"\xF0\x90\x80\xC0", "\\ufffd\\ufffd\\ufffd\\ufffd"},
        {"\x1f\x7f", "\\u001f\x7f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        check::CheckReport report;
        report.findings.push_back({"f", 1, check::Severity::error, c.text});
        EXPECT_EQ(check::reportJson(report),
                  "{\"menus\": 0, \"findings\": [\n  {\"file\": \"f\", \"line\": 1, \"severity\": "
                  "\"error\", \"message\": \"" +
                      c.json + "\"}\n], \"errors\": 1, \"warnings\": 0}\n");
    }
}

TEST(RunChecker, AMenuFileTooLargeToBeRealIsNotRead) {
    MenuSet set;
    std::filesystem::resize_file(set.file("orvamore.ini"), 64u * 1024 * 1024 + 1); // sparse
    const auto run = set.check();
    EXPECT_EQ(run.out, "orvamenu.ini:41: error: button 3 \"&More\": sub-menu \"orvamore.ini\" "
                       "cannot be read\n"
                       "Checked 1 menu: 1 error, 0 warnings.\n");
}
