// F7's questions and messages without windows: whether to go on after the
// check, where the image goes, the set's last image, and the closing message.

#include "core/application_titles.h"
#include "editor/disc/disc_image_model.h"
#include "tests/core/test_files.h"
#include "tests/support/scripted_window_layer.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <sys/stat.h>

using namespace orv;
using namespace orv::testing;
using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

namespace fs = std::filesystem;

namespace {

// A CD root "discs/product" beside a folder "out", and the place the last
// image's name is kept.
struct ImageFolders {
    ImageFolders() {
        // "discs/product" and "out" are made here, but the folder of the name file is not: keeping
        // an image's name has to create it.
        fs::create_directories(root());
        fs::create_directories(dir.path() / "out");
        model.setImageNameFile(nameFile());
    }
    std::string root() const { return (dir.path() / "discs/product").string(); }
    std::string out(const std::string& name) const { return (dir.path() / "out" / name).string(); }
    std::string nameFile() const {
        return (dir.path() / "state/orvanta/Orvedit-1234.image").string();
    }

    // The layer has to come before the model, which is constructed with it.
    TempDir dir;
    ScriptedWindowLayer layer;
    DiscImageModel model{layer};
};

// Only the severity matters to the tests; the path, line and text are fillers.
check::Finding finding(check::Severity severity) {
    return {"/set/orvamenu.ini", 36, severity, "something"};
}

} // namespace

