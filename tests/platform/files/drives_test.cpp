/*
 * Checks how DriveTable translates between native paths and drive-letter paths in both directions,
 * and how it gives out letters. Most tests run on the fixed table built by table(), so their
 * results do not depend on the machine; their rows pair an input with the expected answer. The CD
 * tests derive a second table with withCdRoot and compare it with the first. The test of mounted()
 * reads the machine's real volumes, so it checks only letters, the first mount path and
 * repeatability, not which volumes exist.
 */
#include "platform/files/drives.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace orv {

class DrivesTest : public QObject {
    Q_OBJECT

  private:
    // The mounts overlap on purpose of the rows below: E: lies inside D:, and C: holds them all,
    // so a path can match several drives and the choice between them is tested. Each call builds a
    // new table, so no test can change another's.
    DriveTable table() const {
        return DriveTable({{"C:", "/", "root"},
                           {"D:", "/media/cd", "CD"},
                           {"E:", "/media/cd/inner", ""},
                           {"F:", "/mnt/usb", ""}});
    }

  private slots:
    void drivePaths_data() {
        QTest::addColumn<QString>("native");
        QTest::addColumn<QString>("drive");
        QTest::newRow("root file system") << "/"
                                          << "C:\\";
        QTest::newRow("directory on C") << "/home/author/pics"
                                        << "C:\\home\\author\\pics";
        // The trailing slash is dropped from a directory's path, while a drive's root keeps its
        // backslash, as the rows for "/" and "/media/cd" expect.
        QTest::newRow("trailing slash") << "/home/author/"
                                        << "C:\\home\\author";
        QTest::newRow("drive root") << "/media/cd"
                                    << "D:\\";
        QTest::newRow("on D") << "/media/cd/setup"
                              << "D:\\setup";
        // This path lies under C:, D: and E: alike. The deepest mount has to win, which leaves
        // only "x" after the letter.
        QTest::newRow("nested mount wins") << "/media/cd/inner/x"
                                           << "E:\\x";
        // A plain comparison of beginnings would put this path on D:, since "/media/cdrom" starts
        // with "/media/cd". A mount matches only whole path components, so the path falls to C:.
        QTest::newRow("name that only starts like a mount") << "/media/cdrom"
                                                            << "C:\\media\\cdrom";
        // "a/.." cancels out before the path is translated, leaving "b" on F:.
        QTest::newRow("dots cleaned") << "/mnt/usb/a/../b"
                                      << "F:\\b";
    }
    void drivePaths() {
        QFETCH(QString, native);
        QFETCH(QString, drive);
        QCOMPARE(table().drivePath(native), drive);
    }

