#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QtTest>

#include <vector>

namespace orv::testing {

// The pastes that every one-line box of the programs is tried with, as Qt
// Test rows "box: paste" with the columns before ("|" marks the cursor),
// pasted, after and cursor. The whole table of pastes is tried on one box
// made by makeSingleLineBox, in the platform's tests; here each box takes a
// break into its middle and a megabyte of lines, which shows that it is
// made that way and hands on what it shows.
inline void addBoxPasteRows(const std::vector<const char*>& boxes) {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    const struct {
        const char* what;
        QString before, pasted, after;
        int cursor;
    } pastes[] = {
        {"into the middle", "ab|cd", "x\r\ny", "abx ycd", 5},
        {"a megabyte of lines", "|", QString("a\r\n").repeated(1 << 18),
         QString("a ").repeated(1 << 18), 1 << 19},
    };
    for (const char* box : boxes)
        for (const auto& p : pastes)
            QTest::addRow("%s: %s", box, p.what) << p.before << p.pasted << p.after << p.cursor;
}

// The box of the current row: its tag up to the colon.
inline QString pastedBoxName() {
    return QString(QTest::currentDataTag()).section(':', 0, 0);
}

// Pastes `pasted` into `line` with Ctrl+V at the cursor that "|" marks in
// `before`.
inline void pasteInto(QLineEdit* line, const QString& before, const QString& pasted) {
    line->setText(QString(before).remove('|'));
    line->setCursorPosition(int(before.indexOf('|')));
    QApplication::clipboard()->setText(pasted);
    QTest::keySequence(line, QKeySequence::Paste);
}

} // namespace orv::testing
