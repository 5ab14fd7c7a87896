// F5 and F6 in the editor with its real windows: the findings of the set as
// saved, a double-click that brings the button forward, and the test run of
// the menu as the editor shows it.

#include "editor/check/findings_window.h"
#include "editor/check/menu_tools.h"
#include "editor/tryout/tryout_window.h"
#include "platform/system/clock.h"
#include "tests/checker/menu_set_fixture.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/window_test_main.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <future>

using namespace orv;
using namespace orv::testing;

namespace {

// The editor on the checker's menu set, with "readme.txt" taken away so that
// button 2 of the first menu names a missing file.
struct ToolsEditor : WindowedEditor {
    ToolsEditor()
        : WindowedEditor([](EditorFixture& f) {
              writeMenuDefinition(firstMenu(), f.path("orvamenu.ini"), editorWriter());
              writeMenuDefinition(subMenu(), f.path("orvamore.ini"), editorWriter());
              for (const char* name : {"back.bmp", "more.bmp"})
                  addBackdrop(f, name, Backdrop{200, 150, QColor(60, 60, 60)});
              std::filesystem::create_directory(f.path("Docs"));
              writeBytes(f.path("Docs/manual.txt"), "manual");
              f.layer.files.insert(f.path("orvamenu.ini"));
              f.layer.files.insert(f.path("orvamore.ini"));
          }) {}
    QStringList rows() const {
        QStringList texts;
        QListWidget* list = windows->tools().findingsWindow()->list();
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text().remove(QString::fromStdString(f.directory() + "/"));
        return texts;
    }
    void doubleClickRow(int row) {
        QListWidget* list = windows->tools().findingsWindow()->list();
        const QRect rect = list->visualItemRect(list->item(row));
        // A list takes a double-click only after the press of its first click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

// The layout the Information text teaches: the set in Orvamenu/, whose
// first button starts the disc's setup\setup.exe, under the CD root.
struct DiscEditor {
    DiscEditor() {
        const std::string set = f.directory() + "/Orvamenu";
        std::filesystem::create_directories(set);
        std::filesystem::create_directories(f.path("setup"));
        writeBytes(f.path("setup/setup.exe"), "x");
        writeBytes(f.path("autorun.inf"), "[autorun]\r\n");
        MenuDefinition d = firstMenu();
        d.buttonCount = 2;
        d.buttons[0] = {"&Setup", "\\setup\\setup.exe", 0, "", ""};
        d.buttons[1] = {"E&xit", "", 1, "", ""};
        writeMenuDefinition(d, set + "/orvamenu.ini", editorWriter());
        writeBytes(set + "/back.bmp", bitmapBytes(200, 150));
        f.layer.files.insert(set + "/orvamenu.ini");
        model = std::make_unique<EditorModel>(f.layer, set, 15);
        model->setCdRoot(f.directory());
        windows = std::make_unique<EditorWindows>(*model);
        model->editorStartUp(std::nullopt, [] { return false; });
        f.layer.shown.clear();
    }
    EditorFixture f;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<EditorWindows> windows;
};

} // namespace

class MenuToolsTest : public QObject {
    Q_OBJECT

  private slots:
    void f5ListsTheFindingsOfTheSetAsSaved() {
        ToolsEditor e;
        e.windows->panel().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.windows->panel()));
        QTest::keyClick(&e.windows->panel(), Qt::Key_F5);
        e.windows->tools().waitForCheck();
        FindingsWindow* findings = e.windows->tools().findingsWindow();
        QVERIFY(findings->isVisible());
        QCOMPARE(findings->windowTitle(), QString("Check Menu Set"));
        QCOMPARE(e.rows(), QStringList({"orvamenu.ini:36: error: button 2 \"&Read Me\": "
                                        "\"%readme.txt\" names no file in the menu directory",
                                        "Checked 2 menus: 1 error, 0 warnings."}));
        QVERIFY(findings->note()->isHidden());

        // Repaired on disk, the next check finds nothing; unsaved changes are
        // named, since the check reads the files.
        writeBytes(e.f.path("readme.txt"), "read me");
        e.model->flags().modified = true;
        e.windows->tools().checkMenuSet();
        e.windows->tools().waitForCheck();
        QCOMPARE(e.rows(), QStringList({"Checked 2 menus: 0 errors, 0 warnings."}));
        QVERIFY(!findings->note()->isHidden());
        QCOMPARE(findings->note()->text(),
                 QString("The open menu has unsaved changes; the check reads the files as saved."));
    }

