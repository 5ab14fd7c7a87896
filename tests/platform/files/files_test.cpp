// The lookup of names in the program directory, file existence, case-insensitive
// listing and copying through the Qt window layer.

#include "platform/files/file_lookup.h"
#include "platform/files/file_patterns.h"
#include "platform/widgets/qt_window_layer.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

namespace {

// QVERIFY and QCOMPARE return from this helper alone when they fail: the failure is recorded, but
// the calling test runs on. The file is flushed and closed as it goes out of scope, so its bytes
// can be read as soon as the call returns.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The marker text tells a file that cannot be opened from an empty one, so a failed comparison
// shows which of the two happened.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// The window layer takes its paths as UTF-8 std::string, while QTemporaryDir hands out QString.
std::string path(const QTemporaryDir& dir, const char* name) {
    return dir.filePath(name).toStdString();
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, and once if
// there is none. Tests that touch the disk build their files in a QTemporaryDir of their own,
// which is removed with its contents at the end of the row, so no row sees what another left. The
// lookup, the file check and the pattern match are called directly; listing and copying go through
// the window layer.
class FilesTest : public QObject {
    Q_OBJECT

  private slots:
    // The one lookup rule of the program directory: exact, other case, two
    // variants (first in byte order), none.
    void findInDirectory_data() {
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << QStringList{"orvamenu.ini"} << "orvamenu.ini"
                               << "orvamenu.ini";
        QTest::newRow("other case") << QStringList{"ORVAMENU.INI"} << "orvamenu.ini"
                                    << "ORVAMENU.INI";
        // Byte order decides between the variants: 'O' is 0x4F and 'o' is 0x6F, so OrvaMenu.INI
        // wins although the row creates it second.
        QTest::newRow("two variants")
            << QStringList{"orvaMenu.ini", "OrvaMenu.INI"} << "orvamenu.ini"
            << "OrvaMenu.INI";
        // By byte order ORVAMENU.INI would come first here too. The exact spelling has to be tried
        // before the variants are sorted, or this row finds the wrong file.
        QTest::newRow("exact before other case")
            << QStringList{"ORVAMENU.INI", "orvamenu.ini"} << "orvamenu.ini"
            << "orvamenu.ini";
        // In UTF-8 each of these first letters takes two bytes, so a comparison that folds just A
        // to Z would miss the file.
        QTest::newRow("letters beyond ASCII")
            << QStringList{QString::fromUtf8("ÄRGER.BMP")} << QString::fromUtf8("ärger.bmp")
            << QString::fromUtf8("ÄRGER.BMP");
        // The file on disk shares the start "orvam" with the name but is a different one. The
        // answer is then a path to a file that does not exist yet, so a caller cannot take the
        // result as proof of existence.
        QTest::newRow("none: the name itself, where a new file goes")
            << QStringList{"orvamore.ini"} << "orvamenu.ini"
            << "orvamenu.ini";
    }
    void findInDirectory() {
        QFETCH(QStringList, onDisk);
        QFETCH(QString, name);
        QFETCH(QString, found);
        QTemporaryDir dir;
        // The rows with two spellings need a file system that keeps upper and lower case apart;
        // elsewhere the second write would land in the first file.
        for (const QString& entry : onDisk)
            writeFile(dir.filePath(entry), "x");
        // The result is the full path, with the spelling found on disk in place of the one asked
        // for.
        QCOMPARE(orv::findInDirectory(dir.path(), name), dir.filePath(found));
    }

    // Only a regular file of at most 64 MB exists for the programs; a hostile
    // entry that would hang or flood a reader counts as missing.
    void fileExists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("regular file") << "orvamenu.ini" << true;
        QTest::newRow("missing") << "orva2.ini" << false;
        QTest::newRow("a directory is no file") << "logo.bmp" << false;
        // An empty name makes filePath give the temporary directory, so this row asks about a
        // directory by its own path.
        QTest::newRow("the directory itself") << "" << false;
        QTest::newRow("link to a regular file") << "linked.ini" << true;
        QTest::newRow("link to a device") << "zero.bmp" << false;
        QTest::newRow("dangling link") << "gone.ini" << false;
        QTest::newRow("FIFO") << "fifo.hlp" << false;
        QTest::newRow("64 MB exactly") << "largest.bmp" << true;
        QTest::newRow("one byte more") << "too large.bmp" << false;
    }
    void fileExists() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        // All the entries are built for every row, and the row then asks about one of them by
        // name. "orva2.ini" is the name that is not created.
        writeFile(dir.filePath("orvamenu.ini"), "x");
        QVERIFY(QDir(dir.path()).mkdir("logo.bmp"));
        QVERIFY(QFile::link(dir.filePath("orvamenu.ini"), dir.filePath("linked.ini")));
        // A link is judged by what it leads to: reading /dev/zero has no end, so a check that
        // looked at the link alone would let a reader run on for good.
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.bmp")));
        // Making a link does not need its target. absent.ini is not created, so the link exists
        // and leads nowhere.
        QVERIFY(QFile::link(dir.filePath("absent.ini"), dir.filePath("gone.ini")));
        // Opening a FIFO for reading blocks until somebody opens it for writing, and nobody does
        // here. The check therefore has to decide without opening it, or this row hangs.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath("fifo.hlp")).constData(), 0600), 0);
        QFile largest(dir.filePath("largest.bmp"));
        // resize sets the length without writing the data, so the big files cost little time. 64 *
        // 1024 * 1024 is 67108864 bytes, the last size that still counts as existing.
        QVERIFY(largest.open(QIODevice::WriteOnly) && largest.resize(64 * 1024 * 1024));
        QFile tooLarge(dir.filePath("too large.bmp"));
        // 67108865 bytes, the first size that is refused.
        QVERIFY(tooLarge.open(QIODevice::WriteOnly) && tooLarge.resize(64 * 1024 * 1024 + 1));
        orv::QtWindowLayer layer;
        // The layer and the free function must give the same answer for every row, so that no
        // caller sees a file the other one denies.
        QCOMPARE(layer.fileExists(dir.filePath(name).toStdString()), exists);
        QCOMPARE(orv::isReadableFile(dir.filePath(name)), exists);
    }

