/*
 * Compares the checker's text and JSON reports with exact strings for sets that are clean, broken,
 * renamed, oddly named or hold an oversized file. The UTF-8 test fills a CheckReport by hand and
 * calls reportJson directly; the other tests change a MenuSet and run the whole checker on it.
 * Expected JSON is escaped twice in the literals, once for JSON and once for C++. hexOf spells the
 * bytes expected beside a file name that is not UTF-8.
 */
#include "checker/report_output.h"
#include "tests/checker/menu_set_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace orv;
using orv::testing::firstMenu;
using orv::testing::MenuSet;
using orv::testing::TempDir;

namespace {

// Gives two lower-case digits a byte. Without the cast a signed char \x80 would widen to ffffff80,
// and the three-byte buffer would cut it to "ff".
std::string hexOf(const std::string& bytes) {
    std::string hex;
    for (const char c : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
        hex += pair;
    }
    return hex;
}

} // namespace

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
    // `file_bytes` spells the whole path: check() cuts the directory from plain text, but its hex
    // digits do not match and stay.
    EXPECT_NE(
        run.out.find("{\"file\": \"orva\\ufffd.ini\", \"file_bytes\": \"" +
                     hexOf(set.path() + "/orva\xff.ini") +
                     "\", \"line\": 0, \"severity\": \"warning\", \"message\": \"no button of "
                     "the set reaches this menu\"}"),
        std::string::npos)
        << run.out;
}

TEST(RunChecker, AMenuFileNamedOnTheCommandLine) {
    MenuSet set;
    // The sub-menu's "&Back" still names orvamenu.ini after the rename, so a check that starts at
    // orvastart.ini reaches two menus and finds one error in the second.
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
        std::string bytes; // the exact bytes beside a text that is not UTF-8
    };
    // The first rows hold the smallest and largest code points of two, three and four bytes, and
    // U+D7FF just below the surrogates. Bad sequences are replaced byte by byte: "\xE2\x82x" gives
    // two U+FFFD and keeps the x. \x7f passes unchanged, as JSON demands escapes only for control
    // characters below U+0020.
    const Case cases[] = {
        {"plain", "plain", ""},
        {"\xC2\x80 \xC3\xA9 \xDF\xBF", "\xC2\x80 \xC3\xA9 \xDF\xBF", ""},
        {"\xE0\xA0\x80 \xED\x9F\xBF \xEF\xBF\xBF", "\xE0\xA0\x80 \xED\x9F\xBF \xEF\xBF\xBF", ""},
        {"\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF", ""},
        {"\xC0\x80", "\\ufffd\\ufffd", "c080"},                           // overlong
        {"\xC1\xBF", "\\ufffd\\ufffd", "c1bf"},                           // overlong
        {"\x80", "\\ufffd", "80"},                                        // lone continuation byte
        {"\xE0\x9F\x80", "\\ufffd\\ufffd\\ufffd", "e09f80"},              // overlong
        {"\xED\xA0\x80", "\\ufffd\\ufffd\\ufffd", "eda080"},              // a surrogate
        {"\xF0\x8F\xBF\xBF", "\\ufffd\\ufffd\\ufffd\\ufffd", "f08fbfbf"}, // overlong
        {"\xF4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd", "f4908080"}, // beyond U+10FFFF
        {"\xF5\x80", "\\ufffd\\ufffd", "f580"},
        {"\xC3", "\\ufffd", "c3"},                  // cut short
        {"\xE2\x82x", "\\ufffd\\ufffdx", "e28278"}, // bad third byte
        {"\xF0\x90\x80\xC0", "\\ufffd\\ufffd\\ufffd\\ufffd", "f09080c0"},
        {"\x1f\x7f", "\\u001f\x7f", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        check::CheckReport report;
        // The totals in the JSON follow from the findings' severities: this one error gives
        // "errors": 1.
        report.findings.push_back({"f", 1, check::Severity::error, c.text});
        const std::string bytes = c.bytes.empty() ? "" : ", \"message_bytes\": \"" + c.bytes + "\"";
        EXPECT_EQ(check::reportJson(report),
                  "{\"menus\": 0, \"findings\": [\n  {\"file\": \"f\", \"line\": 1, \"severity\": "
                  "\"error\", \"message\": \"" +
                      c.json + "\"" + bytes + "}\n], \"errors\": 1, \"warnings\": 0}\n");
    }
}

// A menu file whose name holds control characters is reported on one line,
// and its name can be recovered from the JSON form whatever its bytes.
TEST(RunChecker, NamesWithControlCharactersStayOnOneLine) {
    struct Case {
        std::string name;
        std::string text; // the name in the text form
        std::string json; // the name in the JSON form
    };
    // The text form escapes control characters but leaves \xff as it is; the JSON form replaces
    // \xff and keeps U+007F and U+009B. The literals are split after \x9b because a hex escape
    // takes in every hex digit that follows and would swallow the "2".
    const Case cases[] = {
        {"orva\nnew\n.ini", "orva\\nnew\\n.ini", "orva\\u000anew\\u000a.ini"},
        {"orva\x1b[2J.ini", "orva\\x1b[2J.ini", "orva\\u001b[2J.ini"},
        {"orva\r\t\x7f.ini", "orva\\r\\t\\x7f.ini", "orva\\u000d\\u0009\x7f.ini"},
        {"orva\xc2\x9b"
         "2J.ini",
         "orva\\u009b2J.ini",
         "orva\xc2\x9b"
         "2J.ini"},
        {"orva\xff\n.ini", "orva\xff\\n.ini", "orva\\ufffd\\u000a.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MenuSet set;
        // No button leads to this extra menu, so it draws one warning and is not among the 2 menus
        // counted.
        set.writeMenu(c.name, firstMenu());
        const auto run = set.check();
        EXPECT_EQ(run.out, c.text + ": warning: no button of the set reaches this menu\n"
                                    "Checked 2 menus: 0 errors, 1 warning.\n");
        // A name that is not UTF-8 comes with its bytes, the directory's included.
        const std::string bytes =
            c.name.find('\xff') == std::string::npos
                ? ""
                : ", \"file_bytes\": \"" + hexOf(set.path() + "/" + c.name) + "\"";
        const auto json = set.check({"--json"});
        EXPECT_NE(json.out.find("{\"file\": \"" + c.json + "\"" + bytes +
                                ", \"line\": 0, \"severity\": \"warning\", \"message\": \"no "
                                "button of the set reaches this menu\"}"),
                  std::string::npos)
            << json.out;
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
