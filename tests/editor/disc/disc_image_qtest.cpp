// F7 in the editor with its real windows: the check, the findings and the
// question when it finds errors, the save dialog (answered by the scripted
// layer), the write beside the window thread with its progress and Cancel,
// and the closing message. Every image is read back by xorriso, a reader
// that is not the writer.

#include "editor/check/findings_window.h"
#include "editor/check/menu_tools.h"
#include "editor/disc/disc_image_maker.h"
#include "platform/system/clock.h"
#include "tests/checker/menu_set_fixture.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/editor/file_size_limit.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <future>

using namespace orv;
using namespace orv::testing;
using Kind = ScriptedWindowLayer::Kind;
using Shown = ScriptedWindowLayer::Shown;

namespace fs = std::filesystem;

namespace {

// The layout the Information text teaches, under a CD root "product": the
// set in Orvamenu/, whose first button starts the disc's setup\setup.exe,
// and an autorun.inf that starts it too. The second button names
// "\setup\missing.exe" when the set is to have an error. Images go to a
// folder of their own beside the CD root.
struct DiscSet {
    // The tree and orvamenu.ini are on disk before the model is built over the set folder, and the
    // windows come last because they take the finished model by reference. A test may still change
    // files under root() afterwards, as long as it does so before it starts the maker.
    explicit DiscSet(bool withError = false) {
        fs::create_directories(set());
        fs::create_directories(root() + "/setup");
        fs::create_directories(out());
        // One byte is enough here: the check looks for a file of that name, and these tests pass
        // it with "x" as the whole content.
        writeBytes(root() + "/setup/setup.exe", "x");
        writeBytes(root() + "/autorun.inf", "[autorun]\r\nopen=setup\\setup.exe\r\n");
        // The editor's first-use flag, where a copy of the editor in the
        // set folder keeps it.
        writeBytes(set() + "/Orvedit.ini", "flag\r\n");
        MenuDefinition d = firstMenu();
        d.buttonCount = 2;
        d.buttons[0] = {"&Setup", "\\setup\\setup.exe", 0, "", ""};
        // This entry has index 1, which the check reports as "button 2". The folder \setup exists
        // and only the file is absent, so the set has exactly one error.
        d.buttons[1] = withError ? MenuButton{"&Broken", "\\setup\\missing.exe", 0, "", ""}
                                 : MenuButton{"E&xit", "", 1, "", ""};
        writeMenuDefinition(d, set() + "/orvamenu.ini", editorWriter());
        writeBytes(set() + "/back.bmp", bitmapBytes(200, 150));
        // The definition was written straight to the disk and not through the scripted layer, so
        // its name is entered in the layer's own set by hand.
        f.layer.files.insert(set() + "/orvamenu.ini");
        model = std::make_unique<EditorModel>(f.layer, set(), 15);
        model->setCdRoot(root());
        windows = std::make_unique<EditorWindows>(*model);
        // The remembered image name is kept under the fixture's folder, where tests can read it
        // back or see that it was never written.
        maker().model().setImageNameFile(f.path("state/Orvedit-1234.image"));
        fs::create_directories(player());
        // Short recognisable contents, so that a test can extract the player from the image and
        // compare its bytes.
        writeBytes(player() + "/Orvamenu.exe", "MZ the player");
        writeBytes(player() + "/Orvicon.ico", "the icon");
        maker().model().setPlayerFolder(player());
        // F7's first question, whether to put the player on the disc: No,
        // unless a test says otherwise.
        f.layer.answers = {false};
        model->editorStartUp(std::nullopt, [] { return false; });
        // Whatever start-up showed is dropped, so that shown begins with the first question of F7
        // and tests can compare the whole list.
        f.layer.shown.clear();
    }
    std::string root() const { return f.path("product"); }
    std::string set() const { return root() + "/Orvamenu"; }
    std::string out() const { return f.path("out"); }
    std::string image() const { return out() + "/product.iso"; }
    std::string player() const { return f.path("player"); }
    DiscImageMaker& maker() { return windows->tools().discImage(); }

