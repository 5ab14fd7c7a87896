// Where the window programs keep their own files, and the lock that lets
// one editor at a time work on a set.

#include "platform/files/single_instance.h"
#include "platform/files/tool_files.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using orv::DiscFolders;
using orv::ToolFiles;

// The tests ask toolFilesFor where the tool's files for a set belong, then compare the paths with
// folders built under one temporary directory. The answer depends on the environment and on
// whether the set is installed or a copy, so init resets HOME and the XDG variables before every
// test and row. The directory tree is shared by all of them: places must run before
// aCopyKeepsItsFilesBesideItself, which leaves a file in the product folder that places expects to
// be empty. Qt Test runs the slots in the order they are declared.
class ToolFilesTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_dir;
    QString at(const QString& relative) const { return m_dir.path() + '/' + relative; }
    // The third value separates the two cases: false here for an installed set, true in the test
    // of a copy.
    DiscFolders installed(const QString& set) const {
        return {set.toStdString(), set.toStdString(), false, ""};
    }

  private slots:
    void init() {
        QDir().mkpath(at("home"));
        QDir().mkpath(at("discs/product/Orvamenu"));
        QDir().mkpath(at("discs/other/Orvamenu"));
        // From the second run on the link is already there and the call fails; the result is
        // ignored because the link stays as it was.
        QFile::link(at("discs/product"), at("linked"));
        // HOME points into the temporary directory, so the tests create nothing in the real home
        // folder.
        qputenv("HOME", at("home").toLocal8Bit());
        qunsetenv("XDG_STATE_HOME");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void places_data() {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QByteArray>("runtimeDir");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("lockDirectory");
        QTest::newRow("XDG folders given")
            << QByteArray("STATE") << QByteArray("RUN") << "STATE/orvanta/Orvedit.ini"
            << "RUN/orvanta";
        QTest::newRow("defaults under the home folder")
            << QByteArray() << QByteArray() << "home/.local/state/orvanta/Orvedit.ini"
            << "home/.local/state/orvanta";
        // Lower-case "state" and "run" are passed on unchanged as relative paths, while the
        // capitals STATE and RUN are turned into absolute ones by the test.
        QTest::newRow("relative paths count as not set")
            << QByteArray("state") << QByteArray("run") << "home/.local/state/orvanta/Orvedit.ini"
            << "home/.local/state/orvanta";
    }
    void places() {
        QFETCH(QByteArray, stateHome);
        QFETCH(QByteArray, runtimeDir);
        QFETCH(QString, flag);
        QFETCH(QString, lockDirectory);
        const QByteArray base = m_dir.path().toLocal8Bit() + '/';
        if (!stateHome.isEmpty())
            qputenv("XDG_STATE_HOME", stateHome == "STATE" ? base + "state" : stateHome);
        if (!runtimeDir.isEmpty())
            qputenv("XDG_RUNTIME_DIR", runtimeDir == "RUN" ? base + "run" : runtimeDir);
        // The replacement respects case: "STATE/orvanta" becomes "state/orvanta", and
        // "home/.local/state" stays untouched.
        flag.replace("STATE", "state");
        lockDirectory.replace("RUN", "run");

        const ToolFiles files =
            orv::toolFilesFor(installed(at("discs/product/Orvamenu")), "Orvedit");
        QCOMPARE(QString::fromStdString(files.firstUseFlag), at(flag));
        QCOMPARE(files.lockDirectory, at(lockDirectory));
        QVERIFY(files.lockName.startsWith("Orvedit-"));
        // "Orvedit-" has 8 characters and is followed by 16 that depend on the set.
        QCOMPARE(files.lockName.size(), 8 + 16);
        // The last image's name is kept beside the flag, one file per set.
        QCOMPARE(QString::fromStdString(files.imageNameFile),
                 QFileInfo(at(flag)).path() + '/' + files.lockName + ".image");
        // The folders are made, for the user alone.
        for (const QString& folder : {QFileInfo(at(flag)).path(), at(lockDirectory)}) {
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
            // The mask keeps the bits for owner (0x7000), group (0x0070) and others (0x0007). It
            // leaves out 0x0700, which Qt fills in for the user running the test. What remains
            // must be 0x7000, that is mode 0700.
            QCOMPARE(QFile::permissions(folder) & QFileDevice::Permissions(0x7077),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // Nothing of the tool's lands in the set folder.
        QCOMPARE(
            QDir(at("discs/product/Orvamenu")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
    }

    void aCopyKeepsItsFilesBesideItself() {
        const std::string set = at("discs/product/Orvamenu").toStdString();
        // The file on disk is in capitals while the program is called Orvedit; the flag must point
        // to this existing file and not to a second one beside it.
        QFile existing(at("discs/product/Orvamenu/ORVEDIT.INI"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // This home folder is not created, so the last check can show that merely asking for the
        // places makes no folder.
        qputenv("HOME", at("copy-home").toLocal8Bit());
        const ToolFiles files = orv::toolFilesFor({set, set, true, ""}, "Orvedit");
        QCOMPARE(QString::fromStdString(files.firstUseFlag),
                 at("discs/product/Orvamenu/ORVEDIT.INI"));
        QCOMPARE(files.lockDirectory, at("discs/product/Orvamenu"));
        QCOMPARE(files.lockName, QString("Orvedit"));
        // Not the image's name, which would go on the disc; its folder is
        // made only when a name is kept.
        const QString image = QString::fromStdString(files.imageNameFile);
        const QString state = at("copy-home/.local/state/orvanta/Orvedit-");
        QVERIFY2(image.startsWith(state), qPrintable(image));
        QVERIFY2(image.endsWith(".image"), qPrintable(image));
        // After the common start come 16 characters for the set and the 6 of ".image".
        QCOMPARE(image.size(), state.size() + 16 + 6);
        QVERIFY(!QFileInfo::exists(at("copy-home")));
    }

    void twoSetsAtOnceTheSameSetOnlyOnce() {
        // Both sets now share one lock directory, so the lock name alone has to keep them apart.
        qputenv("XDG_RUNTIME_DIR", at("run").toLocal8Bit());
        const ToolFiles product =
            orv::toolFilesFor(installed(at("discs/product/Orvamenu")), "Orvedit");
        const ToolFiles other = orv::toolFilesFor(installed(at("discs/other/Orvamenu")), "Orvedit");
        // "linked" leads to discs/product, so this is the first set by another path. A name made
        // from the path as written would differ and let two editors into one set.
        const ToolFiles throughLink =
            orv::toolFilesFor(installed(at("linked/Orvamenu")), "Orvedit");
        QVERIFY(product.lockName != other.lockName);
        QCOMPARE(throughLink.lockName, product.lockName);
        QVERIFY(product.imageNameFile != other.imageNameFile);
        QCOMPARE(throughLink.imageNameFile, product.imageNameFile);

        // All three locks live to the end of the test, so the last request meets the first lock
        // still held.
        orv::SingleInstanceLock first;
        orv::SingleInstanceLock second;
        orv::SingleInstanceLock sameSet;
        QVERIFY(first.acquire(product.lockName, product.lockDirectory));
        QVERIFY(second.acquire(other.lockName, other.lockDirectory));
        QVERIFY(!sameSet.acquire(throughLink.lockName, throughLink.lockDirectory));
    }
};

ORV_COMMAND_LINE_TEST(ToolFilesTest)
#include "tool_files_test.moc"
