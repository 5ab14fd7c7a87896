// Orvdisc run as a program on real folders, every image read back by xorriso.

#include "core/build_info.h"
#include "disc/autorun_file.h"
#include "disc/fit_report.h"
#include "tests/disc/disc_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

using namespace orv::testing;
namespace fs = std::filesystem;

namespace {

// Builds the whole standard output of a run without findings: the head, the count line, the tool
// files line, the image's name and the fit report. The fit report is computed from the image's
// size on disk, and file_size throws where there is no file, so call this only after a run that
// has written the image.
std::string successOutput(const CdLayout& cd, const std::string& image) {
    return cd.head() + "Checked 2 menus: 0 errors, 0 warnings.\n" + CdLayout::kToolFilesLine +
           "Wrote " + image + "\n" + orv::disc::fitReport(fs::file_size(image));
}

// Gives a file one time, in whole seconds, as both its access and its modification time; a link
// would be stamped itself, not its target. A failed ASSERT_EQ here leaves only this helper: the
// failure is recorded, but the calling test runs on.
void setTime(const std::string& path, std::time_t seconds) {
    const timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

} // namespace

// Adds one file with a long name to the usual CD root, lists the image by each of its two sets of
// names, then compares the bytes of every file read back with those on disk.
TEST(OrvdiscImage, HoldsTheCdRootByJolietAndRockRidgeNamesWithoutTheToolsFiles) {
    CdLayout cd;
    const std::string longName = "A long name, with Blanks and Capitals.txt"; // more than ISO holds
    cd.write("Docs/" + longName, "long\n");
    TempDir out;
    const std::string image = out.file("demo.iso");

    const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", image});

    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.out, successOutput(cd, image));
    // The text "/\n/Docs\n" is 8 characters long, so the new line goes in right behind the
    // folder's own line. It belongs there, ahead of "manual.txt", because a capital A sorts before
    // small letters in byte order.
    const std::string expected =
        std::string(CdLayout::kImagePaths)
            .insert(std::string("/\n/Docs\n").size(), "/Docs/" + longName + "\n");
    EXPECT_EQ(imagePaths(image, true), expected);
    EXPECT_EQ(imagePaths(image, false), expected);
    // The listing is compared before the image is extracted, since "read" is made in the same
    // folder and would show up in it. Nothing but the image may be left, so a forgotten temporary
    // file fails here.
    EXPECT_EQ(out.listing(), "demo.iso;");

    extractImage(image, out.path() / "read");
    // This walk starts from the files in the image, so it finds wrong bytes and files the CD root
    // does not have. A file missing from the image would go unnoticed here; the path lists
    // compared above catch that.
    for (const auto& entry : fs::recursive_directory_iterator(out.path() / "read")) {
        if (entry.is_directory())
            continue;
        // Turns a path such as "read/Docs/manual.txt" below the output folder into
        // "Docs/manual.txt", which names the same file under the CD root.
        const fs::path relative = entry.path().lexically_relative(out.path() / "read");
        EXPECT_EQ(readBytes(entry.path()), readBytes(fs::path(cd.root()) / relative)) << relative;
    }
}

// The tools' own files stay off the disc, but a folder of the user's that merely bears such a
// name, here below Docs, must go on it with its contents.
TEST(OrvdiscImage, TakesAFolderNamedLikeATool) {
    CdLayout cd;
    fs::create_directories(cd.file("Docs/Orvedit"));
    cd.write("Docs/Orvedit/notes.txt", "notes");
    TempDir out;
    const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", out.file("t.iso")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(
        imagePaths(out.file("t.iso")),
        std::string(CdLayout::kImagePaths)
            .insert(std::string("/\n/Docs\n").size(), "/Docs/Orvedit\n/Docs/Orvedit/notes.txt\n"));
}

// Guards against anything in the image that depends on the place of the root, the name of the
// image file or the moment of the build.
TEST(OrvdiscImage, TwoBuildsOfTheSameRootAreByteIdenticalWhereverTheRootLies) {
    CdLayout cd;
    TempDir out;
    const ProcessRun first = runOrvdisc({"--set", cd.set(), "-o", out.file("first.iso")});
    TempDir elsewhere;
    const std::string copy = (elsewhere.path() / "copy").string();
    // The copy must keep the files' times, hence -a: without SOURCE_DATE_EPOCH the image takes its
    // times from the newest file, so freshly stamped copies would give another image.
    ASSERT_EQ(runProcess({"/bin/cp", "-a", cd.root(), copy}).status, 0);
    const ProcessRun second =
        runOrvdisc({"--set", copy + "/Orvamenu", "-o", out.file("second.iso")});

    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;
    // Compared as a whole: printing two images that differ helps nobody.
    EXPECT_TRUE(readBytes(out.file("first.iso")) == readBytes(out.file("second.iso")));
}

