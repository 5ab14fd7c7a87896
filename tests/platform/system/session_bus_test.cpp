// The session bus address the programs use: nothing in it may start a program.

#include "platform/system/session_bus.h"
#include "tests/support/window_test_main.h"

#include <QtTest>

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
};

ORV_WINDOW_TEST(SessionBusTest)
#include "session_bus_test.moc"
