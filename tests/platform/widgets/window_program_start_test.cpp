// The folders a window program starts in: a set folder it cannot use ends it
// with a message and status 2, and an installed program started in the home
// folder asks for the set folder first, Cancel ending it quietly.

#include "core/build_info.h"
#include "platform/widgets/window_program_start.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/scripted_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

using orv::testing::ScriptedWindowLayer;

// Calls findStartFolders once per row and compares its exit status, its folders, the messages
// shown and whether the question came up. The folders, the marker, the environment and the current
// folder are prepared once for all rows, and cleanupTestCase puts the process state back.
class WindowProgramStartTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_root;
    QString m_startDirectory;
    QByteArray m_home;
    QByteArray m_configHome;
    QString at(const QString& relative) const { return m_root.path() + '/' + relative; }

  private slots:
    void initTestCase() {
        QVERIFY(m_root.isValid());
        for (const char* folder : {"home", "set", "config", "prefix/bin"})
            QVERIFY(QDir().mkpath(at(folder)));
        // The marker's place is given relative to the program's folder, so a program path in
        // prefix/bin counts as installed and one in build does not. Its folder is made first
        // because QFile does not create missing folders.
        const QString marker = at("prefix/bin/") + orv::kInstallMarkerFromProgramFolder;
        QVERIFY(QDir().mkpath(QFileInfo(marker).path()));
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("installed\n");
        file.close();
        // The old values are saved before the lines below replace them.
        m_startDirectory = QDir::currentPath();
        m_home = qgetenv("HOME");
        m_configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(at("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(at("config")));
        // The current folder and HOME are now the same, the situation in which an installed
        // program asks.
        QVERIFY(QDir::setCurrent(at("home")));
    }

    void cleanupTestCase() {
        // Leaves the temporary folder before m_root deletes it.
        QDir::setCurrent(m_startDirectory);
        qputenv("HOME", m_home);
        // qgetenv gives an empty array for a variable that is not set, so an empty value is
        // restored by unsetting it.
        if (m_configHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_configHome);
    }

    void startsOrEnds_data() {
        QTest::addColumn<QString>("program"); // under the temporary folder
        QTest::addColumn<QString>("set");     // --set, or "" for none
        QTest::addColumn<QString>("choose");  // the folder picked if asked; "" cancels
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("setFolder"); // "" when the program ends
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("message"); // the critical message, or ""
        QTest::newRow("--set names a folder") << "build/Orvedit"
                                              << "set"
                                              << "" << false << "set" << 0 << "";
        // The message holds the full path, not the name as the row gives it.
        QTest::newRow("--set names no folder: told, status 2")
            << "build/Orvedit"
            << "gone"
            << "" << false << "" << 2 << "the set folder \"" + at("gone") + "\" is not a directory";
        QTest::newRow("installed in the home folder: the chosen folder")
            << "prefix/bin/Orvedit"
            << ""
            << "set" << true << "set" << 0 << "";
        // Cancel ends with status 0, the same as a successful start, so only the missing folders
        // tell a caller to stop.
        QTest::newRow("installed in the home folder: Cancel ends quietly")
            << "prefix/bin/Orvedit"
            << ""
            << "" << true << "" << 0 << "";
    }

    void startsOrEnds() {
        QFETCH(QString, program);
        QFETCH(QString, set);
        QFETCH(QString, choose);
        QFETCH(bool, asked);
        QFETCH(QString, setFolder);
        QFETCH(int, exitStatus);
        QFETCH(QString, message);

        orv::WindowCommandLine line;
        if (!set.isEmpty())
            line.set = at(set);
        bool dialogShown = false;
        // Armed before the call, because the dialog runs inside findStartFolders and would
        // otherwise wait for an answer.
        if (asked) {
            orv::testing::answerNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                // A modal of another kind is closed and dialogShown stays false, which fails the
                // comparison below.
                if (dialog == nullptr) {
                    modal->close();
                    return;
                }
                dialogShown = true;
                if (choose.isEmpty()) {
                    dialog->reject();
                    return;
                }
                dialog->setDirectory(at(choose));
                QMetaObject::invokeMethod(dialog, "accept");
            });
        }
        ScriptedWindowLayer layer;
        // Kept in a variable so that the pointer from constData stays valid during the call.
        const QByteArray programPath = QFile::encodeName(at(program));
        const orv::StartFolders start =
            orv::findStartFolders(programPath.constData(), line, layer, "Title", "Orvedit");

        QCOMPARE(dialogShown, asked);
        QCOMPARE(start.exitStatus, exitStatus);
        // Folders are present exactly when the program goes on to start.
        QCOMPARE(start.folders.has_value(), !setFolder.isEmpty());
        if (start.folders)
            QCOMPARE(QString::fromStdString(start.folders->setFolder), at(setFolder));
        // The chosen folder is written back into the command line, as if it had been given with
        // --set.
        if (asked && !choose.isEmpty())
            QCOMPARE(line.set, std::optional<QString>(at(choose)));
        // The whole record is compared, so an unexpected message fails the row just as a missing
        // one does; for the quiet rows the list stays empty.
        std::vector<ScriptedWindowLayer::Shown> expected;
        if (!message.isEmpty())
            expected.push_back({ScriptedWindowLayer::Kind::message, message.toStdString(), "Title",
                                orv::MessageIcon::critical});
        QVERIFY(layer.shown == expected);
    }
};

ORV_WINDOW_TEST(WindowProgramStartTest)
#include "window_program_start_test.moc"