TEST(DiscImageModel, SuggestsAnImageBesideTheCdRootNamedAfterIt) {
    // The paths need not exist, so the name is worked out from the text alone: a slash at the end
    // is dropped and "." and ".." are resolved, which turns "/discs/./product/../other" into
    // "/discs/other". The root has no name to borrow and gets "disc".
    const struct {
        const char* cdRoot;
        const char* image;
    } cases[] = {
        {"/discs/product", "/discs/product.iso"},
        {"/discs/product/", "/discs/product.iso"},
        {"/discs/my product", "/discs/my product.iso"},
        {"/discs/./product/../other", "/discs/other.iso"},
        {"/", "/disc.iso"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiscImageModel::suggestedImagePath(c.cdRoot), c.image) << c.cdRoot;
}

TEST(DiscImageModel, AsksWhetherToGoOnOnlyWhenTheCheckFoundAnError) {
    const struct {
        const char* name;
        std::vector<check::Finding> findings;
        // Left empty where no question may come; the layer's record is checked for that below.
        std::deque<bool> answers;
        bool asked;
        bool goesOn;
    } cases[] = {
        {"nothing found", {}, {}, false, true},
        {"warnings only",
         {finding(check::Severity::warning), finding(check::Severity::warning)},
         {},
         false,
         true},
        {"an error, made anyway",
         {finding(check::Severity::warning), finding(check::Severity::error)},
         {true},
         true,
         true},
        {"an error, not made", {finding(check::Severity::error)}, {false}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWindowLayer layer;
        layer.answers = c.answers;
        DiscImageModel model(layer);
        check::CheckReport report;
        report.findings = c.findings;
        // One error among warnings is enough for the question, and without an error the answer is
        // true at once.
        EXPECT_EQ(model.makeAfterCheck(report), c.goesOn);
        const std::vector<Shown> asked = {
            {Kind::askNoByDefault,
             "The check found errors in the menu set; the \"Check Menu Set\" window lists them.\r"
             "A disc made from it will not work as it should.\r"
             "\r"
             "Make it anyway?",
             kEditorTitle, MessageIcon::question}};
        EXPECT_EQ(layer.shown, c.asked ? asked : std::vector<Shown>{});
        EXPECT_TRUE(layer.unexpected.empty());
    }
}

// Links that lead outside the CD root are left off the disc unless the
// author, asked with No as the default, wants them.
TEST(DiscImageModel, AsksWhetherToTakeWhatLinksOutsideTheCdRootLeadTo) {
    const struct {
        const char* name;
        int links;
        std::deque<bool> answers;
        bool takes;
        // Null where no question is expected. At most five links are named, each on a line of its
        // own ending in "\r"; with seven, the rest is 7 - 5 = 2, hence "and 2 more".
        const char* named; // the lines naming the links
    } cases[] = {
        {"no link outside", 0, {}, false, nullptr},
        {"two, left out", 2, {false}, false, "/cd/l0 -> /etc/0\r/cd/l1 -> /etc/1\r"},
        {"two, taken", 2, {true}, true, "/cd/l0 -> /etc/0\r/cd/l1 -> /etc/1\r"},
        {"seven: five named, the rest counted",
         7,
         {false},
         false,
         "/cd/l0 -> /etc/0\r/cd/l1 -> /etc/1\r/cd/l2 -> /etc/2\r/cd/l3 -> /etc/3\r"
         "/cd/l4 -> /etc/4\rand 2 more\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWindowLayer layer;
        layer.answers = c.answers;
        DiscImageModel model(layer);
        disc::DiscTree tree;
        for (int i = 0; i < c.links; ++i)
            tree.outsideLinks.push_back("/cd/l" + std::to_string(i) + " -> /etc/" +
                                        std::to_string(i));
        EXPECT_EQ(model.takeOutsideLinks(tree), c.takes);
        // Null is dealt with first, because it must not be joined to the std::string in the other
        // branch.
        if (c.named == nullptr) {
            EXPECT_EQ(layer.shown, std::vector<Shown>{});
        } else {
            EXPECT_EQ(layer.shown,
                      (std::vector<Shown>{
                          {Kind::askNoByDefault,
                           std::string("Links in the folder the disc is made of lead to places "
                                       "outside it:\r") +
                               c.named +
                               "\rWhat they lead to is left off the disc, as it may be private: "
                               "anyone can read a disc.\r\rPut it on the disc anyway?",
                           kEditorTitle, MessageIcon::question}}));
        }
        EXPECT_TRUE(layer.unexpected.empty());
    }
}

TEST(DiscImageModel, TakesTheChosenImageAndKeepsItForTheSet) {
    ImageFolders f;
    EXPECT_EQ(f.model.lastImage(), "");
    // One scripted choice for each of the two chooseImage calls, taken in order.
    f.layer.chosenFiles = {f.out("first.iso"), f.out("second.iso")};

    EXPECT_EQ(f.model.chooseImage(f.root()), f.out("first.iso"));
    // Kept as one line: the full path and a line end.
    EXPECT_EQ(readBytes(f.nameFile()), f.out("first.iso") + "\n");
    // The folder it is kept in is the user's alone.
    struct stat info {};
    ASSERT_EQ(::stat(fs::path(f.nameFile()).parent_path().c_str(), &info), 0);
    // The mask removes the file type bits that st_mode also holds, leaving the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The next dialog opens on it.
    EXPECT_EQ(f.model.chooseImage(f.root()), f.out("second.iso"));
    // The recorded text is the path the dialog opens on: the suggestion beside the CD root at
    // first, then the image chosen before.
    EXPECT_EQ(f.layer.shown, (std::vector<Shown>{{Kind::chooseSaveFile,
                                                  (f.dir.path() / "discs/product.iso").string(),
                                                  "Make Disc Image", MessageIcon::none},
                                                 {Kind::chooseSaveFile, f.out("first.iso"),
                                                  "Make Disc Image", MessageIcon::none}}));
    EXPECT_EQ(f.layer.lastFileFilter, "Disc images (*.iso)");
    // The second choice has replaced the first; only one image is kept for a set.
    EXPECT_EQ(f.model.lastImage(), f.out("second.iso"));

    // Another set keeps its own.
    ScriptedWindowLayer layer;
    // A model with another name file, which does not exist yet: a missing file reads as no last
    // image and is not an error.
    DiscImageModel other(layer);
    other.setImageNameFile((f.dir.path() / "state/orvanta/Orvedit-5678.image").string());
    EXPECT_EQ(other.lastImage(), "");
}

TEST(DiscImageModel, RefusesAnImageInTheCdRoot) {
    // "linked" is a link to the CD root "discs/product".
    const struct {
        const char* name;
        const char* cdRoot; // both under the temporary folder
        const char* image;
    } cases[] = {
        {"in the root", "discs/product", "discs/product/product.iso"},
        {"in a folder below", "discs/product", "discs/product/Docs/product.iso"},
        {"the root itself", "discs/product", "discs/product"},
        {"through a link to the root", "discs/product", "linked/product.iso"},
        {"in a root named through a link", "linked", "discs/product/product.iso"},
        {"with dot-dot", "discs/product", "out/../discs/product/x.iso"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageFolders f;
        // Made anew for each row, because each row has its own temporary folder.
        fs::create_directory_symlink(f.root(), f.dir.path() / "linked");
        const std::string cdRoot = (f.dir.path() / c.cdRoot).string();
        f.layer.chosenFiles = {(f.dir.path() / c.image).string()};
        EXPECT_EQ(f.model.chooseImage(cdRoot), std::nullopt);
        // Two entries: the file dialog and then the refusal. The dialog does not open again by
        // itself, although the message asks for another place. An assertion, since the next check
        // reads the second entry.
        ASSERT_EQ(f.layer.shown.size(), 2u);
        // The message names the CD root as it was given, so the row with "linked" shows the link
        // and not the folder behind it.
        EXPECT_EQ(f.layer.shown[1],
                  (Shown{Kind::message,
                         "The disc image cannot be saved in the folder the disc is made of:\r" +
                             cdRoot + "\r\rPlease choose a place outside it.",
                         kEditorTitle, MessageIcon::critical}));
        // A refused image is not kept, so the next dialog will not open on it.
        EXPECT_FALSE(fs::exists(f.nameFile()));
    }
}

TEST(DiscImageModel, ACancelledDialogChoosesNothing) {
    ImageFolders f;
    // An empty path is how the layer stands for a cancelled dialog. It gives no image and no
    // message, and leaves nothing in the name file.
    f.layer.chosenFiles = {""};
    EXPECT_EQ(f.model.chooseImage(f.root()), std::nullopt);
    EXPECT_EQ(f.layer.shown.size(), 1u);
    EXPECT_FALSE(fs::exists(f.nameFile()));
}

TEST(DiscImageModel, ALastImageFileThatHoldsNoPathIsPassedOver) {
    const struct {
        const char* name;
        // The content must be one absolute path with at most one line end after it; anything else
        // counts as no last image. The length 14 in the last row is needed because a string made
        // from the literal alone would end at the zero byte and hold just "/discs/a", a valid
        // path: 8 characters, the zero, ".iso" and the line end make 14.
        std::string content;
        const char* last;
    } cases[] = {
        {"a path", "/discs/a.iso\n", "/discs/a.iso"},
        {"without its line end", "/discs/a.iso", "/discs/a.iso"},
        {"empty", "", ""},
        {"a relative path", "a.iso\n", ""},
        {"two lines", "/discs/a.iso\n/discs/b.iso\n", ""},
        {"a zero byte", std::string("/discs/a\0.iso\n", 14), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImageFolders f;
        // The fixture leaves this folder out, so it has to be made before the file can be written
        // directly.
        fs::create_directories(fs::path(f.nameFile()).parent_path());
        writeBytes(f.nameFile(), c.content);
        EXPECT_EQ(f.model.lastImage(), c.last);
    }
    // A FIFO under its name is never opened.
    ImageFolders f;
    fs::create_directories(fs::path(f.nameFile()).parent_path());
    // Opening a FIFO for reading normally waits until something opens it for writing. Nothing does
    // here, so a lastImage() that opened it would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(f.nameFile().c_str(), 0600), 0);
    EXPECT_EQ(f.model.lastImage(), "");
}

TEST(DiscImageModel, TellsWhatCameOfTheImage) {
    // 1,120,256 / 1,048,576 is about 1.07, shown as 1.1. The room to spare is each disc's size
    // less the image's, as in 703.1 - 1.1 = 702.0.
    const std::string fits = "The image is 1.1 MiB (1,120,256 bytes; a MiB is 1,048,576 bytes).\r"
                             "650 MB CD (650.3 MiB): fits, 649.3 MiB to spare\r"
                             "700 MB CD (703.1 MiB): fits, 702.0 MiB to spare\r"
                             "4.7 GB DVD (4482.6 MiB): fits, 4481.5 MiB to spare";
    const struct {
        const char* name;
        // The last member is a number of bytes. It reaches the message only for a written image;
        // the 65536 of the failed and cancelled rows is not shown.
        disc::WriteResult result;
        // Adds a closing paragraph to the message for a written image. The cancelled row sets it
        // too and still expects silence.
        bool unsaved;
        std::vector<Shown> shown;
    } cases[] = {
        {"written",
         {disc::WriteStatus::written, "", 1120256},
         false,
         {{Kind::message, "Disc image written:\r/discs/product.iso\r\r" + fits, kEditorTitle,
           MessageIcon::information}}},
        {"written with unsaved changes",
         {disc::WriteStatus::written, "", 1120256},
         true,
         {{Kind::message,
           "Disc image written:\r/discs/product.iso\r\r" + fits +
               "\r\rThe open menu has unsaved changes; the image holds the files as saved.",
           kEditorTitle, MessageIcon::information}}},
        {"failed",
         {disc::WriteStatus::failed, "could not write the image: No space left on device", 65536},
         false,
         {{Kind::message,
           "The disc image could not be written: could not write the image: No space left on "
           "device.\r/discs/product.iso is left as it was.",
           kEditorTitle, MessageIcon::critical}}},
        {"cancelled", {disc::WriteStatus::cancelled, "", 65536}, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedWindowLayer layer;
        DiscImageModel model(layer);
        model.tellOutcome("/discs/product.iso", c.result, c.unsaved);
        EXPECT_EQ(layer.shown, c.shown);
    }
}

// F7's form of Orvdisc --player: asked before the check, Yes by default; a
// Yes reads the player, which the plan then puts into the image.
TEST(DiscImageModel, AsksWhetherToPutThePlayerOnTheDiscAndReadsIt) {
    // Kind::ask, unlike the askNoByDefault of the questions about errors and outside links.
    const Shown question{Kind::ask, DiscImageModel::kPutPlayer, kEditorTitle,
                         MessageIcon::question};
    const struct {
        const char* name;
        bool answer;
        // Taking a file away matters only after a Yes: the second row has no Orvamenu.exe, and a
        // No still goes on without a message.
        const char* missing; // a player file taken away; nullptr for none
        bool goesOn;
        bool withPlayer;
        const char* message; // the message after the question, "PLAYER" for the folder
    } cases[] = {
        {"No", false, nullptr, true, false, nullptr},
        {"No, with no player to be had", false, "Orvamenu.exe", true, false, nullptr},
        {"Yes", true, nullptr, true, true, nullptr},
        {"Yes, the icon missing", true, "Orvicon.ico", false, false,
         "The player cannot be put on the disc: the player's file \"PLAYER/Orvicon.ico\" is "
         "missing (ORVANTA_PLAYER_DIR names the folder that holds Orvamenu.exe and "
         "Orvicon.ico)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir player;
        // Both files are written first and the row's missing one is then removed, so a failing row
        // lacks exactly one file.
        writeBytes(player.path() / "Orvamenu.exe", "MZ the player");
        writeBytes(player.path() / "Orvicon.ico", "the icon");
        if (c.missing != nullptr)
            fs::remove(player.path() / c.missing);
        ScriptedWindowLayer layer;
        layer.answers = {c.answer};
        DiscImageModel model(layer);
        model.setPlayerFolder(player.path().string());
        disc::DiscPlanRequest request;

        // False comes back only when the player was wanted but could not be read; a No is a normal
        // way to go on.
        EXPECT_EQ(model.choosePlayer(request), c.goesOn);

        std::vector<Shown> shown = {question};
        if (c.message != nullptr) {
            std::string text = c.message;
            // The temporary folder is known only at run time, so it is put in here. find() gives
            // the first match, which is the placeholder of 6 letters: the earlier "player" is in
            // small letters, and the one in ORVANTA_PLAYER_DIR comes later and must stay.
            text.replace(text.find("PLAYER"), 6, player.path().string());
            shown.push_back({Kind::message, text, kEditorTitle, MessageIcon::critical});
        }
        EXPECT_EQ(layer.shown, shown);
        EXPECT_TRUE(layer.unexpected.empty());
        // On a No and on a failed read alike, the request must be left without a player.
        EXPECT_EQ(request.player.has_value(), c.withPlayer);
        if (c.withPlayer) {
            EXPECT_EQ(request.player->program, "MZ the player");
            EXPECT_EQ(request.player->icon, "the icon");
        }
        // The hints are set in every row, whatever the answer and even when the player could not
        // be read.
        EXPECT_EQ(request.missingAutorunHint, DiscImageModel::kAutorunHint);
        EXPECT_EQ(request.playerHint, DiscImageModel::kPlayerHint);
    }
}