// Every time in the image comes from SOURCE_DATE_EPOCH, else from the newest
// file; the volume's creation time (offset 813 of the primary descriptor)
// tells which was used.
TEST(OrvdiscImage, TakesItsTimesFromSourceDateEpochElseFromTheNewestFile) {
    // A null epoch means that the variable is not set at all. That differs from "0", which is a
    // valid time and must give 1970, not fall back to the newest file.
    struct Case {
        const char* name;
        const char* epoch; // nullptr: not set
        // Sixteen digits: year, month, day, hour, minute, second and hundredths, in UTC.
        // 1700000000 is 2023-11-14 22:13:20, so it reads "20231114221320" followed by "00".
        const char* volumeTime;
        const char* fileListing; // xorriso's line for one file
    };
    const Case cases[] = {
        {"newest file", nullptr, "2030010100000000",
         "-r--r--r--    1 0        0              11 Jan  1  2030 '/Docs/manual.txt'"},
        {"epoch", "1700000000", "2023111422132000",
         "-r--r--r--    1 0        0              11 Nov 14  2023 '/Docs/manual.txt'"},
        {"epoch zero", "0", "1970010100000000",
         "-r--r--r--    1 0        0              11 Jan  1  1970 '/Docs/manual.txt'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CdLayout cd;
        // Seven characters and two line ends of two bytes each make the 11 bytes that the expected
        // listings show. The write has to come before setTime, as writing stamps the file with the
        // current time.
        cd.write("Docs/manual.txt", "newest!\r\n\r\n");
        setTime(cd.file("Docs/manual.txt"), 1893456000); // 2030-01-01 00:00 UTC
        TempDir out;
        const std::string image = out.file("t.iso");
        ProcessSetting setting;
        if (c.epoch != nullptr)
            setting.environment.push_back(std::string("SOURCE_DATE_EPOCH=") + c.epoch);
        const ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", image}, setting);
        ASSERT_EQ(run.status, 0) << run.err;

        // The field is 17 bytes long: the sixteen digits, then one byte for the distance from UTC,
        // which is zero. That byte is added as a character, because a string literal "\0" would
        // end at once and add nothing.
        EXPECT_EQ(imageSector(image, 16).substr(813, 17), std::string(c.volumeTime) + '\0');
        // The file itself must carry the chosen time too. In both epoch cases it is still dated
        // 2030 on disk, so the listing shows that the epoch replaces a file's own time and not
        // just the volume's.
        const ProcessRun listing =
            runProcess({XORRISO_PROGRAM, "-indev", image, "-lsdl", "/Docs/manual.txt"});
        EXPECT_EQ(listing.out, std::string(c.fileListing) + "\n");
    }
}

// The player is given by its full path on disk, yet the autorun file must name it from the CD root
// and with backslashes, as Windows reads it.
TEST(OrvdiscImage, WritesAMissingAutorunFileIntoTheImageOnly) {
    CdLayout cd;
    cd.remove("autorun.inf");
    TempDir out;
    const std::string image = out.file("a.iso");

    // Without an autorun file nothing marks the CD root: it is named.
    const ProcessRun run = runOrvdisc({"--set", cd.set(), "--root", cd.root(), "--autorun",
                                       cd.file("Orvamenu/Orvanta.exe"), "-o", image});

    ASSERT_EQ(run.status, 0) << run.err;
    // The output is that of any run without findings: the missing autorun file is neither warned
    // of nor counted, as --autorun supplies it.
    EXPECT_EQ(run.out, successOutput(cd, image));
    // The text goes straight into the image; the user's CD root must not gain a file from the run.
    EXPECT_FALSE(fs::exists(cd.file("autorun.inf")));
    extractImage(image, out.path() / "read");
    EXPECT_EQ(readBytes(out.path() / "read" / "autorun.inf"),
              "[autorun]\r\nopen=Orvamenu\\Orvanta.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n");
    // The list is the same as for a root that has its own autorun.inf, so the written one takes
    // the usual place and nothing else comes along.
    EXPECT_EQ(imagePaths(image), CdLayout::kImagePaths);
}

// A player named from the CD root, in a folder with a blank: the value is
// quoted, as Windows reads an unquoted one up to its first blank, and the
// image's own check reads the quotes.
TEST(OrvdiscImage, WritesTheAutorunFileForAPlayerNamedFromTheCdRootWithBlanksQuoted) {
    CdLayout cd;
    cd.remove("autorun.inf");
    fs::create_directories(cd.file("My Player"));
    cd.write("My Player/My Player.exe", "MZ");
    cd.write("My Player/My Icon.ico", "ico");
    TempDir out;
    const std::string image = out.file("a.iso");
    // The program is started in the output folder, which holds no "My Player". The relative name
    // can therefore be found only by resolving it against the CD root, not against the working
    // directory.
    ProcessSetting elsewhere;
    elsewhere.directory = out.path().string();

    const ProcessRun run = runOrvdisc({"--set", cd.set(), "--root", cd.root(), "--autorun",
                                       "My Player/My Player.exe", "-o", image},
                                      elsewhere);

    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("Wrote")),
              cd.head() + "Checked 2 menus: 0 errors, 0 warnings.\n" + CdLayout::kToolFilesLine);
    extractImage(image, out.path() / "read");
    const std::string written = readBytes(out.path() / "read" / "autorun.inf");
    EXPECT_EQ(written, "[autorun]\r\nopen=\"My Player\\My Player.exe\"\r\nicon=\"My "
                       "Player\\My Icon.ico\"\r\n");
    // Hands the text just read from the image to the check itself. No findings means that the
    // quoted paths, blanks included, lead to files that exist under the CD root.
    EXPECT_EQ(orv::disc::checkAutorunText(cd.root(), "autorun.inf", written).size(), 0u);
}

