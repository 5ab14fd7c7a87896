// The help file goes to the desktop's opener as one argument, whatever
// characters its path holds, and the program learns how the opener ended.

#include "platform/system/help_opener.h"
#include "tests/support/fake_opener.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QFile>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

// The data tables carry outcomes as a column type, which Qt has to know before a table uses it.
Q_DECLARE_METATYPE(orv::HelpOpening)

using orv::HelpOpening;
using orv::testing::FakeOpener;

// The tests that open a file put a FakeOpener in place first and judge by the outcome told, and
// mostly by the opener's log as well. Where an opener may run, open() waits for its end; where
// none should, a test can call openHelpFile itself and compare without waiting.
class HelpOpenerTest : public QObject {
    Q_OBJECT

  private:
    // Opens `path` and waits for the outcome, which comes when the opener ends.
    static std::optional<HelpOpening> open(const QString& path) {
        // The owner has to live through the whole wait: its end stops the opener, and then no
        // outcome would be told.
        QObject owner;
        std::optional<HelpOpening> outcome;
        int calls = 0;
        orv::openHelpFile(path.toStdString(), &owner, [&](HelpOpening o) {
            outcome = o;
            ++calls;
        });
        // The wait runs the event loop and returns as soon as an outcome is there; 20 seconds is
        // only the upper limit. An empty result equals none of the outcomes the callers expect, so
        // a timeout fails their comparison, and so does a second call below.
        if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 20000))
            return std::nullopt;
        // Once only, also after the events of the opener's end have all run.
        QCoreApplication::processEvents();
        if (calls != 1)
            return std::nullopt;
        return outcome;
    }

    // A help file that is neither text nor Windows Help, for the desktop to
    // show, unless `bytes` says otherwise.
    static QString makeFile(const QTemporaryDir& root, const QString& directory,
                            const QString& name,
                            const QByteArray& bytes = QByteArray("%PDF-1.4\n\x00\x01", 11)) {
        // An empty directory stands for the root itself and is passed as ".", since mkpath refuses
        // an empty name. The default bytes are given with their length, 11, because they hold a
        // NUL, and the NUL is what keeps them from counting as text.
        QDir(root.path()).mkpath(directory.isEmpty() ? "." : directory);
        const QString path = QDir(root.filePath(directory)).filePath(name);
        QFile help(path);
        help.open(QIODevice::WriteOnly);
        help.write(bytes);
        // The file object is destroyed on return, which flushes and closes it, so the bytes are on
        // disk before the caller opens the path.
        return path;
    }

  private slots:
    void opensTheFileItself_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << ""
                               << "orvamenu.hlp";
        QTest::newRow("spaces") << "Program Files"
                                << "orva menu.hlp";
        // Characters that a shell would split at or expand, and that a URL would read differently:
        // passed on as a URL without escaping, %20 would turn into a blank and #1 would begin a
        // fragment.
        QTest::newRow("shell and URL characters") << "a;b & c"
                                                  << "x $(id) `id` #1 %20 | > 'q' \"d\".hlp";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Menüs") << QString::fromUtf8("Hilfe¶.hlp");
        // The path handed over begins with the temporary folder, so these dashes could pass for
        // options only if the directory or the name reached the opener by itself.
        QTest::newRow("begins with a dash") << "-d"
                                            << "--help.hlp";
    }
    void opensTheFileItself() {
        QFETCH(QString, directory);
        QFETCH(QString, name);
        QTemporaryDir root;
        const QString path = makeFile(root, directory, name);
        FakeOpener opener;

        QCOMPARE(open(path), std::optional(HelpOpening::opened));
        // The log holds the number of arguments and then the argument. The 1 shows that a path
        // such as "Program Files/orva menu.hlp" was not split at its blanks.
        QCOMPARE(opener.log(), "1\n" + QDir::cleanPath(path).toUtf8() + "\n");
    }

    void outcomeOfTheOpener_data() {
        // The ending is a line of shell script that the fake opener finishes with. In the crash
        // row the shell puts its own process number for $$, so the opener dies by a signal and has
        // no exit status to give.
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<HelpOpening>("outcome");
        QTest::newRow("shown") << QByteArray("exit 0") << true << HelpOpening::opened;
        QTest::newRow("no viewer for the type")
            << QByteArray("exit 3") << true << HelpOpening::openerFailed;
        QTest::newRow("viewer failed") << QByteArray("exit 4") << true << HelpOpening::openerFailed;
        QTest::newRow("opener crashed")
            << QByteArray("kill -9 $$") << true << HelpOpening::openerFailed;
        QTest::newRow("no opener installed") << QByteArray() << false << HelpOpening::noOpener;
    }
    void outcomeOfTheOpener() {
        QFETCH(QByteArray, ending);
        QFETCH(bool, installed);
        QFETCH(HelpOpening, outcome);
        QTemporaryDir root;
        // The file exists and is neither text nor Windows Help, so the outcome depends on the
        // opener alone.
        const QString path = makeFile(root, "", "orvamenu.hlp");
        FakeOpener opener(ending, installed);
        QCOMPARE(open(path), std::optional(outcome));
    }

    void aMissingFileIsNotHandedOver_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "orvamenu.hlp";
        QTest::newRow("a directory") << "folder";
    }
    void aMissingFileIsNotHandedOver() {
        QFETCH(QString, name);
        QTemporaryDir root;
        // The folder is made for both rows, but the file never is, so one row names nothing and
        // the other names something that exists and is not a file.
        QVERIFY(QDir(root.path()).mkdir("folder"));
        FakeOpener opener;
        QCOMPARE(open(root.filePath(name)), std::optional(HelpOpening::fileMissing));
        // An empty log shows that the check comes before the opener is started, not after it has
        // failed.
        QVERIFY(opener.log().isEmpty());
    }

    // The bytes decide, not the name: ".hlp" is what every help file is
    // called, and desktops take it for Windows Help.
    void kindOfHelpFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        // The kinds go through the table as int, so the enum needs no declaration as a column
        // type.
        const int text = int(orv::HelpFileKind::text);
        const int winHelp = int(orv::HelpFileKind::winHelp);
        const int other = int(orv::HelpFileKind::other);
        QTest::newRow("empty") << QByteArray() << text;
        QTest::newRow("CR LF text") << QByteArray("Help\r\n\r\nMore.\r\n") << text;
        QTest::newRow("tabs, form feed, end mark") << QByteArray("a\tb\fc\n\x1A") << text;
        // These bytes are not valid UTF-8, yet the file counts as text: bytes above 0x7F do not
        // speak against it.
        QTest::newRow("Windows-1252 letters") << QByteArray("Men\xFC \x80 \xA9") << text;
        QTest::newRow("UTF-8 letters") << QByteArray("Men\xC3\xBC") << text;
        // The length is given because the fourth byte is a NUL; built from the bare literal, the
        // array would end before it and hold three bytes, which is the "other" case below.
        QTest::newRow("Windows Help") << QByteArray("\x3F\x5F\x03\x00\x1A\x02", 6) << winHelp;
        QTest::newRow("Windows Help magic alone") << QByteArray("\x3F\x5F\x03\x00", 4) << winHelp;
        QTest::newRow("three bytes of the magic") << QByteArray("\x3F\x5F\x03", 3) << other;
        QTest::newRow("magic not at the start") << QByteArray("x\x3F\x5F\x03\x00", 5) << other;
        // Length 5 takes in the NUL after the four letters. Without it the row would hold plain
        // "Help" and count as text.
        QTest::newRow("a NUL in text") << QByteArray("Help\x00", 5) << other;
        QTest::newRow("an escape in text") << QByteArray("Help\x1B[1m") << other;
    }
    void kindOfHelpFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        // The view is built with its size, so a NUL inside the bytes does not cut them short.
        QCOMPARE(int(orv::helpFileKind(std::string_view(bytes.constData(), bytes.size()))), kind);
    }

    // A text file and a Windows Help file never reach the desktop's opener.
    void textAndWindowsHelpStayHere_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<HelpOpening>("outcome");
        QTest::addColumn<QString>("shown");
        // The text box gives its line ends as a single LF, so CR LF in the file is expected as
        // "\n". An empty third column means that no box may appear.
        QTest::newRow("text") << QByteArray("Help\r\n") << HelpOpening::opened << "Help\n";
        QTest::newRow("Windows Help")
            << QByteArray("\x3F\x5F\x03\x00\x1A", 5) << HelpOpening::noReader << QString();
    }
    void textAndWindowsHelpStayHere() {
        QFETCH(QByteArray, bytes);
        QFETCH(HelpOpening, outcome);
        QFETCH(QString, shown);
        QTemporaryDir root;
        const QString path = makeFile(root, "", "orvamenu.hlp", bytes);
        FakeOpener opener;
        QWidget owner;
        std::optional<HelpOpening> told;
        orv::openHelpFile(path.toStdString(), &owner, [&](HelpOpening o) { told = o; });
        // Told at once: nothing was started.
        QCOMPARE(told, std::optional(outcome));
        QVERIFY(opener.log().isEmpty());
        // findChild searches the whole tree below the owner, so it finds the box inside a window
        // of its own as long as that window belongs to the owner.
        auto* box = owner.findChild<QPlainTextEdit*>("HelpTextBox");
        QCOMPARE(box != nullptr, !shown.isEmpty());
        if (box) {
            QCOMPARE(box->toPlainText(), shown);
            // The text fills its window to the edges.
            box->window()->layout()->activate();
            QCOMPARE(box->geometry(), box->window()->rect());
        }
    }

    // When the desktop could not show the file, the author is told to look
    // at the program that opens files of its extension.
    void aFailedOpenerNamesTheKindOfFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("extension") << "Orva-g.hlp"
                                   << ".hlp";
        // Only the last extension counts: ".pdf", not ".help.pdf".
        QTest::newRow("two dots") << "orva.help.pdf"
                                  << ".pdf";
        // Without a dot there is no extension to name, so the sentence reads "which program opens
        // such files".
        QTest::newRow("none") << "HELPFILE"
                              << "such";
    }
    void aFailedOpenerNamesTheKindOfFile() {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        const std::optional<std::string> message =
            orv::helpOpeningMessage(HelpOpening::openerFailed, name.toStdString(), "missing");
        QVERIFY(message.has_value());
        QCOMPARE(QString::fromStdString(*message),
                 "Unable to open the Help File " + name +
                     ", the desktop found no program to show it, or the program failed.\r"
                     "Please check which program opens " +
                     kind + " files and try again.");
    }

    void nothingIsToldOnceTheOwnerIsGone() {
        QTemporaryDir root;
        const QString path = makeFile(root, "", "orvamenu.hlp");
        FakeOpener opener("exit 4");
        // Declared outside the owner's scope, so the counter would still be there for a late call.
        // The event loop does not run between the start and the owner's end.
        int calls = 0;
        {
            QObject owner;
            orv::openHelpFile(path.toStdString(), &owner, [&](HelpOpening) { ++calls; });
        }
        // The owner's end stops the opener, and its end then reaches no one.
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }
};

ORV_WINDOW_TEST(HelpOpenerTest)
#include "help_opener_test.moc"
