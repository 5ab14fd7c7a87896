// How the two window programs read their command lines.

#include "core/build_info.h"
#include "platform/system/window_command_line.h"
#include "tests/support/window_test_main.h"

#include <QtTest>
#include <vector>

using orv::WindowCommandLine;
using orv::WindowProgram;
using Outcome = WindowCommandLine::Outcome;

// Both enums are column types of the tables below, so Qt has to know them before the tables are
// built.
Q_DECLARE_METATYPE(WindowProgram)
Q_DECLARE_METATYPE(Outcome)

class WindowCommandLineTest : public QObject {
    Q_OBJECT

  private slots:
    void parsing_data() {
        // A row gives the arguments without the program's name. The columns for optional values
        // are plain strings in which "-" means that no value was given, so no row can expect a
        // real value of "-".
        QTest::addColumn<WindowProgram>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("set");  // "-" for none
        QTest::addColumn<QString>("root"); // "-" for none
        QTest::addColumn<bool>("tryMenu");
        QTest::addColumn<QString>("menuFile"); // "-" for none
        const auto editor = WindowProgram::editor;
        const auto wizard = WindowProgram::wizard;
        QTest::newRow("editor, nothing") << editor << QStringList{} << Outcome::run << ""
                                         << "-"
                                         << "-" << false << "-";
        // The DOS path comes through exactly as typed: the parser neither turns the backslashes
        // nor checks that the file exists.
        QTest::newRow("a menu file keeps its meaning")
            << editor << QStringList{"C:\\Menus\\orva_01.ini"} << Outcome::run << ""
            << "-"
            << "-" << false << "C:\\Menus\\orva_01.ini";
        // Both spellings of an option's value are taken, as the next argument and after an equals
        // sign, and the menu file may follow the options.
        QTest::newRow("--set and --root")
            << editor << QStringList{"--set", "/d/Orvamenu", "--root=/d", "orva2.ini"}
            << Outcome::run << ""
            << "/d/Orvamenu"
            << "/d" << false << "orva2.ini";
        QTest::newRow("--try alone") << editor << QStringList{"--try"} << Outcome::run << ""
                                     << "-"
                                     << "-" << true << "-";
        // --try is a plain switch: the name after it is not its value but the ordinary menu file
        // argument.
        QTest::newRow("--try with a name")
            << editor << QStringList{"--try", "orva2.ini"} << Outcome::run << ""
            << "-"
            << "-" << true << "orva2.ini";
        // Without the "--" before it, this name would be read as options and refused, as -x is
        // below.
        QTest::newRow("a name beginning with - after --")
            << editor << QStringList{"--", "-orva.ini"} << Outcome::run << ""
            << "-"
            << "-" << false << "-orva.ini";
        // After "--" even --help is a file name, so the outcome is run and not help.
        QTest::newRow("--help after --")
            << editor << QStringList{"--", "--help"} << Outcome::run << ""
            << "-"
            << "-" << false << "--help";
        // An unknown option is not matched by its beginning, although it starts like --help. The
        // message names it without its dashes.
        QTest::newRow("unknown option") << editor << QStringList{"--help-me"} << Outcome::refused
                                        << "Orvedit: Unknown option 'help-me'.\n"
                                        << "-"
                                        << "-" << false << "-";
        // One wrong option refuses the whole line, and the menu file beside it is not reported
        // either.
        QTest::newRow("unknown short option")
            << editor << QStringList{"-x", "orvamenu.ini"} << Outcome::refused
            << "Orvedit: Unknown option 'x'.\n"
            << "-"
            << "-" << false << "-";
        QTest::newRow("--set without its folder")
            << editor << QStringList{"--set"} << Outcome::refused
            << "Orvedit: Missing value after '--set'.\n"
            << "-"
            << "-" << false << "-";
        // Neither name is kept: a refused line leaves the menu file unset instead of settling for
        // the first one.
        QTest::newRow("two menu files")
            << editor << QStringList{"a.ini", "b.ini"} << Outcome::refused
            << "Orvedit: only one menu file can be named\n"
            << "-"
            << "-" << false << "-";
        // The expected text is built from the program's own version constant, so the row holds
        // when the version changes.
        QTest::newRow("version") << editor << QStringList{"--version"} << Outcome::version
                                 << QString("Orvedit %1\n").arg(orv::kProgramVersion) << "-"
                                 << "-" << false << "-";
        // The order of the options is turned round from the editor's row, and the result is the
        // same.
        QTest::newRow("wizard, --set and --root")
            << wizard << QStringList{"--root", "/d", "--set", "/d/Orvamenu"} << Outcome::run << ""
            << "/d/Orvamenu"
            << "/d" << false << "-";
        QTest::newRow("wizard version") << wizard << QStringList{"-v"} << Outcome::version
                                        << QString("Orvsetup %1\n").arg(orv::kProgramVersion) << "-"
                                        << "-" << false << "-";
        // The wizard quotes the name it turns down, and the menu file stays unset.
        QTest::newRow("the wizard takes no file")
            << wizard << QStringList{"orvamenu.ini"} << Outcome::refused
            << "Orvsetup: takes no file name: "
               "\"orvamenu.ini\"\n"
            << "-"
            << "-" << false << "-";
        // The editor accepts this option; the wizard does not know it and answers as it would to a
        // misspelt one.
        QTest::newRow("the wizard has no --try")
            << wizard << QStringList{"--try"} << Outcome::refused
            << "Orvsetup: Unknown option 'try'.\n"
            << "-"
            << "-" << false << "-";
    }
    void parsing() {
        QFETCH(WindowProgram, program);
        QFETCH(QStringList, arguments);
        QFETCH(Outcome, outcome);
        QFETCH(QString, text);
        QFETCH(QString, set);
        QFETCH(QString, root);
        QFETCH(bool, tryMenu);
        QFETCH(QString, menuFile);
        // The reader expects the program's name as the first argument, as main receives it, so it
        // is put in front of the row's arguments.
        arguments.prepend(program == WindowProgram::editor ? "Orvedit" : "Orvsetup");
        const WindowCommandLine line = orv::readWindowCommandLine(program, arguments);
        QCOMPARE(line.outcome, outcome);
        QCOMPARE(line.text, text);
        // Derived from the outcome and so not a column: 2 for a refused line, 0 for run, help and
        // version.
        QCOMPARE(line.exitStatus, outcome == Outcome::refused ? 2 : 0);
        // A missing value turns into "-", the table's mark for none, so one comparison covers both
        // cases.
        QCOMPARE(line.set.value_or("-"), set);
        QCOMPARE(line.root.value_or("-"), root);
        QCOMPARE(line.tryMenu, tryMenu);
        QCOMPARE(line.menuFile.value_or("-"), menuFile);

        // The same from an argument vector as main receives it, which ends
        // in a null pointer; a line that prints nothing is read alike.
        if (outcome != Outcome::run)
            return;
        // These arrays own the characters that argv points into, so they are filled before any
        // pointer is taken and stay unchanged while argv is in use.
        std::vector<QByteArray> bytes;
        for (const QString& argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        // The reference is not const because argv needs writable characters, as main's has; data()
        // on a const array would give a const pointer.
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // The count leaves out the closing null: for "Orvedit --try" it is 2, while argv holds
        // three entries.
        const WindowCommandLine fromMain =
            orv::readMainCommandLine(program, int(bytes.size()), argv.data());
        QCOMPARE(fromMain.outcome, outcome);
        QCOMPARE(fromMain.set.value_or("-"), set);
        QCOMPARE(fromMain.root.value_or("-"), root);
        QCOMPARE(fromMain.tryMenu, tryMenu);
        QCOMPARE(fromMain.menuFile.value_or("-"), menuFile);
    }

    // The exit statuses are those of the manual pages, and the wizard, which
    // takes no menu file, names none in its rules.
    void helpNamesEveryOptionAndTheFolderRules_data() {
        // Only the beginning and the end of the help are compared word for word. The list of
        // options between them is searched for single entries, so its wording can change without
        // touching this table.
        QTest::addColumn<WindowProgram>("program");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("ending");
        // The 2 for a wrong option agrees with the exit status that the parsing test expects of a
        // refused line; a change to one has to be made in the other.
        QTest::newRow("editor")
            << WindowProgram::editor
            << "usage: Orvedit [--set DIR] [--root DIR] [MENU_FILE]\n"
               "       Orvedit --try [--set DIR] [--root DIR] [NAME]\n"
            << "that folder; else, for an installed program, the folder of the menu file named, "
               "or the\n"
               "current directory. An installed program given neither --set nor a menu file, "
               "started in\n"
               "the home folder or in a folder without an orvamenu.ini, first asks for the set "
               "folder in\n"
               "a folder dialog. The CD root is --root DIR, else the nearest folder from the set "
               "folder\n"
               "upwards that holds an autorun.inf (in any letter case), else the set folder.\n"
               "Exit status: 0 when the editor was closed, the folder dialog cancelled, the "
               "screen was\n"
               "too small or another editor works on the set folder (each told in a message "
               "box); 1 when\n"
               "--try could not read the menu file; 2 for a wrong option or folder.\n";
        // The wizard's rules leave out the part on the menu file's folder, and the test below
        // checks that the words "menu file" appear nowhere in its help.
        QTest::newRow("wizard")
            << WindowProgram::wizard << "usage: Orvsetup [--set DIR] [--root DIR]\n"
            << "The set folder is --set DIR; else, for a program copied (or linked) into a set "
               "folder,\n"
               "that folder; else the current directory. An installed program given no --set, "
               "started in\n"
               "the home folder or in a folder without an orvamenu.ini, first asks for the set "
               "folder in\n"
               "a folder dialog. The CD root is --root DIR, else the nearest folder from the set "
               "folder\n"
               "upwards that holds an autorun.inf (in any letter case), else the set folder.\n"
               "Exit status: 0 when the wizard was finished or cancelled, or the folder dialog\n"
               "cancelled; 2 for a wrong option or folder.\n";
    }
    void helpNamesEveryOptionAndTheFolderRules() {
        QFETCH(WindowProgram, program);
        QFETCH(QString, usage);
        QFETCH(QString, ending);
        for (const QString& option : {QString("--help"), QString("-h")}) {
            // The "x" stands in the place of the program's name. The usage still begins with
            // Orvedit or Orvsetup, so that name comes from the program asked for and not from the
            // first argument.
            const WindowCommandLine line = orv::readWindowCommandLine(program, {"x", option});
            QCOMPARE(line.outcome, Outcome::help);
            QCOMPARE(line.exitStatus, 0);
            QVERIFY(line.text.startsWith(usage));
            QVERIFY(line.text.endsWith(ending));
            // Checks both ways: the editor's help has to speak of a menu file, and the wizard's
            // must not.
            QCOMPARE(line.text.contains("menu file"), program == WindowProgram::editor);
            // The pieces with DIR show that the help gives the option together with its value, not
            // just the bare name.
            QStringList named{"--help",      "--version",         "--set DIR",     "--root DIR",
                              "autorun.inf", "The set folder is", "The CD root is"};
            // The two blanks after the dashes tell the entry for the bare "--" from the longer
            // options, where a letter follows the dashes.
            if (program == WindowProgram::editor)
                named << "--try"
                      << "--  ";
            for (const QString& text : named)
                QVERIFY2(line.text.contains(text), qPrintable(text));
        }
    }
};

ORV_COMMAND_LINE_TEST(WindowCommandLineTest)
#include "window_command_line_test.moc"
