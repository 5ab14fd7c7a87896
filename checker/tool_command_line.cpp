#include "checker/tool_command_line.h"

#include <getopt.h>

namespace orv::check {
namespace {

// Long-only options are told apart by numbers past every character.
constexpr int kFirstLongOnly = 1000;

std::string nameOf(const std::string& argument) {
    const std::string name = argument.substr(0, argument.find('='));
    return name.substr(name.find_first_not_of('-'));
}

} // namespace

ToolCommandLine readToolCommandLine(int argc, char* const* argv,
                                    const std::vector<ToolOption>& given) {
    std::vector<ToolOption> known = {{"help", 'h', false}, {"version", 'v', false}};
    known.insert(known.end(), given.begin(), given.end());

    std::vector<option> longOptions;
    std::string shortOptions = ":"; // a missing value is told apart from an unknown option
    for (std::size_t i = 0; i < known.size(); ++i) {
        const ToolOption& o = known[i];
        const int id = o.shortName != '\0' ? o.shortName : kFirstLongOnly + static_cast<int>(i);
        longOptions.push_back(
            {o.longName.c_str(), o.takesValue ? required_argument : no_argument, nullptr, id});
        if (o.shortName != '\0') {
            shortOptions += o.shortName;
            if (o.takesValue)
                shortOptions += ':';
        }
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});
    const auto optionOf = [&known](int id) -> const ToolOption* {
        for (std::size_t i = 0; i < known.size(); ++i)
            if (id == (known[i].shortName != '\0' ? known[i].shortName
                                                  : kFirstLongOnly + static_cast<int>(i)))
                return &known[i];
        return nullptr;
    };

    // getopt_long moves the names after the options as it goes: it works on
    // a copy of the vector, never on the caller's.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    ToolCommandLine line;
    // The parser keeps its place in globals: start it afresh, and let it
    // print nothing, so that each mistake is told in one line of our own.
    optind = 0;
    opterr = 0;
    for (;;) {
        int index = -1;
        const int c =
            getopt_long(argc, args.data(), shortOptions.c_str(), longOptions.data(), &index);
        if (c == -1)
            break;
        // The argument the parser has just taken stands before optind (or
        // two before, when it was the value of the one before it).
        const std::string given = args[static_cast<std::size_t>(optind - 1)];
        const bool longForm = given.rfind("--", 0) == 0;
        if (c == ':') {
            const std::string argument = longForm ? given.substr(0, given.find('='))
                                                  : std::string("-") + static_cast<char>(optopt);
            line.problem = "Missing value after '" + argument + "'.";
            return line;
        }
        if (c == '?') {
            const ToolOption* known = optopt != 0 ? optionOf(optopt) : nullptr;
            if (known != nullptr && longForm && given.find('=') != std::string::npos)
                line.problem = "Unexpected value after '--" + known->longName + "'.";
            else if (!longForm && optopt != 0)
                line.problem = std::string("Unknown option '") + static_cast<char>(optopt) + "'.";
            else
                line.problem = "Unknown option '" + nameOf(given) + "'.";
            return line;
        }
        const ToolOption* option = optionOf(c);
        // getopt_long takes any unique beginning of a long name; the
        // window programs take only whole names, and so does this.
        const bool separateValue = option->takesValue && optarg != nullptr && optind >= 2 &&
                                   optarg == args[static_cast<std::size_t>(optind - 1)];
        const std::string spelled =
            separateValue ? std::string(args[static_cast<std::size_t>(optind - 2)]) : given;
        if (index >= 0 && nameOf(spelled) != option->longName) {
            line.problem = "Unknown option '" + nameOf(spelled) + "'.";
            return line;
        }
        line.options[option->longName] = option->takesValue ? optarg : "";
    }
    for (int i = optind; i < argc; ++i)
        line.names.emplace_back(args[static_cast<std::size_t>(i)]);
    return line;
}

ToolCommandLine readToolCommandLine(const std::vector<std::string>& arguments,
                                    const std::vector<ToolOption>& options) {
    std::vector<std::string> texts = arguments;
    texts.insert(texts.begin(), "program");
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    return readToolCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

} // namespace orv::check