    // Unlike the row with an empty name above, which becomes the path of the directory, this
    // passes a truly empty string to the layer.
    void emptyPathDoesNotExist() {
        orv::QtWindowLayer layer;
        QVERIFY(!layer.fileExists(""));
    }

    void listFilesMatchesWithoutRegardToCase_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");
        // orv.ini is left out because the mask asks for an 'a' after "orv". Sorted without case,
        // '2' comes before 'm', so orva2.Ini leads; plain byte order would put the capitals first.
        QTest::newRow("menu mask") << "orva*.ini" << QStringList{"orva2.Ini", "ORVAMENU.INI"};
        QTest::newRow("mask in capitals")
            << "ORVA*.INI" << QStringList{"orva2.Ini", "ORVAMENU.INI"};
        // ORVAMENU.INI has four characters where the mask allows one, so it drops out.
        QTest::newRow("question mark is one character") << "orva?.ini" << QStringList{"orva2.Ini"};
        // '.' sorts before 'a', which puts orv.ini ahead of orva2.Ini. The two directories the
        // test makes also fit this mask and must not show up.
        QTest::newRow("everything, sorted by name without case")
            << "*" << QStringList{"logo.BMP", "orv.ini", "orva2.Ini", "ORVAMENU.INI", "readme.txt"};
        QTest::newRow("bitmaps") << "*.bmp" << QStringList{"logo.BMP"};
        QTest::newRow("bracket stands for itself") << "[a]*" << QStringList{};
        QTest::newRow("nothing fits") << "*.hlp" << QStringList{};
    }
    void listFilesMatchesWithoutRegardToCase() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const char* name : {"ORVAMENU.INI", "orva2.Ini", "orv.ini", "logo.BMP", "readme.txt"})
            writeFile(dir.filePath(name), "x");
        // Directories with names that look like files: both fit "*", and orva_dir.ini also fits
        // "orva*.ini". The expected lists leave them out, so the listing has to check the kind of
        // entry as well as the name.
        QVERIFY(QDir(dir.path()).mkdir("orvx.ini"));
        QVERIFY(QDir(dir.path()).mkdir("orva_dir.ini"));

        orv::QtWindowLayer layer;
        QStringList names;
        // The layer returns bare names without the directory, so they compare directly with the
        // expected ones.
        for (const auto& name : layer.listFiles(dir.path().toStdString(), pattern.toStdString()))
            names.append(QString::fromStdString(name));
        QCOMPARE(names, expected);
    }

    // A directory that is not there gives an empty list, the same answer as one where nothing
    // fits, so callers cannot tell the two apart.
    void listFilesOfAMissingDirectoryIsEmpty() {
        QTemporaryDir dir;
        orv::QtWindowLayer layer;
        QVERIFY(layer.listFiles(path(dir, "absent"), "*").empty());
    }

    void matchesFilePattern_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        QTest::newRow("exact") << "orvamenu.ini"
                               << "orvamenu.ini" << true;
        QTest::newRow("star matches nothing") << "orva.ini"
                                              << "orva*.ini" << true;
        QTest::newRow("too short for the mask") << "orv.ini"
                                                << "orva*.ini" << false;
        // The star first meets ".ini" right after "orva", but then ".ini" is left over at the end
        // of the name. The match must go back and let the star take the first ".ini".
        QTest::newRow("star backtracks") << "orva.ini.ini"
                                         << "orva*.ini" << true;
        // The pattern has to cover the whole name, so text after the last ".ini" makes it fail.
        QTest::newRow("suffix missing") << "orva.ini.bak"
                                        << "orva*.ini" << false;
        // The first star takes "orva" and the second "menu"; the capitals in the mask fold as
        // well.
        QTest::newRow("two stars") << "orva_x_menu.ini"
                                   << "*_x_*.INI" << true;
        QTest::newRow("question needs a character") << "orva.ini"
                                                    << "orva?.ini" << false;
        QTest::newRow("letters beyond ASCII fold")
            << QString::fromUtf8("ÄRGER.INI") << QString::fromUtf8("är*.ini") << true;
        // An empty pattern is not a wildcard: it leaves the "a" uncovered.
        QTest::newRow("empty pattern fits only empty") << "a"
                                                       << "" << false;
        QTest::newRow("empty name fits star") << ""
                                              << "*" << true;
        // The name holds no 'b', so every way of sharing 4000 letters among 40 stars fails. A
        // matcher that tried them all would practically not finish; this row holds the matching to
        // a bounded amount of going back.
        QTest::newRow("long run of stars stays quick")
            << QString(4000, 'a') << QString(40, '*') + "b" << false;
    }
    void matchesFilePattern() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        QCOMPARE(orv::matchesFilePattern(name, pattern), matches);
    }

    // The old target has 36 bytes and the new content 11, so writing over it without cutting it
    // off would leave 25 old bytes at the end and fail the comparison.
    void copyFileReplacesTheTarget() {
        QTemporaryDir dir;
        writeFile(dir.filePath("source.bmp"), "new picture");
        writeFile(dir.filePath("logo.bmp"), "old picture, longer than the new one");
        orv::QtWindowLayer layer;
        QVERIFY(layer.copyFile(path(dir, "source.bmp"), path(dir, "logo.bmp")));
        QCOMPARE(readFile(dir.filePath("logo.bmp")), QByteArray("new picture"));
        QCOMPARE(readFile(dir.filePath("source.bmp")), QByteArray("new picture"));
        // Listing hidden files too shows up a temporary file left behind by the copy, even one
        // whose name starts with a dot.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"logo.bmp", "source.bmp"}));
    }

    void copyFileMakesANewTarget() {
        QTemporaryDir source;
        QTemporaryDir target;
        // The length 5 is needed because the data holds a zero byte: without it QByteArray would
        // stop after "BM", and the test would not notice a copy that treats the content as text.
        writeFile(source.filePath("logo.bmp"), QByteArray("BM\0\x01\xff", 5));
        orv::QtWindowLayer layer;
        QVERIFY(layer.copyFile(path(source, "logo.bmp"), path(target, "logo.bmp")));
        QCOMPARE(readFile(target.filePath("logo.bmp")), QByteArray("BM\0\x01\xff", 5));
    }

    // With source and target the same, emptying the target before reading the source would destroy
    // the picture. The copy must report success and leave the content whole.
    void copyFileOntoItselfKeepsIt() {
        QTemporaryDir dir;
        writeFile(dir.filePath("logo.bmp"), "picture");
        orv::QtWindowLayer layer;
        QVERIFY(layer.copyFile(path(dir, "logo.bmp"), path(dir, "logo.bmp")));
        QCOMPARE(readFile(dir.filePath("logo.bmp")), QByteArray("picture"));
    }

    // Both names are relative to the temporary directory. In three rows the source or the target
    // folder is missing or of the wrong kind, and in the last the target itself is a directory.
    void copyFileFailures_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("into a missing directory") << "source.bmp"
                                                  << "absent/logo.bmp";
        QTest::newRow("from a missing file") << "absent.bmp"
                                             << "logo.bmp";
        QTest::newRow("from a directory") << "folder"
                                          << "logo.bmp";
        QTest::newRow("onto a directory") << "source.bmp"
                                          << "folder";
    }
    void copyFileFailures() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QTemporaryDir dir;
        writeFile(dir.filePath("source.bmp"), "new picture");
        writeFile(dir.filePath("logo.bmp"), "old picture");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        orv::QtWindowLayer layer;
        QVERIFY(!layer.copyFile(dir.filePath(from).toStdString(), dir.filePath(to).toStdString()));
        // logo.bmp is the target in two of the rows, so a copy that opened or removed the target
        // before it had the source in hand would lose the old picture.
        QCOMPARE(readFile(dir.filePath("logo.bmp")), QByteArray("old picture"));
        // The same three entries as before the call: no temporary file, no new "absent" folder,
        // and "folder" not replaced.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList({"folder", "logo.bmp", "source.bmp"}));
    }
};

ORV_WINDOW_TEST(FilesTest)
#include "files_test.moc"
