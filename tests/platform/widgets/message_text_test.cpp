// How the models' texts become window texts.

#include "platform/widgets/message_text.h"
#include "tests/support/window_test_main.h"

#include <QtTest>

// Feeds byte strings to the text conversions and compares what comes back. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once for each row, so a new case is
// usually one new row. The rows hold raw UTF-8 in a QByteArray, which the test bodies turn into
// the std::string the functions take.
class MessageTextTest : public QObject {
    Q_OBJECT

  private slots:
    void displayText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no breaks") << QByteArray("Menu Saved") << QString("Menu Saved");
        QTest::newRow("lone CR") << QByteArray("a\rb") << QString("a\nb");
        QTest::newRow("CR LF is one break") << QByteArray("a\r\nb") << QString("a\nb");
        QTest::newRow("empty line between") << QByteArray("a\r\rb") << QString("a\n\nb");
        QTest::newRow("CR LF twice") << QByteArray("a\r\n\r\nb") << QString("a\n\nb");
        // Only CR followed by LF joins into one break; in the reverse order each character counts
        // for itself.
        QTest::newRow("LF CR is two breaks") << QByteArray("a\n\rb") << QString("a\n\nb");
        QTest::newRow("lone LF kept") << QByteArray("a\nb") << QString("a\nb");
        QTest::newRow("trailing CR") << QByteArray("a\r") << QString("a\n");
        // The final e is written \x65 because a plain e after \x9F would be read as one more hex
        // digit.
        QTest::newRow("UTF-8") << QByteArray("\xC2\xB6 Gr\xC3\xB6\xC3\x9F\x65\r")
                               << QString::fromUtf8("¶ Größe\n");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void displayText() {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        QCOMPARE(orv::displayText(text.toStdString()), shown);
    }

    void windowTitleText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("short") << QByteArray("My Menu") << QString("My Menu");
        QTest::newRow("300 characters kept") << QByteArray(300, 'a') << QString(300, 'a');
        QTest::newRow("301 clipped") << QByteArray(301, 'a') << QString(300, 'a');
        QTest::newRow("16 MB clipped") << QByteArray(16 << 20, 'b') << QString(300, 'b');
        // 400 letters are 800 bytes; 300 letters must remain, so the limit counts characters, not
        // bytes.
        QTest::newRow("two-byte letters count as one")
            << QByteArray("\xC3\xA9").repeated(400) << QString(300, QChar(0xE9));
        // 299 letters and a surrogate pair make 301 UTF-16 units. A cut at 300 would leave half
        // the pair, so the whole pair goes.
        QTest::newRow("no half surrogate pair at the end")
            << QByteArray(299, 'c') + QByteArray("\xF0\x9F\x98\x80") << QString(299, 'c');
        QTest::newRow("a whole pair that fits")
            << QByteArray(298, 'c') + QByteArray("\xF0\x9F\x98\x80")
            << QString(298, 'c') + QString::fromUtf8("\xF0\x9F\x98\x80");
    }
    void windowTitleText() {
        QFETCH(QByteArray, text);
        QFETCH(QString, title);
        QCOMPARE(orv::windowTitleText(text.toStdString()), title);
    }

    void utf8RoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QByteArray("orvamenu.ini");
        QTest::newRow("Latin letters") << QByteArray("Gr\xC3\xB6\xC3\x9F\x65 \xE2\x82\xAC");
        QTest::newRow("carriage returns kept") << QByteArray("a\r\nb\r");
        // The length 3 is needed: without it QByteArray would stop at the NUL.
        QTest::newRow("embedded NUL kept") << QByteArray("a\0b", 3);
        QTest::newRow("empty") << QByteArray();
    }
    void utf8RoundTrip() {
        QFETCH(QByteArray, bytes);
        const std::string text = bytes.toStdString();
        // Compares with Qt's own decoding, since a round trip alone misses errors that cancel out.
        QCOMPARE(orv::toQString(text).size(), QString::fromUtf8(bytes).size());
        QCOMPARE(orv::fromQString(orv::toQString(text)), text);
    }

    void fromQStringIsUtf8() {
        QCOMPARE(orv::fromQString(QString::fromUtf8("¶")), std::string("\xC2\xB6"));
    }
};

ORV_WINDOW_TEST(MessageTextTest)
#include "message_text_test.moc"
