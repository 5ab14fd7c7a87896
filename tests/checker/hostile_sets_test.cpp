// Sets no author means to make: each is checked whole, in time and memory
// that grow with what the set holds.
#include "tests/checker/menu_set_fixture.h"
#include "tests/support/child_run.h"

#include <gtest/gtest.h>

#include <string>

using namespace orv;
using orv::testing::firstMenu;
using orv::testing::MenuSet;

namespace {

constexpr std::size_t kMegabyte = 1u << 20;

// Sanitizers keep freed memory aside for a while and pad what is allocated.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kAllowanceKilobytes = 1024 * 1024;
#else
constexpr long kAllowanceKilobytes = 0;
#endif

} // namespace

// A "\" command of 45 MB that goes down and up again nine million times:
// legal input, looked up in one pass.
TEST(HostileSets, ALongPathCommandIsCheckedInOnePass) {
    std::string command;
    command.reserve(45 * kMegabyte);
    while (command.size() < 45 * kMegabyte - 64)
        command += "\\Docs\\..";
    command += "\\Docs\\manual.txt";
    MenuSet set;
    {
        MenuDefinition d = firstMenu();
        d.buttons[0].command = command;
        set.writeMenu("orvamenu.ini", d);
    }
    const std::string expected = "orvamenu.ini:31: warning: button 1 \"&Docs\": \"" + command +
                                 "\": the name \"..\" ends in a dot\n"
                                 "Checked 2 menus: 0 errors, 1 warning.\n";
    command = {};
    const auto run = orv::testing::runInChild([&set, &expected] {
        const auto checked = set.check();
        return checked.status == 0 && checked.out == expected;
    });
    EXPECT_TRUE(run.passed);
    // The file, the text read from it, the finding and the report: a few
    // copies of the command, where a vector of its names took twenty-six.
    EXPECT_LT(run.peakKilobytes, 450 * 1024 + kAllowanceKilobytes);
    EXPECT_LT(run.seconds, 30);
    std::printf("45 MB command: %.1f s, peak %ld kB\n", run.seconds, run.peakKilobytes);
}
