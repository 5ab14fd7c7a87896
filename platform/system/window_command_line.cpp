/*
 * Turns a window program's arguments into a WindowCommandLine and answers those that need no
 * window. readMainCommandLine converts argv to Qt strings, lets readWindowCommandLine decide, and
 * prints the text of any outcome but run. Parsing itself prints nothing and never ends the
 * process, so it can be called with any list of arguments. The caller must look at the outcome
 * before using the other fields.
 */
#include "platform/system/window_command_line.h"

#include "core/build_info.h"

#include <QCommandLineParser>
#include <cstdio>

namespace orv {
namespace {

// The help is written by hand, not generated from the parser, whose options carry no descriptions.
// An option added in readWindowCommandLine must be added here as well, and in the wizard's text if
// both programs take it.
constexpr const char* kEditorHelp =
    "usage: Orvedit [--set DIR] [--root DIR] [MENU_FILE]\n"
    "       Orvedit --try [--set DIR] [--root DIR] [NAME]\n"
    "The Orvanta Menu Editor: edits the menu MENU_FILE (orvamenu.ini by default) of a menu set.\n"
    "Only the file's name is used; the file lies in the set folder.\n"
    "\n"
    "  -h, --help         show this help and end\n"
    "  -v, --version      show the version and end\n"
    "      --set DIR      the set folder, where the menus and their bitmaps lie\n"
    "      --root DIR     the CD root, the folder the disc is made of\n"
    "      --try          try the menu NAME of the set as the player would show it\n"
    "      --             ends the options, so that a name can begin with \"-\"\n"
    "\n";

constexpr const char* kWizardHelp =
    "usage: Orvsetup [--set DIR] [--root DIR]\n"
    "The Orvanta Setup Wizard: builds a new menu of a menu set page by page.\n"
    "\n"
    "  -h, --help         show this help and end\n"
    "  -v, --version      show the version and end\n"
    "      --set DIR      the set folder, where the menus and their bitmaps lie\n"
    "      --root DIR     the CD root, the folder the disc is made of\n"
    "\n";

// The rules each window program follows, after its options. The wizard
// names no menu file, so only the editor's set folder can come from one.
constexpr const char* kEditorRules =
    "The set folder is --set DIR; else, for a program copied (or linked) into a set folder,\n"
    "that folder; else, for an installed program, the folder of the menu file named, or the\n"
    "current directory. An installed program given neither --set nor a menu file, started in\n"
    "the home folder or in a folder without an orvamenu.ini, first asks for the set folder in\n"
    "a folder dialog. The CD root is --root DIR, else the nearest folder from the set folder\n"
    "upwards that holds an autorun.inf (in any letter case), else the set folder.\n"
    "Exit status: 0 when the editor was closed, the folder dialog cancelled, the screen was\n"
    "too small or another editor works on the set folder (each told in a message box); 1 when\n"
    "--try could not read the menu file; 2 for a wrong option or folder.\n";

// Differs from the editor's rules in that no menu file can give the set folder, and status 1 does
// not occur.
constexpr const char* kWizardRules =
    "The set folder is --set DIR; else, for a program copied (or linked) into a set folder,\n"
    "that folder; else the current directory. An installed program given no --set, started in\n"
    "the home folder or in a folder without an orvamenu.ini, first asks for the set folder in\n"
    "a folder dialog. The CD root is --root DIR, else the nearest folder from the set folder\n"
    "upwards that holds an autorun.inf (in any letter case), else the set folder.\n"
    "Exit status: 0 when the wizard was finished or cancelled, or the folder dialog\n"
    "cancelled; 2 for a wrong option or folder.\n";

// Builds a refusal as one line led by the program's name, such as "Orvsetup: takes no file name:
// "a.ini"", with status 2.
WindowCommandLine refused(const QString& program, const QString& reason) {
    WindowCommandLine line;
    line.outcome = WindowCommandLine::Outcome::refused;
    line.text = program + QStringLiteral(": ") + reason + '\n';
    line.exitStatus = 2;
    return line;
}

} // namespace

// The checks run in a fixed order: parse errors, help, version, then file names. So --help
// together with an unknown option is refused, while --help with too many names still shows the
// help.
WindowCommandLine readWindowCommandLine(WindowProgram program, const QStringList& arguments) {
    const bool editor = program == WindowProgram::editor;
    const QString name = editor ? QStringLiteral("Orvedit") : QStringLiteral("Orvsetup");
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    // The value name "DIR" is what makes the option take a value; --try has none and is a plain
    // switch.
    const QCommandLineOption set("set", QString(), "DIR");
    const QCommandLineOption root("root", QString(), "DIR");
    const QCommandLineOption tryMenu("try");
    parser.addOptions({help, version, set, root});
    // Left unregistered for the wizard, so that --try is refused there as an unknown option.
    if (editor)
        parser.addOption(tryMenu);
    // parse only reports failure, where QCommandLineParser's process would print the error and
    // exit by itself.
    if (!parser.parse(arguments))
        return refused(name, parser.errorText());

    WindowCommandLine line;
    if (parser.isSet(help)) {
        line.outcome = WindowCommandLine::Outcome::help;
        line.text = editor ? QLatin1String(kEditorHelp) + QLatin1String(kEditorRules)
                           : QLatin1String(kWizardHelp) + QLatin1String(kWizardRules);
        return line;
    }
    if (parser.isSet(version)) {
        line.outcome = WindowCommandLine::Outcome::version;
        line.text = name + ' ' + QLatin1String(kProgramVersion) + '\n';
        return line;
    }
    const QStringList names = parser.positionalArguments();
    // Tested before the count, so the wizard refuses even a single name and gives its own reason.
    if (!editor && !names.isEmpty())
        return refused(name, QStringLiteral("takes no file name: \"%1\"").arg(names.first()));
    if (names.size() > 1)
        return refused(name, QStringLiteral("only one menu file can be named"));
    // Copied only when given, so that an absent option stays nullopt and can be told from an empty
    // value.
    if (parser.isSet(set))
        line.set = parser.value(set);
    if (parser.isSet(root))
        line.root = parser.value(root);
    // The editor test comes first because the wizard's parser does not know this option, and
    // asking it would log a warning.
    line.tryMenu = editor && parser.isSet(tryMenu);
    if (!names.isEmpty())
        line.menuFile = names.first();
    return line;
}

WindowCommandLine readMainCommandLine(WindowProgram program, int argc, char* argv[]) {
    QStringList arguments;
    // The program's name at index 0 is kept, since the parser skips the first entry.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    WindowCommandLine line = readWindowCommandLine(program, arguments);
    if (line.outcome != WindowCommandLine::Outcome::run) {
        // Encoded back to the locale's bytes, the reverse of fromLocal8Bit above, so a file name
        // quoted in a refusal prints as it was typed.
        const QByteArray text = line.text.toLocal8Bit();
        std::fwrite(text.data(), 1, static_cast<std::size_t>(text.size()),
                    line.exitStatus == 0 ? stdout : stderr);
    }
    return line;
}

} // namespace orv