    // Activation is waited for before the key is sent, as a shortcut of a Qt window answers only
    // while that window is active.
    void pressF7(QWidget& window) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F7);
    }
    static Shown playerQuestion() {
        return {Kind::ask, DiscImageModel::kPutPlayer, "Orvanta Menu Editor",
                MessageIcon::question};
    }
    // The dialog's first question, as the scripted layer recorded it.
    Shown saveDialog(const std::string& suggested) const {
        // For a save dialog the text field holds the suggested path, so comparing a Shown also
        // checks which name was offered.
        return {Kind::chooseSaveFile, suggested, "Make Disc Image", MessageIcon::none};
    }
    // The names are sorted because directory_iterator gives no fixed order. A dot sorts before
    // letters, so a partial ".orvdisc." file comes ahead of "product.iso".
    std::vector<std::string> outFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(out()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The order of these three matters: members are destroyed in reverse, so the windows go before
    // the model they refer to, and both go before the fixture whose layer they use.
    EditorFixture f;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<EditorWindows> windows;
};

// The image's files by their Joliet names, as Windows shows them.
QString jolietListing(const std::string& image) {
    QProcess xorriso;
    xorriso.start(QStringLiteral(XORRISO_PROGRAM), {"-rockridge", "off", "-joliet", "on", "-indev",
                                                    QString::fromStdString(image), "-find", "/"});
    // waitForFinished also returns false when the program cannot start or takes over a minute. The
    // failure comes back as the listing itself, so the caller's QCOMPARE prints it instead of an
    // empty string.
    if (!xorriso.waitForFinished(60000) || xorriso.exitCode() != 0)
        return QStringLiteral("(xorriso failed: %1)")
            .arg(QString::fromLocal8Bit(xorriso.readAllStandardError()));
    return QString::fromLocal8Bit(xorriso.readAllStandardOutput());
}

// The bytes of one file of the image, by its Joliet path.
std::string imageFile(const std::string& image, const std::string& path, const std::string& copy) {
    // xorriso carries out its arguments in order and by default refuses to copy from an image to
    // the disk, so "-osirrox on" has to stand before "-extract".
    QProcess xorriso;
    xorriso.start(QStringLiteral(XORRISO_PROGRAM),
                  {"-osirrox", "on", "-rockridge", "off", "-joliet", "on", "-indev",
                   QString::fromStdString(image), "-extract", QString::fromStdString(path),
                   QString::fromStdString(copy)});
    if (!xorriso.waitForFinished(60000) || xorriso.exitCode() != 0)
        return "(xorriso failed)";
    return readBytes(copy);
}

// One quoted path to a line, as -find prints them, in byte order with capitals before small
// letters. Tests that expect more files insert lines into a copy, and these must go in at their
// sorted place.
const char* const kListing = "'/'\n"
                             "'/Orvamenu'\n"
                             "'/Orvamenu/back.bmp'\n"
                             "'/Orvamenu/orvamenu.ini'\n"
                             "'/autorun.inf'\n"
                             "'/setup'\n"
                             "'/setup/setup.exe'\n";

} // namespace

