// The start-up benchmark's hook: with ORV_EXIT_AFTER_FIRST_PAINT set, a
// program says "painted" once its window was first painted and ends; without
// it, nothing changes. Each case runs this program again as a child, since
// the hook ends its process.

#include "platform/widgets/first_paint.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <cstdio>
#include <cstring>

namespace {

// The child: one window with the hook, and a timer that ends a run the hook
// did not end.
int runChild(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(120, 80);
    orv::exitAfterFirstPaintIfAsked(window);
    window.show();
    QTimer::singleShot(1500, [] {
        std::fputs("still running\n", stdout);
        std::fflush(stdout);
        QApplication::exit(3);
    });
    return QApplication::exec();
}

} // namespace

class FirstPaintTest : public QObject {
    Q_OBJECT

  private slots:
    void endsAfterTheFirstPaintOnlyWhenAsked_data() {
        QTest::addColumn<QString>("setting"); // empty: not set at all
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("status");
        QTest::newRow("asked") << "1" << QByteArray("painted\n") << 0;
        QTest::newRow("not set") << QString() << QByteArray("still running\n") << 3;
        QTest::newRow("set empty") << "" << QByteArray("still running\n") << 3;
    }
    void endsAfterTheFirstPaintOnlyWhenAsked() {
        QFETCH(QString, setting);
        QFETCH(QByteArray, output);
        QFETCH(int, status);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("ORV_EXIT_AFTER_FIRST_PAINT");
        if (!setting.isNull())
            environment.insert("ORV_EXIT_AFTER_FIRST_PAINT", setting);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {"--child"});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.readAllStandardOutput(), output);
        QCOMPARE(child.exitCode(), status);
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication application(argc, argv);
    FirstPaintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "first_paint_test.moc"
