// The help file goes to the desktop as a file URL, whatever characters its path holds.

#include "help_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Takes the place of the desktop: it is registered as the handler for file URLs, so what
// openHelpFile would show lands in a list and no help viewer starts. The tests below write a help
// file, open it by its path and look at the URL that arrives. QDesktopServices calls the handler
// by the name of its method, so open has to stay a slot with a QUrl parameter.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class HelpOpenerTest : public QObject {
    Q_OBJECT

  private:
    UrlCatcher m_catcher;

  private slots:
    void init() {
        // The catcher lives through all the tests, so URLs from an earlier row have to go before
        // the count is checked.
        m_catcher.urls.clear();
        QDesktopServices::setUrlHandler("file", &m_catcher, "open");
    }
    // The registration is global to the process and is taken back after every row.
    void cleanup() { QDesktopServices::unsetUrlHandler("file"); }

    void opensTheFileItself_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << ""
                               << "orvamenu.hlp";
        QTest::newRow("spaces") << "Program Files"
                                << "orva menu.hlp";
        // Pasted into a URL as text, '#' would start a fragment and "%20" would turn into a space.
        // Both have to be escaped to reach the desktop as part of the name.
        QTest::newRow("shell and URL characters") << "a;b & c"
                                                  << "x $(id) `id` #1 %20 | > 'q' \"d\".hlp";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Menüs") << QString::fromUtf8("Hilfe¶.hlp");
    }
    void opensTheFileItself() {
        QFETCH(QString, directory);
        QFETCH(QString, name);
        QTemporaryDir root;
        // The plain row has no directory of its own; "." stands for the root, which exists
        // already.
        QVERIFY(QDir(root.path()).mkpath(directory.isEmpty() ? "." : directory));
        const QString path = QDir(root.filePath(directory)).filePath(name);
        QFile help(path);
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();

        QVERIFY(orv::openHelpFile(path.toStdString()));
        QCOMPARE(m_catcher.urls.size(), 1);
        const QUrl url = m_catcher.urls.front();
        QCOMPARE(url.scheme(), QString("file"));
        QVERIFY(url.query().isEmpty() && url.fragment().isEmpty());
        // Turning the URL back into a path must give the same file, which proves that nothing was
        // lost or decoded twice.
        QCOMPARE(url.toLocalFile(), QDir::cleanPath(path));
    }

    void missingFileOpensNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "orvamenu.hlp";
        QTest::newRow("a directory") << "folder";
    }
    void missingFileOpensNothing() {
        QFETCH(QString, name);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("folder"));
        // The refusal has to come before the desktop is asked: the result is false and the catcher
        // stays empty, for a directory as well as for a missing file.
        QVERIFY(!orv::openHelpFile(root.filePath(name).toStdString()));
        QVERIFY(m_catcher.urls.isEmpty());
    }
};

QTEST_MAIN(HelpOpenerTest)
#include "help_opener_test.moc"
