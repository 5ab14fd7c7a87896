// The lock that tells the first running instance of a program from later ones.

#include "platform/files/single_instance.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Several lock objects in one process play the instances of a program, each asking for a name in a
// directory. acquire answers whether the program may start, and held whether a lock is really
// owned; the two differ when no lock can be made. The lock lasts as long as its object, so the
// scopes in these tests decide who holds it.
class SingleInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    void secondInstanceFailsWhileTheFirstLives() {
        QTemporaryDir dir;
        auto first = std::make_unique<orv::SingleInstanceLock>();
        QVERIFY(first->acquire("Orvedit", dir.path()));
        QVERIFY(first->held());

        orv::SingleInstanceLock second;
        QVERIFY(!second.acquire("Orvedit", dir.path()));
        QVERIFY(!second.held());

        // Destroying the object gives the lock up, which is why the first one lives in a
        // unique_ptr that can be reset in the middle of the test.
        first.reset();
        orv::SingleInstanceLock third;
        QVERIFY(third.acquire("Orvedit", dir.path()));
        QVERIFY(third.held());
    }

    void acquiringTwiceKeepsTheLock() {
        QTemporaryDir dir;
        orv::SingleInstanceLock lock;
        QVERIFY(lock.acquire("Orvedit", dir.path()));
        // The holder may ask again and hears yes. The refusal of the other lock below shows that
        // asking again did not release it.
        QVERIFY(lock.acquire("Orvedit", dir.path()));
        orv::SingleInstanceLock other;
        QVERIFY(!other.acquire("Orvedit", dir.path()));
    }

    void otherNamesAndDirectoriesDoNotBlock() {
        QTemporaryDir dir;
        QTemporaryDir otherDir;
        orv::SingleInstanceLock editor;
        QVERIFY(editor.acquire("Orvedit", dir.path()));
        orv::SingleInstanceLock wizard;
        QVERIFY(wizard.acquire("Orvsetup", dir.path()));
        orv::SingleInstanceLock editorElsewhere;
        QVERIFY(editorElsewhere.acquire("Orvedit", otherDir.path()));
    }

    // A process that died keeps its lock file on disk; the next start must
    // not take that for a running instance.
    void lockOfADeadProcessDoesNotBlock() {
        QTemporaryDir dir;
        QByteArray contents;
        {
            // The probe supplies a genuine lock file to copy. It has to be read inside this block,
            // while the probe still holds the lock.
            QTemporaryDir probeDir;
            orv::SingleInstanceLock probe;
            QVERIFY(probe.acquire("Orvedit", probeDir.path()));
            QFile written(probeDir.filePath("Orvedit.lock"));
            QVERIFY(written.open(QIODevice::ReadOnly));
            contents = written.readAll();
        }
        QProcess finished;
        finished.start("true", {});
        QVERIFY(finished.waitForStarted());
        // The number must be read between start and finish, because QProcess reports 0 once the
        // process has ended.
        const qint64 deadPid = finished.processId();
        QVERIFY(finished.waitForFinished());

        const qsizetype lineEnd = contents.indexOf('\n');
        QVERIFY(lineEnd > 0);
        // The first line is replaced by the number of the ended process; the remaining lines stay
        // as the lock wrote them.
        contents.replace(0, lineEnd, QByteArray::number(deadPid));
        QFile left(dir.filePath("Orvedit.lock"));
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.write(contents);
        // Closing flushes the contents, so the next lock finds the whole file.
        left.close();

        orv::SingleInstanceLock next;
        QVERIFY(next.acquire("Orvedit", dir.path()));
        QVERIFY(next.held());
    }

    // Without a place for the lock nothing shows that another instance runs,
    // so the program starts, holding no lock.
    void directoryWithoutRoomForALockDoesNotBlock() {
        QTemporaryDir dir;
        orv::SingleInstanceLock lock;
        QVERIFY(lock.acquire("Orvedit", dir.filePath("absent")));
        QVERIFY(!lock.held());
    }
};

ORV_WINDOW_TEST(SingleInstanceTest)
#include "single_instance_test.moc"
