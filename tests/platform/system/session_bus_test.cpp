// The session bus address the programs use: nothing in it may start a program;
// and with no bus, the desktop's file dialog writes no warnings.

#include "platform/system/session_bus.h"
#include "tests/support/x_server.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstring>

namespace {

// Run as a child of the test: sets the quiet bus (when asked), then opens a
// file dialog, as F7's Save As and the folder question do, and closes it.
// A desktop file dialog keeps its view in the desktop's settings on closing.
int fileDialogChild(int argc, char* argv[], bool quiet) {
    if (quiet)
        orv::keepSessionBusFromStartingPrograms();
    QApplication application(argc, argv);
    QFileDialog dialog(nullptr, "Save As", QDir::homePath());
    QTimer::singleShot(700, &dialog, [&dialog] { dialog.reject(); });
    dialog.exec();
    return 0;
}

} // namespace

class SessionBusTest : public QObject {
    Q_OBJECT

  private slots:
    void quietAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("socket");
        QTest::addColumn<QString>("quiet");
        QTest::newRow("none set, no socket") << ""
                                             << ""
                                             << "disabled:";
        QTest::newRow("none set, the user's socket") << ""
                                                     << "/run/user/1000/bus"
                                                     << "unix:path=/run/user/1000/bus";
        QTest::newRow("socket path escaped") << ""
                                             << "/tmp/a b;c=d/bus"
                                             << "unix:path=/tmp/a%20b%3bc%3dd/bus";
        QTest::newRow("a bus address is kept") << "unix:path=/run/user/1000/bus"
                                               << "/elsewhere/bus"
                                               << "unix:path=/run/user/1000/bus";
        QTest::newRow("autolaunch alone") << "autolaunch:"
                                          << ""
                                          << "disabled:";
        QTest::newRow("autolaunch alone, the user's socket") << "autolaunch:scope=x"
                                                             << "/run/user/7/bus"
                                                             << "unix:path=/run/user/7/bus";
        QTest::newRow("a program as the transport") << "unixexec:path=/bin/sh,argv1=-c"
                                                    << ""
                                                    << "disabled:";
        QTest::newRow("launching entries left out of a list")
            << "autolaunch:;unix:abstract=/tmp/dbus-x;unixexec:path=/bin/"
               "true;tcp:host=localhost,port=1"
            << ""
            << "unix:abstract=/tmp/dbus-x;tcp:host=localhost,port=1";
        QTest::newRow("empty entries dropped") << ";;unix:path=/x;"
                                               << ""
                                               << "unix:path=/x";
        QTest::newRow("already disabled") << "disabled:"
                                          << ""
                                          << "disabled:";
    }
    void quietAddress() {
        QFETCH(QString, address);
        QFETCH(QString, socket);
        QFETCH(QString, quiet);
        QCOMPARE(QString::fromStdString(
                     orv::quietSessionBusAddress(address.toStdString(), socket.toStdString())),
                 quiet);
    }

    void quietSettingsBackend_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("backend");
        QTest::newRow("no bus") << "disabled:"
                                << ""
                                << "memory";
        QTest::newRow("no bus, the user's choice kept") << "disabled:"
                                                        << "dconf"
                                                        << "";
        QTest::newRow("a bus") << "unix:path=/run/user/1000/bus"
                               << ""
                               << "";
    }
    void quietSettingsBackend() {
        QFETCH(QString, address);
        QFETCH(QString, chosen);
        QFETCH(QString, backend);
        QCOMPARE(QString::fromStdString(
                     orv::quietSettingsBackend(address.toStdString(), chosen.toStdString())),
                 backend);
    }

    // Under the desktop's own file dialogs (GNOME's platform theme) with no
    // session bus, closing a file dialog wrote a "dconf-WARNING ... failed
    // to commit changes to dconf" line for each setting of its view. The
    // control row, with the bail-out address set but not the quiet settings,
    // shows that the warnings are seen when they come.
    void noSettingsWarningsWithoutABus_data() {
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QString>("address"); // "-": none set
        QTest::addColumn<bool>("warnings");
        QTest::newRow("quiet, no address known") << true << "-" << false;
        QTest::newRow("quiet, an address that starts a program") << true << "autolaunch:" << false;
        QTest::newRow("control: no bus, settings not quiet") << false << "disabled:" << true;
    }
    void noSettingsWarningsWithoutABus() {
        QFETCH(bool, quiet);
        QFETCH(QString, address);
        QFETCH(bool, warnings);
        const QString themes =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqgtk3.so";
        if (!QFileInfo::exists(themes))
            QSKIP("GNOME's platform theme is not installed");
        orv::testing::XServer x;
        if (x.display().empty())
            QSKIP("no Xvfb to show the desktop's file dialog on");
        QTemporaryDir home;
        QProcessEnvironment environment;
        environment.insert("PATH", "/usr/local/bin:/usr/bin:/bin");
        environment.insert("HOME", home.path());
        environment.insert("DISPLAY", QString::fromStdString(x.display()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QPA_PLATFORMTHEME", "gtk3");
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(name))
                environment.insert(name, qEnvironmentVariable(name));
        // The desktop's file dialog keeps memory of its own toolkit to the
        // end of the process; the child is here for what it writes to
        // standard error, not for its leaks.
        if (environment.contains("ASAN_OPTIONS"))
            environment.insert("ASAN_OPTIONS",
                               environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        if (address != "-")
            environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {quiet ? "--quiet-file-dialog" : "--file-dialog"});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(errors.contains("dconf") == warnings, qPrintable(errors));
    }
};

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--quiet-file-dialog") == 0)
        return fileDialogChild(argc, argv, true);
    if (argc == 2 && std::strcmp(argv[1], "--file-dialog") == 0)
        return fileDialogChild(argc, argv, false);
    QCoreApplication application(argc, argv);
    SessionBusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "session_bus_test.moc"
