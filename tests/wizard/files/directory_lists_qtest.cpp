// What the wizard's file and directory lists show of each kind of entry a
// directory can hold, all named like bitmaps: each entry in one list at most.

#include "platform/files/file_patterns.h"
#include "tests/support/window_test_main.h"
#include "wizard/files/directory_rows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace orv {

// Each data row builds one entry called entry.bmp in a fresh directory, then asks both listing
// functions about that same directory. The shared name matches the bitmap pattern whatever the
// kind, so only the entry's type, or that of its link target, can decide which list shows it.
class DirectoryListsTest : public QObject {
    Q_OBJECT

  private slots:
    void eachEntryInOneListAtMost_data() {
        // Column names and types must match the QFETCH calls in the test body, which look them up
        // at run time.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("asFile");
        QTest::addColumn<bool>("asDirectory");
        QTest::newRow("regular file") << "file" << true << false;
        QTest::newRow("link to a regular file") << "link to file" << true << false;
        QTest::newRow("directory") << "directory" << false << true;
        QTest::newRow("link to a directory") << "link to directory" << false << true;
        QTest::newRow("link to a character device") << "link to /dev/null" << false << false;
        QTest::newRow("link to the terminal device") << "link to /dev/tty" << false << false;
        QTest::newRow("FIFO") << "fifo" << false << false;
        QTest::newRow("link to a FIFO") << "link to fifo" << false << false;
        QTest::newRow("link to nothing") << "link to nothing" << false << false;
    }
    void eachEntryInOneListAtMost() {
        QFETCH(QString, kind);
        QFETCH(bool, asFile);
        QFETCH(bool, asDirectory);
        QTemporaryDir root;
        const QString set = root.path() + "/set";
        QVERIFY(QDir().mkpath(set));
        // Link targets live beside the listed directory, not in it, so they cannot appear in the
        // file list themselves.
        QFile target(root.path() + "/target.bmp");
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        QVERIFY(QDir().mkpath(root.path() + "/target"));
        QCOMPARE(::mkfifo(QFile::encodeName(root.path() + "/pipe").constData(), 0600), 0);

        const QString entry = set + "/entry.bmp";
        if (kind == "file") {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "directory") {
            QVERIFY(QDir().mkpath(entry));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);
        } else {
            // Device rows carry their target in the kind itself: mid(8) drops "link to ", so "link
            // to /dev/null" gives "/dev/null". A new link kind without a branch here falls through
            // to that too.
            const QString to = kind == "link to file"        ? root.path() + "/target.bmp"
                               : kind == "link to directory" ? root.path() + "/target"
                               : kind == "link to fifo"      ? root.path() + "/pipe"
                               : kind == "link to nothing"   ? root.path() + "/absent"
                                                             : kind.mid(8);
            QVERIFY(QFile::link(to, entry));
        }

        const QStringList files = filesMatching(set, "*.bmp");
        QCOMPARE(files, asFile ? QStringList{"entry.bmp"} : QStringList{});

        const DriveTable drives({{"C:", root.path(), ""}});
        const DirectoryRows rows = directoryRows(drives, set);
        // Rows run from the drive down to the open directory, indented two spaces per level, then
        // its subdirectories. The sibling "target" directory is not expected.
        QVector<DirectoryRow> expected{{"C:\\", root.path()}, {"  set", set}};
        if (asDirectory)
            expected.append({"    entry.bmp", entry});
        QCOMPARE(rows.rows, expected);
        // Counting from 0, row 1 is "set", the open directory, whether or not the entry follows as
        // row 2.
        QCOMPARE(rows.currentRow, 1);
    }
};

} // namespace orv

ORV_WINDOW_TEST(orv::DirectoryListsTest)
#include "directory_lists_qtest.moc"