    void nativePaths_data() {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("native");
        QTest::newRow("C root") << "C:\\"
                                << "/";
        QTest::newRow("C bare letter") << "C:"
                                       << "/";
        QTest::newRow("on C") << "C:\\home\\author"
                              << "/home/author";
        QTest::newRow("lower-case letter") << "d:\\setup"
                                           << "/media/cd/setup";
        // A name without a backslash after the colon is taken from the drive's root, so "D:setup"
        // and "D:\setup" mean the same directory.
        QTest::newRow("name right after the letter") << "D:setup"
                                                     << "/media/cd/setup";
        QTest::newRow("D root") << "D:\\"
                                << "/media/cd";
        // An empty native path in this row and the two below stands for no answer: the letter is
        // not in the table, or the text does not begin with a drive.
        QTest::newRow("unknown letter") << "G:\\x"
                                        << "";
        QTest::newRow("not a drive path") << "/home"
                                          << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void nativePaths() {
        QFETCH(QString, drive);
        QFETCH(QString, native);
        // value_or turns a missing value into an empty string, so rows without a native path can
        // share this one comparison.
        QCOMPARE(table().nativePath(drive).value_or(QString()), native);
    }

    void relativePathHasNoDrive() {
        QVERIFY(!table().driveOf("home/author").has_value());
        // A path that belongs to no drive comes back unchanged, not empty.
        QCOMPARE(table().drivePath("home/author"), QString("home/author"));
    }

    void mountedTableStartsWithTheRootAsC() {
        const DriveTable mounted = DriveTable::mounted();
        // Has to come before front(), which needs a list that is not empty; a failed QVERIFY
        // leaves the test at once.
        QVERIFY(!mounted.drives().isEmpty());
        QCOMPARE(mounted.drives().front().letter, QString("C:"));
        QCOMPARE(mounted.drives().front().mountPath, QString("/"));
        // The letters run from C to Z, which makes 24; A and B are not given out.
        QVERIFY(mounted.drives().size() <= 24);
        for (int i = 0; i < mounted.drives().size(); ++i)
            QCOMPARE(mounted.drives().at(i).letter, QString(QChar(u'C' + i)) + ':');
        // The same machine gives the same letters every time.
        const DriveTable again = DriveTable::mounted();
        // The sizes are compared first, so the same index is valid in both lists in the loop
        // below.
        QCOMPARE(again.drives().size(), mounted.drives().size());
        for (int i = 0; i < again.drives().size(); ++i)
            QCOMPARE(again.drives().at(i).mountPath, mounted.drives().at(i).mountPath);
    }

    // The CD root becomes a drive after the volumes, whose letters stay,
    // labelled with its folder's name; a file under it maps to that drive.
    void theCdRootIsADrive_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("drives");
        QTest::addColumn<QString>("native");
        QTest::addColumn<QString>("drive");
        // The four volumes end at F:, so the CD becomes the fifth drive and takes G:. The trailing
        // slash on the root must not leave the label empty.
        QTest::newRow("a folder on C") << "/home/a/discs/product/"
                                       << "G:"
                                       << "product" << 5 << "/home/a/discs/product/setup/setup.exe"
                                       << "G:\\setup\\setup.exe";
        QTest::newRow("its root") << "/home/a/discs/product"
                                  << "G:"
                                  << "product" << 5 << "/home/a/discs/product"
                                  << "G:\\";
        // "productx" only begins like the CD root, so it stays on C:, by the same rule as
        // "/media/cdrom" above.
        QTest::newRow("beside it stays on C") << "/home/a/discs/product"
                                              << "G:"
                                              << "product" << 5 << "/home/a/discs/productx/a"
                                              << "C:\\home\\a\\discs\\productx\\a";
        // The folder lies inside E:, yet its own root is the deeper match, so the path goes to G:
        // and not to E:.
        QTest::newRow("a folder on a volume") << "/media/cd/inner/disc"
                                              << "G:"
                                              << "disc" << 5 << "/media/cd/inner/disc/Docs"
                                              << "G:\\Docs";
        // No drive is added when the root is already a mount path: the count stays at 4, and the
        // volume keeps both its letter and its label "CD", not the folder name "cd".
        QTest::newRow("a volume's mount path is that volume") << "/media/cd"
                                                              << "D:"
                                                              << "CD" << 4 << "/media/cd/setup"
                                                              << "D:\\setup";
        QTest::newRow("the root file system") << "/"
                                              << "C:"
                                              << "root" << 4 << "/setup/x.exe"
                                              << "C:\\setup\\x.exe";
    }
    void theCdRootIsADrive() {
        QFETCH(QString, root);
        QFETCH(QString, letter);
        QFETCH(QString, label);
        QFETCH(int, drives);
        QFETCH(QString, native);
        QFETCH(QString, drive);
        // A table that was given no CD root names no CD drive.
        QVERIFY(!table().cdDrive().has_value());
        const DriveTable withCd = table().withCdRoot(root);
        QCOMPARE(withCd.drives().size(), drives);
        // The loop runs over the original table only, so a drive added for the CD is left out, and
        // the volumes must keep their order, letters and mount paths.
        for (int i = 0; i < table().drives().size(); ++i) {
            QCOMPARE(withCd.drives().at(i).letter, table().drives().at(i).letter);
            QCOMPARE(withCd.drives().at(i).mountPath, table().drives().at(i).mountPath);
        }
        QCOMPARE(withCd.cdDrive()->letter, letter);
        QCOMPARE(withCd.cdDrive()->label, label);
        QCOMPARE(withCd.drivePath(native), drive);
        // The drive path has to lead back to the native path it came from. Cleaning the expected
        // side makes both sides use the same spelling.
        QCOMPARE(withCd.nativePath(drive).value_or(QString()), QDir::cleanPath(native));
    }

    void withEveryLetterTakenTheLastVolumeGivesWay() {
        QVector<Drive> full;
        // Fills every letter: index 0 is C: at "/", index 1 is D: at "/mnt/1", and index 23 is Z:
        // at "/mnt/23".
        for (int i = 0; i < 24; ++i)
            full.append(
                {QString(QChar(u'C' + i)) + ':', i == 0 ? "/" : QString("/mnt/%1").arg(i), ""});
        const DriveTable withCd = DriveTable(full).withCdRoot("/home/a/disc");
        // The count stays at 24 because the CD takes the place of "/mnt/23" at Z:. The volume
        // before it, "/mnt/22" at index 22, is untouched.
        QCOMPARE(withCd.drives().size(), 24);
        QCOMPARE(withCd.drives().at(22).mountPath, QString("/mnt/22"));
        QCOMPARE(withCd.drives().last().letter, QString("Z:"));
        QCOMPARE(withCd.drives().last().mountPath, QString("/home/a/disc"));
        QCOMPARE(withCd.cdDrive()->letter, QString("Z:"));
    }

    void driveAnswersWhenItsRootCanBeListed() {
        QTemporaryDir directory;
        // The temporary directory is new and empty, so a root without entries must still count as
        // answering; a path that does not exist must not.
        QVERIFY(DriveTable::answers({"D:", directory.path(), ""}));
        QVERIFY(!DriveTable::answers({"E:", directory.path() + "/missing", ""}));
    }
};

} // namespace orv

// The class lives in namespace orv and this line stands outside it, so the name is written in
// full.
ORV_WINDOW_TEST(orv::DrivesTest)
#include "drives_test.moc"
