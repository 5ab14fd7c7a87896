// The one command-line reader of Orvcheck and Orvdisc: the window programs'
// short options and their words for a mistake.

#include "checker/tool_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orv::check::readToolCommandLine;

TEST(ToolCommandLine, ReadsOptionsAndNamesAndTellsMistakesInTheWindowProgramsWords) {
    struct Case {
        std::vector<std::string> arguments;
        std::string read; // "name=value;" for each option, then "[name]" for each name
        std::string problem;
    };
    // Options come out sorted by name, not in the order given, and a repeated one keeps its last
    // value. A value is taken as it stands, even with a dash in front, so "--set -o" sets "-o".
    // Shortened names such as "--fo" are refused.
    const Case cases[] = {
        {{}, "", ""},
        {{"-h"}, "help=;", ""},
        {{"--help"}, "help=;", ""},
        {{"-v"}, "version=;", ""},
        {{"--version"}, "version=;", ""},
        {{"-o", "a.iso", "--set", "S", "--force"}, "force=;o=a.iso;set=S;", ""},
        {{"--set=S", "-oa.iso"}, "o=a.iso;set=S;", ""},
        {{"--set", "A", "--set", "B"}, "set=B;", ""},
        {{"name", "--force", "other"}, "force=;[name][other]", ""},
        {{"--", "-name"}, "[-name]", ""},
        {{"--set", "-o"}, "set=-o;", ""},
        {{"--fast"}, "", "Unknown option 'fast'."},
        {{"--fast=1"}, "", "Unknown option 'fast'."},
        {{"-x"}, "", "Unknown option 'x'."},
        {{"-hx"}, "", "Unknown option 'x'."},
        {{"--fo"}, "", "Unknown option 'fo'."},
        {{"--se", "S"}, "", "Unknown option 'se'."},
        {{"--set"}, "", "Missing value after '--set'."},
        {{"-o"}, "", "Missing value after '-o'."},
        {{"--force=yes"}, "", "Unexpected value after '--force'."},
        {{"--help=me"}, "", "Unexpected value after '--help'."},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& a : c.arguments)
            trace += a + " ";
        SCOPED_TRACE(trace);
        // Each entry gives a name, a short letter or '\0' for none, and whether a value must
        // follow. The reader knows help and version without their being listed.
        const auto line = readToolCommandLine(
            c.arguments, {{"set", '\0', true}, {"force", '\0', false}, {"o", 'o', true}});
        EXPECT_EQ(line.problem, c.problem);
        // Where a mistake is expected, only its words are compared; what the reader leaves in
        // options and names is not tested.
        if (!c.problem.empty())
            continue;
        std::string read;
        for (const auto& [name, value] : line.options)
            read += name + "=" + value + ";";
        for (const std::string& name : line.names)
            read += "[" + name + "]";
        EXPECT_EQ(read, c.read);
    }
}
