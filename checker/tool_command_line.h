#pragma once

#include <map>
#include <string>
#include <vector>

namespace orv::check {

// One option of a command-line program beside the window programs.
struct ToolOption {
    std::string longName;  // without "--"
    char shortName = '\0'; // '\0' for a long option only
    bool takesValue = false;
};

// The command line as read: the options given (by their long names, with
// the last value given; "" for an option without value) and the names that
// follow, in order.
struct ToolCommandLine {
    std::map<std::string, std::string> options;
    std::vector<std::string> names;
    // "" when the line is sound, else one sentence in the window programs'
    // words: "Unknown option 'fast'.", "Missing value after '--set'.",
    // "Unexpected value after '--json'.".
    std::string problem;

    bool has(const std::string& longName) const { return options.count(longName) != 0; }
    std::string value(const std::string& longName) const {
        const auto found = options.find(longName);
        return found == options.end() ? std::string() : found->second;
    }
};

// Reads `argv` (argv[0] the program, as main receives it) with getopt_long,
// as Orvcheck and Orvdisc do: "-h, --help" and "-v, --version" are known to
// every program, then `options`. A long option must be spelled whole (no
// abbreviation, as in the window programs); "--" ends the options. Prints
// nothing.
ToolCommandLine readToolCommandLine(int argc, char* const* argv,
                                    const std::vector<ToolOption>& options);

// The same for arguments without the program's name.
ToolCommandLine readToolCommandLine(const std::vector<std::string>& arguments,
                                    const std::vector<ToolOption>& options);

} // namespace orv::check