    // The panel stays on top of other windows; the wide findings window is
    // a dialog transient for it, which the window system keeps above it.
    void theFindingsStandAboveThePanel() {
        ToolsEditor e;
        e.windows->panel().show();
        e.windows->tools().checkMenuSet();
        e.windows->tools().waitForCheck();
        FindingsWindow* findings = e.windows->tools().findingsWindow();
        QVERIFY(findings->isVisible());
        QVERIFY(findings->isWindow());
        QCOMPARE(findings->windowType(), Qt::Dialog);
        QCOMPARE(findings->windowHandle()->transientParent(), e.windows->panel().windowHandle());
        // It opens beside the panel at the screen's left edge, not over it.
        QCOMPARE(findings->frameGeometry().left(), e.windows->panel().frameGeometry().right() + 1);
    }

    void theNoteFollowsTheModifiedFlagWhileTheFindingsAreOpen() {
        ToolsEditor e;
        e.model->flags().modified = true;
        e.windows->tools().checkMenuSet();
        e.windows->tools().waitForCheck();
        FindingsWindow* findings = e.windows->tools().findingsWindow();
        QVERIFY(!findings->note()->isHidden());
        // Saved without pressing F5 again: the note goes.
        e.model->saveMenu();
        QVERIFY(!e.model->flags().modified);
        QVERIFY(findings->note()->isHidden());
        // A change made after the check brings it back.
        e.model->panel().setButtonGap(12);
        QVERIFY(e.model->flags().modified);
        QVERIFY(!findings->note()->isHidden());
    }