// An --autorun that is not needed is only a warning: the image is still written with exit status
// 0, and the root's own file wins.
TEST(OrvdiscImage, KeepsAnAutorunFileOfTheCdRootOverTheOneItWouldWrite) {
    CdLayout cd;
    TempDir out;
    const std::string image = out.file("a.iso");
    const ProcessRun run =
        runOrvdisc({"--set", cd.set(), "--autorun", cd.file("Orvamenu/readme.txt"), "-o", image});
    ASSERT_EQ(run.status, 0) << run.err;
    // Only the part before the "Wrote" line is compared. If that line never came, find would give
    // npos and substr would keep the whole output, so the comparison stays meaningful.
    EXPECT_EQ(run.out.substr(0, run.out.find("Wrote")),
              cd.head() + cd.file("autorun.inf") + ": warning: --autorun \"" +
                  cd.file("Orvamenu/readme.txt") +
                  "\" is not used: the CD root's own autorun file goes on the disc\n"
                  "Checked 2 menus: 0 errors, 1 warning.\n" +
                  CdLayout::kToolFilesLine);
    extractImage(image, out.path() / "read");
    EXPECT_EQ(readBytes(out.path() / "read" / "autorun.inf"), readBytes(cd.file("autorun.inf")));
}

// What the check finds decides whether an image is written: an error
// refuses it (exit 1, no file, an older image untouched) unless --force.
TEST(OrvdiscImage, RefusesTheImageOnAnErrorUnlessForced) {
    // The change is a plain function pointer, so its lambdas cannot capture; each gets the fresh
    // CD root of its own round and puts exactly one error into it.
    struct Case {
        const char* name;
        void (*change)(const CdLayout&);
        const char* findings; // the report, the CD root's path left out
    };
    // The second case needs a file system that tells upper from lower case: elsewhere "MANUAL.TXT"
    // would overwrite "manual.txt" and there would be no pair to report.
    const Case cases[] = {
        {"a button's target is missing", [](const CdLayout& cd) { cd.remove("Docs/manual.txt"); },
         "Orvamenu/orvamenu.ini:31: error: button 1 \"&Docs\": \"\\Docs\\manual.txt\" names no "
         "file under the CD root\n"
         "Checked 2 menus: 1 error, 0 warnings.\n"},
        {"names differing only in case",
         [](const CdLayout& cd) { cd.write("Docs/MANUAL.TXT", "other"); },
         "Docs/MANUAL.TXT: error: \"manual.txt\" beside it differs only in letter case; Windows "
         "shows only one of the two on the disc\n"
         "Checked 2 menus: 1 error, 0 warnings.\n"},
        {"autorun opens nothing",
         [](const CdLayout& cd) {
             cd.write("autorun.inf", "; made by hand\r\n[AutoRun]\r\nOpen = Orvamenu\\Player.exe "
                                     "/q\r\nicon=Orvamenu\\Orvicon.ico,0\r\n");
         },
         "autorun.inf:3: error: \"open=Orvamenu\\Player.exe /q\" names no file under the CD "
         "root\n"
         "Checked 2 menus: 1 error, 0 warnings.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CdLayout cd;
        c.change(cd);
        TempDir out;
        const std::string image = out.file("disc.iso");

        // Three runs share one output folder, and their order matters: first with no image there,
        // then over an older one, last with --force, which replaces that older one.
        ProcessRun run = runOrvdisc({"--set", cd.set(), "-o", image});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(cd.shortened(run.out),
                  cd.shortened(cd.head()) + c.findings + CdLayout::kToolFilesLine);
        EXPECT_EQ(run.err, "Orvdisc: no image written, as the check found errors (--force writes "
                           "it anyway)\n");
        EXPECT_EQ(out.listing(), "");

        writeBytes(image, "an older image");
        run = runOrvdisc({"--set", cd.set(), "-o", image});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(readBytes(image), "an older image");

        // Forcing changes neither the check nor its report: the same findings come out, followed
        // by the "Wrote" line and the fit report. Only the exit status and the image differ.
        run = runOrvdisc({"--force", "--set", cd.set(), "-o", image});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(cd.shortened(run.out), cd.shortened(cd.head()) + c.findings +
                                             CdLayout::kToolFilesLine + "Wrote " + image + "\n" +
                                             orv::disc::fitReport(fs::file_size(image)));
        EXPECT_EQ(out.listing(), "disc.iso;");
    }
}

// Each of these ends with exit status 2, one line on standard error, nothing on standard output
// and no image. Refusal over the content of the CD root gives status 1 instead.
TEST(OrvdiscImage, RefusesArgumentsThatMakeNoSense) {
    struct Case {
        const char* name;
        // "ROOT" and "OUT" stand for the two folders, "LINK" for a link to ROOT
        std::vector<std::string> arguments;
        const char* error; // the one line on standard error
    };
    // Paths are judged by where they lead, not by their text: with the root named as LINK, an
    // image under ROOT is still inside it. "--fo" begins both --force and --follow-outside-links,
    // and no shortened long option is taken at all.
    const Case cases[] = {
        {"image inside the CD root",
         {"--set", "ROOT/Orvamenu", "-o", "ROOT/Docs/disc.iso"},
         "Orvdisc: the image \"ROOT/Docs/disc.iso\" would lie inside the CD root \"ROOT\"; name a "
         "file outside it\n"},
        {"image is the CD root",
         {"--set", "ROOT/Orvamenu", "-o", "ROOT"},
         "Orvdisc: the image \"ROOT\" would lie inside the CD root \"ROOT\"; name a file outside "
         "it\n"},
        {"image inside the CD root named through a link",
         {"--set", "LINK/Orvamenu", "--root", "LINK", "-o", "ROOT/Docs/disc.iso"},
         "Orvdisc: the image \"ROOT/Docs/disc.iso\" would lie inside the CD root \"LINK\"; name a "
         "file outside it\n"},
        {"image is a folder",
         {"--set", "ROOT/Orvamenu", "-o", "OUT"},
         "Orvdisc: \"OUT\" is a folder\n"},
        {"no image named", {"--set", "ROOT/Orvamenu"}, "Orvdisc: -o IMAGE.iso is missing\n"},
        {"unknown option", {"--fast", "-o", "OUT/disc.iso"}, "Orvdisc: Unknown option 'fast'.\n"},
        {"unknown short option", {"-x", "-o", "OUT/disc.iso"}, "Orvdisc: Unknown option 'x'.\n"},
        {"a long option cut short",
         {"--fo", "-o", "OUT/disc.iso"},
         "Orvdisc: Unknown option 'fo'.\n"},
        {"option without its value",
         {"-o", "OUT/disc.iso", "--label"},
         "Orvdisc: Missing value after '--label'.\n"},
        {"a value for an option that takes none",
         {"--force=yes", "-o", "OUT/disc.iso"},
         "Orvdisc: Unexpected value after '--force'.\n"},
        {"two images",
         {"-o", "OUT/disc.iso", "OUT/other.iso"},
         "Orvdisc: takes no file name: \"OUT/other.iso\" (the image is named by -o)\n"},
        {"set outside the CD root",
         {"--set", "ROOT/Orvamenu", "--root", "ROOT/Docs", "-o", "OUT/d.iso"},
         "Orvdisc: the CD root \"ROOT/Docs\" does not contain the set folder \"ROOT/Orvamenu\"\n"},
        {"set is no folder",
         {"--set", "ROOT/autorun.inf", "-o", "OUT/disc.iso"},
         "Orvdisc: the set folder \"ROOT/autorun.inf\" is not a directory\n"},
        {"player outside the CD root",
         {"--set", "ROOT/Orvamenu", "--root", "ROOT/Orvamenu", "--autorun", "ROOT/autorun.inf",
          "-o", "OUT/disc.iso"},
         "Orvdisc: the player \"ROOT/autorun.inf\" is no file under the CD root "
         "\"ROOT/Orvamenu\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CdLayout cd;
        cd.remove("autorun.inf");
        // An autorun file marks the CD root, which the cases without --root depend on; its content
        // does not matter for that. It also serves as the existing file that is no set folder, and
        // as the player that lies outside the root.
        cd.write("autorun.inf", "");
        TempDir out;
        // The link gets a folder of its own, so that the output folder stays empty and its listing
        // can be compared with "".
        TempDir links;
        const std::string link = links.file("root");
        fs::create_directory_symlink(cd.root(), link);
        // Puts the real paths in for the three words, so "OUT/d.iso" becomes the output folder's
        // path followed by "/d.iso". The search begins again at the front after each replacement,
        // so the loop ends only if no path itself contains the word it replaces. Options such as
        // "--root" are untouched, being in small letters.
        const auto expand = [&](std::string text) {
            for (const auto& [word, path] : {std::pair<std::string, std::string>{"ROOT", cd.root()},
                                             {"OUT", out.path().string()},
                                             {"LINK", link}})
                for (std::size_t at; (at = text.find(word)) != std::string::npos;)
                    text.replace(at, word.size(), path);
            return text;
        };
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments)
            arguments.push_back(expand(a));

        const ProcessRun run = runOrvdisc(arguments);
        EXPECT_EQ(run.status, 2);
        // The expected message is expanded in the same way as the arguments, which requires the
        // program to quote each path as it was given: a root named through the link is reported by
        // the link.
        EXPECT_EQ(run.err, expand(c.error));
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(out.listing(), "");
        EXPECT_FALSE(fs::exists(cd.file("Docs/disc.iso")));
    }
}

// The primary volume descriptor (sector 16) holds the label in d-characters
// at offset 40, the Joliet one (sector 17) in UCS-2 at the same place.
TEST(OrvdiscImage, CutsTheVolumeLabelToWhatEachFormHolds) {
    // The Joliet label is kept here without padding, in 16-bit units; the test fills both forms up
    // to the field's length before comparing.
    struct Case {
        const char* name;
        std::vector<std::string> labelArguments;
        const char* primary;
        std::u16string joliet;
        const char* warning; // "" for none
    };
    // Both fields have 32 bytes: 32 characters in the primary form, but only 16 of two bytes each
    // in Joliet. So "Orvanta Demonstration", 21 characters, is cut only for Windows. A character
    // that a form cannot hold becomes one underscore, however many bytes it has in UTF-8. Capitals
    // and an underscore for a blank do not count as a loss: "Demo 2" becomes "DEMO_2" without a
    // warning.
    const Case cases[] = {
        {"the first menu's caption", {}, "MAIN", u"Main", ""},
        {"a label that fits", {"--label", "Demo 2"}, "DEMO_2", u"Demo 2", ""},
        {"longer than Joliet holds",
         {"--label", "Orvanta Demonstration"},
         "ORVANTA_DEMONSTRATION",
         u"Orvanta Demonstr",
         "Orvdisc: warning: the volume label \"Orvanta Demonstration\" loses characters: "
         "\"Orvanta Demonstr\" on Windows, \"ORVANTA_DEMONSTRATION\" on other systems\n"},
        {"longer than both",
         {"--label", "abcdefghijklmnopqrstuvwxyz0123456789"},
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",
         u"abcdefghijklmnop",
         "Orvdisc: warning: the volume label \"abcdefghijklmnopqrstuvwxyz0123456789\" loses "
         "characters: \"abcdefghijklmnop\" on Windows, \"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345\" on "
         "other systems\n"},
        {"letters beyond ASCII",
         {"--label", "Démo Café"},
         "D_MO_CAF_",
         u"Démo Café",
         "Orvdisc: warning: the volume label \"Démo Café\" loses characters: \"Démo Café\" on "
         "Windows, \"D_MO_CAF_\" on other systems\n"},
        {"a character beyond 16 bits",
         {"--label", "Demo \U0001F600"},
         "DEMO__",
         u"Demo _",
         "Orvdisc: warning: the volume label \"Demo \U0001F600\" loses characters: \"Demo _\" on "
         "Windows, \"DEMO__\" on other systems\n"},
        {"empty",
         {"--label", ""},
         "",
         u"",
         "Orvdisc: warning: the volume label is empty: the disc shows no name (--label names "
         "it)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CdLayout cd;
        TempDir out;
        const std::string image = out.file("l.iso");
        std::vector<std::string> arguments = c.labelArguments;
        for (const char* a : {"--set", "", "-o", ""})
            arguments.emplace_back(a);
        // The four arguments were added with empty values, to be filled in here by counting from
        // the end, since the label arguments in front vary in number. With a label there are six
        // in all, so the set goes to index 3 and the image to index 5.
        arguments[arguments.size() - 3] = cd.set();
        arguments.back() = image;

        const ProcessRun run = runOrvdisc(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        // Label warnings go to standard output, after the head and before the check's count, and
        // they do not change the exit status.
        EXPECT_EQ(run.out.substr(0, run.out.find("Checked")), cd.head() + c.warning);

        std::string primary = c.primary;
        // An unused rest of the field holds blanks, so "MAIN" is followed by 28 of them and the
        // empty label is 32 blanks.
        primary.resize(32, ' ');
        EXPECT_EQ(imageSector(image, 16).substr(40, 32), primary);
        std::string joliet;
        // Joliet stores each character with its high byte first: "é" becomes the bytes 00 E9, and
        // the blanks that fill the field become 00 20.
        for (std::size_t i = 0; i < 16; ++i) {
            const char16_t ch = i < c.joliet.size() ? c.joliet[i] : u' ';
            joliet += static_cast<char>(ch >> 8);
            joliet += static_cast<char>(ch & 0xFF);
        }
        const std::string jolietSector = imageSector(image, 17);
        // Makes sure that sector 17 really is a supplementary descriptor, type 2 followed by the
        // standard's mark, before an offset in it is trusted. The escape ends at the "C", which is
        // no octal digit.
        ASSERT_EQ(jolietSector.substr(0, 6), std::string("\2CD001"));
        EXPECT_EQ(jolietSector.substr(40, 32), joliet);
    }
}

// The same short options and words as the other three programs.
TEST(OrvdiscImage, AnswersHelpAndVersionByTheirShortAndLongNames) {
    // Help needs no other argument: the missing -o, an error with status 2 elsewhere, does not
    // matter here.
    const ProcessRun help = runOrvdisc({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    const std::string usage =
        "usage: Orvdisc [--set SET] [--root CD_ROOT] [--label LABEL] [--player | --autorun "
        "PLAYER]\n"
        "               [--force] [--follow-outside-links] -o IMAGE.iso\n";
    EXPECT_EQ(help.out.substr(0, usage.size()), usage);
    // These are pieces looked for anywhere in the help, some of them only the start of a line, so
    // the wording around them can change without breaking the test. Only the usage lines are held
    // to their place at the top.
    for (const char* line :
         {"  -h, --help                show this help and end\n",
          "  -v, --version             show the version and end\n", "      --follow-outside-links",
          "  -o, --output IMAGE.iso", "      --player              put the player for Windows",
          "$ORVANTA_PLAYER_DIR",
          "Exit status: 0 image written, 1 refused or failed, 2 bad "
          "arguments.\n"})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    EXPECT_EQ(runOrvdisc({"-h"}).out, help.out);
    for (const char* option : {"--version", "-v"}) {
        const ProcessRun version = runOrvdisc({option});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string("Orvdisc ") + orv::kProgramVersion + "\n");
    }
}
