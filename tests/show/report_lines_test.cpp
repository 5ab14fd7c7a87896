/*
 * Pins how a report puts a text or a box on one line: CR and LF become the two-character forms \r
 * and \n, a backslash is doubled, and tabs and UTF-8 bytes pass through.
 */
#include "show/report_lines.h"

#include <gtest/gtest.h>

namespace orv::testing {
namespace {

TEST(ReportLines, TextKeepsToOneLineWithItsBreaksAndBackslashesEscaped) {
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"", ""},
        {"Welcome", "Welcome"},
        {"two\r\nlines", "two\\r\\nlines"},
        {"a\rb\nc", "a\\rb\\nc"},
        {"\\setup\\setup.exe", "\\\\setup\\\\setup.exe"},
        {"\\r as written", "\\\\r as written"},
        {"caf\xC3\xA9 | tab\t", "caf\xC3\xA9 | tab\t"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportText(c.text), c.line) << c.text;
}

TEST(ReportLines, ABoxIsItsPlaceThenItsSize) {
    EXPECT_EQ(reportBox({12, 34, 100, 25}), "12 34 100 25");
    // A negative place and a zero size are written as they stand.
    EXPECT_EQ(reportBox({-3, 0, 0, 7}), "-3 0 0 7");
}

} // namespace
} // namespace orv::testing