    // The window is as wide as its longest line, so that a finding reads
    // whole without scrolling sideways, from 480 pixels up to the screen's
    // width less 40, with the list's own scroll bar shown or not.
    void theWindowIsAsWideAsItsLongestLine_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("longest");
        QTest::addColumn<bool>("readsWhole");
        // 0: as the line needs; -1: the screen's width less 40.
        QTest::addColumn<int>("width");
        QTest::newRow("one short line") << 1 << 10 << true << 480;
        QTest::newRow("a long line") << 1 << 50 << true << 0;
        QTest::newRow("a long line among many") << 60 << 50 << true << 0;
        QTest::newRow("a line wider than the screen") << 60 << 400 << false << -1;
    }

    void theWindowIsAsWideAsItsLongestLine() {
        QFETCH(int, rows);
        QFETCH(int, longest);
        QFETCH(bool, readsWhole);
        QFETCH(int, width);
        std::vector<FindingRow> lines(static_cast<std::size_t>(rows), FindingRow{"menu.ini", -1});
        lines.back().text = std::string(static_cast<std::size_t>(longest), 'W');
        FindingsWindow window;
        window.showRows(lines, false, "/cd");
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QListWidget* list = window.list();
        QCOMPARE(list->horizontalScrollBar()->maximum() == 0, readsWhole);
        const int widest = window.screen()->availableGeometry().width() - 40;
        if (width == 0)
            QVERIFY(window.width() > 480 && window.width() < widest);
        else
            QCOMPARE(window.width(), width < 0 ? widest : width);
    }

    void f5ChecksBesideTheWindowWithProgressAndCancel() {
        ToolsEditor e;
        MenuTools& tools = e.windows->tools();
        FindingsWindow* findings = tools.findingsWindow();
        std::promise<void> release;
        const std::shared_future<void> released = release.get_future().share();
        tools.beforeCheck = [released] { released.wait(); };
        ManualClock clock;
        tools.checkMenuSet();
        QVERIFY(tools.checkRunning());
        QVERIFY(tools.progressTimer()->isActive());
        QCOMPARE(tools.progressTimer()->interval(), 500);
        QVERIFY(tools.progressWindow()->isHidden());

        // The window thread goes on while the check runs.
        bool answered = false;
        QTimer::singleShot(0, [&answered] { answered = true; });
        QCoreApplication::processEvents();
        QVERIFY(answered);

        // Half a second on, the progress shows, and is brought up to date.
        clock.advance(499);
        QVERIFY(tools.progressWindow()->isHidden());
        clock.advance(1);
        QVERIFY(tools.progressWindow()->isVisible());
        QCOMPARE(tools.progressWindow()->windowTitle(), QString("Check Menu Set"));
        QCOMPARE(tools.progressText()->text(),
                 QString("Checking the menu set: 0 menus checked so far."));
        QCOMPARE(tools.progressTimer()->interval(), 200);
        tools.checkMenuSet(); // a second F5 waits for the first
        QVERIFY(tools.checkRunning());

        QTest::mouseClick(tools.progressCancel(), Qt::LeftButton);
        QVERIFY(tools.progressWindow()->isHidden());
        QVERIFY(!tools.progressTimer()->isActive());
        release.set_value();
        tools.waitForCheck();
        QVERIFY(!tools.checkRunning());
        QVERIFY(findings->isHidden());
        QCoreApplication::processEvents(); // the cancelled check's own end changes nothing
        QVERIFY(findings->isHidden());

        // Uncancelled, the lines come through the event loop when the check ends.
        tools.beforeCheck = {};
        tools.checkMenuSet();
        QTRY_VERIFY(findings->isVisible());
        QVERIFY(!tools.checkRunning());
        QVERIFY(tools.progressWindow()->isHidden());
        QCOMPARE(e.rows().size(), 2);
    }

    void aDoubleClickOnAFindingSelectsItsButton() {
        ToolsEditor e;
        e.model->panel().setButtonCount(5);
        e.windows->tools().checkMenuSet();
        e.windows->tools().waitForCheck();
        QVERIFY(QTest::qWaitForWindowExposed(e.windows->tools().findingsWindow()));
        CanvasWindow& canvas = e.windows->canvas();
        QVERIFY(canvas.focusWidget() != canvas.button(1));
        e.doubleClickRow(0);
        QCOMPARE(canvas.focusWidget(), static_cast<QWidget*>(canvas.button(1)));
        QCOMPARE(e.model->interaction().selectedSlot(), 1);
        // The closing line is about no button.
        e.windows->tools().selectButton(0);
        e.doubleClickRow(1);
        QCOMPARE(canvas.focusWidget(), static_cast<QWidget*>(canvas.button(0)));
        QCOMPARE(e.model->interaction().selectedSlot(), 0);
        // A button the author has taken away since the save is not selected.
        e.model->panel().setButtonCount(2);
        for (const int gone : {2, 3}) {
            e.windows->tools().selectButton(gone);
            QCOMPARE(e.model->interaction().selectedSlot(), 0);
        }
        e.windows->tools().selectButton(1);
        QCOMPARE(e.model->interaction().selectedSlot(), 1);
    }

    void f6TriesTheMenuAsTheEditorShowsIt() {
        ToolsEditor e;
        e.model->panel().changeMenuCaption("Not saved yet");
        e.windows->canvas().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.windows->canvas()));
        QTest::keyClick(&e.windows->canvas(), Qt::Key_F6);
        TryoutWindow* run = e.windows->tools().tryoutWindow();
        QVERIFY(run->isVisible());
        QCOMPARE(run->windowTitle(), QString("Test Run - Not saved yet"));
        QCOMPARE(run->button(2)->text(), QString("&More"));
        QTest::mouseClick(run->button(1), Qt::LeftButton);
        QCOMPARE(run->textArea()->text(),
                 QString("Would open readme.txt, in the player's own directory\n"
                         "orvamenu.ini:36: error: button 2 \"&Read Me\": \"%readme.txt\" names no "
                         "file in the menu directory"));
        QTest::mouseClick(run->button(4), Qt::LeftButton);
        QVERIFY(!run->isVisible());
        QVERIFY(e.f.layer.shown.empty());
    }

    void f5AndF6LookUpCommandsUnderTheCdRoot() {
        DiscEditor e;
        e.windows->tools().checkMenuSet();
        e.windows->tools().waitForCheck();
        FindingsWindow* findings = e.windows->tools().findingsWindow();
        QListWidget* list = findings->list();
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("Checked 1 menu: 0 errors, 0 warnings."));
        QCOMPARE(findings->cdRootLine()->text(),
                 "Commands beginning with \"\\\" were looked up under the CD root " +
                     QString::fromStdString(e.f.directory()));

        e.windows->tools().tryOpenMenu();
        TryoutWindow* run = e.windows->tools().tryoutWindow();
        QTest::mouseClick(run->button(0), Qt::LeftButton);
        QCOMPARE(run->textArea()->text(), QString("Would start \\setup\\setup.exe, on the CD"));
        QVERIFY(e.f.layer.shown.empty());
    }
};

ORV_WINDOW_TEST(MenuToolsTest)
#include "menu_tools_qtest.moc"
