// What the author pastes with Ctrl+V into a one-line box: a line break
// arrives as one blank where it is pasted, and a text of a megabyte arrives
// whole. Every one-line box of both programs is made this way; their own
// tests paste into each box once to show that it is.

#include "platform/widgets/single_line_box.h"
#include "tests/support/window_test_main.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

class SingleLineBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void paste_data() {
        QTest::addColumn<QString>("before"); // "|" marks the cursor
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");
        const QString megabyte = QString(1 << 20, QLatin1Char('m')) + "end";
        QTest::newRow("CR LF") << "|"
                               << "Two\r\nLines"
                               << "Two Lines" << 9;
        QTest::newRow("lone LF") << "|"
                                 << "Two\nLines"
                                 << "Two Lines" << 9;
        QTest::newRow("lone CR") << "|"
                                 << "Two\rLines"
                                 << "Two Lines" << 9;
        QTest::newRow("two breaks in a row") << "|"
                                             << "A\r\n\r\nB\n"
                                             << "A  B " << 5;
        QTest::newRow("into the middle") << "ab|cd"
                                         << "x\r\ny"
                                         << "abx ycd" << 5;
        QTest::newRow("a break alone") << "ab|"
                                       << "\r\n"
                                       << "ab " << 3;
        QTest::newRow("no break") << "ab|"
                                  << "c d"
                                  << "abc d" << 5;
        QTest::newRow("a megabyte") << "|" << megabyte << megabyte << int(megabyte.size());
        QTest::newRow("a megabyte of lines") << "|" << QString("a\r\n").repeated(1 << 18)
                                             << QString("a ").repeated(1 << 18) << (1 << 19);
    }
    void paste() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        QLineEdit line;
        orv::makeSingleLineBox(&line);
        line.setText(QString(before).remove('|'));
        line.setCursorPosition(int(before.indexOf('|')));
        QApplication::clipboard()->setText(pasted);
        QTest::keySequence(&line, QKeySequence::Paste);

        QCOMPARE(line.text().size(), after.size());
        QCOMPARE(line.text(), after);
        QCOMPARE(line.cursorPosition(), cursor);
    }
};

ORV_WINDOW_TEST(SingleLineBoxTest)
#include "single_line_box_test.moc"