// A run is driven by makeDiscImage() or F7 and then one waitForStep() for each background step:
// the check, then the write. A run that ends at a question, a refusal or a cancelled dialog has no
// second step to wait for.
class DiscImageTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs the test of the same name once for each row, each time with a new DiscSet.
    void f7WritesTheImageOfACleanSet_data() {
        QTest::addColumn<bool>("overCanvas");
        QTest::newRow("over the panel") << false;
        QTest::newRow("over the canvas") << true;
    }
    void f7WritesTheImageOfACleanSet() {
        QFETCH(bool, overCanvas);
        DiscSet d;
        // Scripted answers to the save dialog, used up one for each dialog. An entry left over
        // afterwards shows that a dialog did not open.
        d.f.layer.chosenFiles = {d.image()};
        d.pressF7(overCanvas ? static_cast<QWidget&>(d.windows->canvas())
                             : static_cast<QWidget&>(d.windows->panel()));
        QVERIFY(d.maker().running());
        d.maker().waitForStep(); // the check
        // The first step covers more than the check: the save dialog was answered within it too,
        // so the maker is already writing by now.
        QVERIFY(d.maker().running());
        d.maker().waitForStep(); // the write
        QVERIFY(!d.maker().running());

        QVERIFY(d.f.layer.unexpected.empty());
        const std::uintmax_t size = fs::file_size(d.image());
        // 163840 bytes are 80 sectors of 2048 bytes. A change to the files in DiscSet can change
        // this number and the figures in the closing message below.
        QCOMPARE(size, std::uintmax_t(163840));
        // 163,840 / 1,048,576 is 0.15625, shown as 0.2. The space to spare is not the difference
        // of the printed figures: 650.3 less 0.2 would give 650.1, but the message says 650.2.
        QCOMPARE(d.f.layer.shown,
                 (std::vector<Shown>{d.playerQuestion(),
                                     d.saveDialog(d.f.path("product.iso")),
                                     {Kind::message,
                                      "Disc image written:\r" + d.image() +
                                          "\r\r"
                                          "The image is 0.2 MiB (163,840 bytes; a MiB is "
                                          "1,048,576 bytes).\r"
                                          "650 MB CD (650.3 MiB): fits, 650.2 MiB to spare\r"
                                          "700 MB CD (703.1 MiB): fits, 702.9 MiB to spare\r"
                                          "4.7 GB DVD (4482.6 MiB): fits, 4482.4 MiB to spare",
                                      "Orvanta Menu Editor", MessageIcon::information}}));
        QCOMPARE(d.f.layer.lastFileFilter, std::string("Disc images (*.iso)"));
        // An ISO 9660 volume descriptor at sector 16; the editor's own
        // first-use flag is not on the disc.
        QCOMPARE(readBytes(d.image()).substr(32768, 6), std::string("\x01"
                                                                    "CD001"));
        QCOMPARE(jolietListing(d.image()), QString(kListing));
        QCOMPARE(d.outFiles(), std::vector<std::string>{"product.iso"});
        // With no error, the findings are not shown.
        QVERIFY(d.windows->tools().findingsWindow()->isHidden());
    }

    void aSetWithAnErrorShowsItsFindingsAndAsks_data() {
        QTest::addColumn<bool>("makeAnyway");
        QTest::newRow("No") << false;
        QTest::newRow("Make it anyway") << true;
    }
    void aSetWithAnErrorShowsItsFindingsAndAsks() {
        QFETCH(bool, makeAnyway);
        DiscSet d(true);
        // Answers are taken in the order of the questions: No to the player, then the row's value
        // for "Make it anyway?".
        d.f.layer.answers = {false, makeAnyway};
        d.f.layer.chosenFiles = {d.image()};
        d.maker().makeDiscImage();
        d.maker().waitForStep();

        FindingsWindow* findings = d.windows->tools().findingsWindow();
        QVERIFY(findings->isVisible());
        QStringList rows;
        for (int i = 0; i < findings->list()->count(); ++i)
            rows << findings->list()->item(i)->text();
        // One row for the finding and a last row with the totals. The finding gives the file and
        // line of the definition, and counts buttons from 1.
        QCOMPARE(rows, QStringList({QString::fromStdString(
                                        d.set() +
                                        "/orvamenu.ini:36: error: button 2 \"&Broken\": "
                                        "\"\\setup\\missing.exe\" names no file under the CD root"),
                                    "Checked 1 menu: 1 error, 0 warnings."}));
        const Shown question{Kind::askNoByDefault,
                             "The check found errors in the menu set; the \"Check Menu Set\" "
                             "window lists them.\r"
                             "A disc made from it will not work as it should.\r"
                             "\r"
                             "Make it anyway?",
                             "Orvanta Menu Editor", MessageIcon::question};
        // Only the first two entries are compared, since they are the same for both rows; a Yes
        // adds the save dialog and the closing message after them.
        QCOMPARE(std::vector<Shown>(d.f.layer.shown.begin(), d.f.layer.shown.begin() + 2),
                 (std::vector<Shown>{d.playerQuestion(), question}));
        // A double-click on the finding still selects its button.
        findings->activateRow(0);
        // Slots count from 0, so the finding's "button 2" is slot 1.
        QCOMPARE(d.model->interaction().selectedSlot(), 1);

        if (!makeAnyway) {
            // A No ends the run inside the first step, so there is no write to wait for.
            QVERIFY(!d.maker().running());
            QCOMPARE(d.f.layer.shown.size(), std::size_t(2));
            QCOMPARE(d.f.layer.chosenFiles.size(), std::size_t(1)); // no save dialog
            QVERIFY(d.outFiles().empty());
            return;
        }
        // With a Yes the same step went on through the save dialog and started the write.
        QVERIFY(d.maker().running());
        d.maker().waitForStep();
        QCOMPARE(d.f.layer.shown.size(), std::size_t(4));
        QCOMPARE(d.f.layer.shown[2], d.saveDialog(d.f.path("product.iso")));
        QCOMPARE(d.f.layer.shown[3].icon, MessageIcon::information);
        QVERIFY(d.f.layer.shown[3].text.starts_with("Disc image written:\r" + d.image() + "\r\r"));
        QCOMPARE(jolietListing(d.image()), QString(kListing));
    }

    // A Yes to the first question puts the player into the image's set
    // folder, as Orvdisc --player does, and an autorun.inf that starts it
    // when the CD root has none; the author's folders stay as they were.
    void aYesPutsThePlayerOnTheDisc_data() {
        QTest::addColumn<bool>("ownAutorun");
        QTest::newRow("the CD root's own autorun.inf is kept") << true;
        QTest::newRow("an autorun.inf is made for the image") << false;
    }
    void aYesPutsThePlayerOnTheDisc() {
        QFETCH(bool, ownAutorun);
        DiscSet d;
        // Without this file the CD root has nothing to start the disc, which is the case where the
        // maker supplies an autorun.inf.
        if (!ownAutorun)
            fs::remove(d.root() + "/autorun.inf");
        d.f.layer.answers = {true};
        d.f.layer.chosenFiles = {d.image()};
        d.maker().makeDiscImage();
        d.maker().waitForStep(); // the check
        d.maker().waitForStep(); // the write

        QVERIFY(d.f.layer.unexpected.empty());
        // The player question, the save dialog and the closing message: making an autorun.inf, or
        // keeping the present one, brings no question of its own.
        QCOMPARE(d.f.layer.shown.size(), std::size_t(3));
        QCOMPARE(d.f.layer.shown[0], d.playerQuestion());
        QVERIFY(d.f.layer.shown[2].text.starts_with("Disc image written:\r" + d.image()));
        QString listing = kListing;
        // The two player files sort before back.bmp because capitals come first. /autorun.inf is
        // listed in both rows, so only its bytes, compared below, tell the two cases apart.
        listing.replace("'/Orvamenu'\n",
                        "'/Orvamenu'\n'/Orvamenu/Orvamenu.exe'\n'/Orvamenu/Orvicon.ico'\n");
        QCOMPARE(jolietListing(d.image()), listing);
        QCOMPARE(imageFile(d.image(), "/Orvamenu/Orvamenu.exe", d.f.path("copy.exe")),
                 std::string("MZ the player"));
        QCOMPARE(imageFile(d.image(), "/autorun.inf", d.f.path("copy.inf")),
                 std::string(ownAutorun ? "[autorun]\r\nopen=setup\\setup.exe\r\n"
                                        : "[autorun]\r\nopen=Orvamenu\\Orvamenu.exe\r\n"
                                          "icon=Orvamenu\\Orvicon.ico\r\n"));
        // The additions exist only in the image: the set folder gains no player, and a CD root
        // without an autorun.inf still has none.
        QVERIFY(!fs::exists(d.set() + "/Orvamenu.exe"));
        QCOMPARE(fs::exists(d.root() + "/autorun.inf"), ownAutorun);
    }

    void aPlayerThatCannotBeReadIsToldAndNoImageIsMade() {
        DiscSet d;
        // Only the program is removed and the icon stays, so the message has to name the one file
        // that is missing.
        fs::remove(d.player() + "/Orvamenu.exe");
        d.f.layer.answers = {true};
        d.maker().makeDiscImage();
        // The player is looked at before the check starts, so the run is over when makeDiscImage()
        // returns and no waitForStep() is needed.
        QVERIFY(!d.maker().running());
        QCOMPARE(d.f.layer.shown,
                 (std::vector<Shown>{
                     d.playerQuestion(),
                     {Kind::message,
                      "The player cannot be put on the disc: the player's file \"" + d.player() +
                          "/Orvamenu.exe\" is missing (ORVANTA_PLAYER_DIR names the folder that "
                          "holds Orvamenu.exe and Orvicon.ico).",
                      "Orvanta Menu Editor", MessageIcon::critical}}));
        QVERIFY(d.outFiles().empty());
    }

    // A link to a file outside the CD root: F7 asks, No by default, and
    // only a Yes puts what it leads to on the disc.
    void aLinkOutsideTheCdRootIsTakenOnlyWhenTheAuthorSaysSo_data() {
        QTest::addColumn<bool>("take");
        QTest::newRow("left out") << false;
        QTest::newRow("taken") << true;
    }
    void aLinkOutsideTheCdRootIsTakenOnlyWhenTheAuthorSaysSo() {
        QFETCH(bool, take);
        DiscSet d;
        // The question prints the link's target in full. The canonical path keeps the expected
        // text right even when the fixture's folder is itself reached through a link.
        const std::string outside = fs::canonical(d.f.path("")).string() + "/private.txt";
        writeBytes(outside, "private");
        // The link lies inside the CD root and only its target is outside, so the path on the disc
        // would be /setup/notes.txt.
        fs::create_symlink(outside, d.root() + "/setup/notes.txt");
        // The second answer is for the question about links. The set itself has no error, so "Make
        // it anyway?" does not come between.
        d.f.layer.answers = {false, take};
        d.f.layer.chosenFiles = {d.image()};
        d.maker().makeDiscImage();
        d.maker().waitForStep(); // the check
        d.maker().waitForStep(); // the write

        QVERIFY(d.f.layer.unexpected.empty());
        QCOMPARE(d.f.layer.shown.at(1),
                 (Shown{Kind::askNoByDefault,
                        "Links in the folder the disc is made of lead to places outside it:\r" +
                            d.root() + "/setup/notes.txt -> " + outside +
                            "\r\rWhat they lead to is left off the disc, as it may be private: "
                            "anyone can read a disc.\r\rPut it on the disc anyway?",
                        "Orvanta Menu Editor", MessageIcon::question}));
        // Left out, the link leaves no entry at all; taken, it appears under its own name,
        // notes.txt, and not under private.txt.
        QString listing = kListing;
        if (take)
            listing.replace("'/setup/setup.exe'\n", "'/setup/notes.txt'\n'/setup/setup.exe'\n");
        QCOMPARE(jolietListing(d.image()), listing);
    }

    // A refused image, then the set repaired and made: the findings window,
    // still open, shows the passing check, not the errors it had found.
    void openFindingsFollowTheCheckThatPassed() {
        DiscSet d(true);
        d.f.layer.answers = {false, false};
        d.maker().makeDiscImage();
        d.maker().waitForStep();
        FindingsWindow* findings = d.windows->tools().findingsWindow();
        QVERIFY(findings->isVisible());
        // The finding and the line of totals.
        QCOMPARE(findings->list()->count(), 2);

        // The set is repaired by creating the file that the button names; the definition stays as
        // it is.
        writeBytes(d.root() + "/setup/missing.exe", "x");
        d.f.layer.shown.clear();
        // One answer only, for the player. If the question about errors came again, it would find
        // no scripted answer.
        d.f.layer.answers = {false};
        d.f.layer.chosenFiles = {d.image()};
        d.maker().makeDiscImage();
        d.maker().waitForStep();
        d.maker().waitForStep();
        QVERIFY(d.f.layer.unexpected.empty());
        QCOMPARE(d.outFiles(), std::vector<std::string>{"product.iso"});
        QVERIFY(findings->isVisible());
        QStringList rows;
        for (int i = 0; i < findings->list()->count(); ++i)
            rows << findings->list()->item(i)->text();
        QCOMPARE(rows, QStringList{"Checked 1 menu: 0 errors, 0 warnings."});
    }

    void cancelRemovesThePartialImageAndKeepsTheOlderOne() {
        DiscSet d;
        // An image already stands at the chosen path, so the test can tell whether the writer
        // touches it before the new one is complete.
        writeBytes(d.image(), "an older image");
        d.f.layer.chosenFiles = {d.image()};
        DiscImageMaker& maker = d.maker();
        // The writer is held after its first piece, the partial file on disk.
        std::promise<void> reached;
        std::promise<void> release;
        // A shared_future can be copied into the lambda, which a plain future cannot.
        const std::shared_future<void> released = release.get_future().share();
        // The count is shared by pointer, so the test reads the same number the writer raises, and
        // it is atomic because the two run on different threads.
        auto pieces = std::make_shared<std::atomic<int>>(0);
        maker.whileWriting = [&reached, released, pieces] {
            // Only the first call signals and waits. A second set_value() on the same promise
            // would throw.
            if ((*pieces)++ == 0) {
                reached.set_value();
                released.wait();
            }
        };
        maker.makeDiscImage();
        maker.waitForStep();
        // From here the writer stands still, so the file names and sizes below cannot change while
        // they are compared.
        reached.get_future().wait();

        const std::vector<std::string> during = d.outFiles();
        // The new image grows under a temporary name in the folder of the chosen file, beside the
        // older image.
        QCOMPARE(during.size(), std::size_t(2));
        QVERIFY2(during[0].starts_with(".orvdisc."), during[0].c_str());
        QCOMPARE(during[1], std::string("product.iso"));
        QCOMPARE(fs::file_size(d.out() + "/" + during[0]), std::uintmax_t(65536));

        // The window thread goes on while the image is written.
        QVERIFY(maker.progressTimer()->isActive());
        QCOMPARE(maker.progressTimer()->interval(), 500);
        QVERIFY(maker.progressWindow()->isHidden());
        bool answered = false;
        // A zero timer fires only from the event loop, so its answer shows that the window thread
        // is not blocked by the held writer.
        QTimer::singleShot(0, [&answered] { answered = true; });
        QCoreApplication::processEvents();
        QVERIFY(answered);
        maker.makeDiscImage(); // a second F7 waits for the first
        QVERIFY(d.f.layer.chosenFiles.empty());

        // Half a second on, the progress shows, and is brought up to date.
        maker.showProgress();
        QVERIFY(maker.progressWindow()->isVisible());
        QCOMPARE(maker.progressWindow()->windowTitle(), QString("Make Disc Image"));
        // One piece of 65536 bytes out of 163840 is 40%. In MiB that is 0.0625 of 0.15625, shown
        // as 0.1 of 0.2.
        QCOMPARE(maker.progressText()->text(),
                 QString("Writing product.iso: 40% (0.1 MiB of 0.2 MiB)"));
        QVERIFY(maker.progressBar()->isVisible());
        QCOMPARE(maker.progressBar()->value(), 40);
        // The timer's first interval of 500 ms is the delay before the window appears; once it is
        // shown, 200 ms is the pace of its updates.
        QCOMPARE(maker.progressTimer()->interval(), 200);

        // Cancel is pressed while the writer is still held, so the window has to close and the
        // timer stop without waiting for the writer.
        QTest::mouseClick(maker.progressCancel(), Qt::LeftButton);
        QVERIFY(maker.progressWindow()->isHidden());
        QVERIFY(!maker.progressTimer()->isActive());
        // The writer must be let go before waitForStep(), or each would wait for the other.
        release.set_value();
        maker.waitForStep();
        QVERIFY(!maker.running());
        QCOMPARE(d.outFiles(), std::vector<std::string>{"product.iso"});
        QCOMPARE(readBytes(d.image()), std::string("an older image"));
        // Two entries although makeDiscImage() was called twice: the call made during the write
        // asked nothing, and a cancelled write gives no closing message.
        QCOMPARE(d.f.layer.shown,
                 (std::vector<Shown>{d.playerQuestion(), d.saveDialog(d.f.path("product.iso"))}));
        // The writer noticed the cancel right after the held piece and did not go on to another.
        QCOMPARE(pieces->load(), 1);
        QCoreApplication::processEvents(); // the cancelled writer's own end changes nothing
        QCOMPARE(d.f.layer.shown.size(), std::size_t(2));
    }

    void cancelWhileCheckingStopsBeforeTheSaveDialog() {
        DiscSet d;
        DiscImageMaker& maker = d.maker();
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        // The check is held before it begins, so the progress text below has a steady count of 0.
        maker.beforeCheck = [released] { released.wait(); };
        maker.makeDiscImage();
        maker.showProgress();
        QCOMPARE(maker.progressText()->text(),
                 QString("Checking the menu set and its CD root: 0 menus checked so far."));
        // The check's progress is a count of menus without a total, so there is no percentage for
        // the bar to show.
        QVERIFY(maker.progressBar()->isHidden());
        QTest::mouseClick(maker.progressCancel(), Qt::LeftButton);
        release.set_value();
        maker.waitForStep();
        QVERIFY(!maker.running());
        // No path was scripted for a save dialog, and none was asked for: the cancelled check ends
        // the run.
        QCOMPARE(d.f.layer.shown, std::vector<Shown>{d.playerQuestion()});
        QVERIFY(d.outFiles().empty());
    }

    void theImageNameIsRememberedForTheSet() {
        DiscSet d;
        const std::string chosen = d.out() + "/release 1.iso";
        // One entry for each of the two runs; the empty string stands for a dialog that was
        // cancelled.
        d.f.layer.chosenFiles = {chosen, ""};
        d.f.layer.answers = {false, false};
        d.maker().makeDiscImage();
        d.maker().waitForStep();
        d.maker().waitForStep();
        QVERIFY(fs::exists(chosen));
        // The next F7 offers it; a cancelled dialog writes nothing.
        fs::remove(chosen);
        d.f.layer.shown.clear();
        d.maker().makeDiscImage();
        // A single step this time, as the cancelled dialog ends the run before a write begins.
        d.maker().waitForStep();
        QVERIFY(!d.maker().running());
        QCOMPARE(d.f.layer.shown, (std::vector<Shown>{d.playerQuestion(), d.saveDialog(chosen)}));
        QVERIFY(d.outFiles().empty());
        // The file holds the path and a line feed. The cancelled second dialog did not overwrite
        // or clear it.
        QCOMPARE(readBytes(d.f.path("state/Orvedit-1234.image")), chosen + "\n");
    }

    void anImageInsideTheCdRootIsRefused() {
        DiscSet d;
        const std::string inside = d.root() + "/setup/product.iso";
        d.f.layer.chosenFiles = {inside};
        d.maker().makeDiscImage();
        d.maker().waitForStep();
        // The place is refused as soon as the dialog is answered, so no write step follows.
        QVERIFY(!d.maker().running());
        QCOMPARE(d.f.layer.shown,
                 (std::vector<Shown>{
                     d.playerQuestion(),
                     d.saveDialog(d.f.path("product.iso")),
                     {Kind::message,
                      "The disc image cannot be saved in the folder the disc is made of:\r" +
                          d.root() + "\r\rPlease choose a place outside it.",
                      "Orvanta Menu Editor", MessageIcon::critical}}));
        QVERIFY(!fs::exists(inside));
        // A refused path is not remembered, so the next run would not offer it again.
        QVERIFY(!fs::exists(d.f.path("state/Orvedit-1234.image")));
    }

    void aFailedWriteSaysWhyAndLeavesTheOlderImage() {
        DiscSet d;
        writeBytes(d.image(), "an older image");
        d.f.layer.chosenFiles = {d.image()};
        {
            // The image cannot grow past its first piece.
            FileSizeLimit limit(100000);
            // Both steps are waited for inside the block, so the whole write runs under the limit.
            // The first 65536 bytes fit below 100000, but the full 163840 do not.
            d.maker().makeDiscImage();
            d.maker().waitForStep();
            d.maker().waitForStep();
        }
        QVERIFY(!d.maker().running());
        QCOMPARE(d.f.layer.shown.back(),
                 (Shown{Kind::message,
                        "The disc image could not be written: could not write the image: File "
                        "too large.\r" +
                            d.image() + " is left as it was.",
                        "Orvanta Menu Editor", MessageIcon::critical}));
        // The partial file is gone as well, not only the older image kept.
        QCOMPARE(d.outFiles(), std::vector<std::string>{"product.iso"});
        QCOMPARE(readBytes(d.image()), std::string("an older image"));
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// after it, as the .moc line does.
ORV_WINDOW_TEST(DiscImageTest)
#include "disc_image_qtest.moc"
