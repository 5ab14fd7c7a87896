#pragma once

#include <QFile>
#include <QString>
#include <QtTest/QtTest>

namespace orv {

// Makes an empty file at `path` (or empties one), failing the test when it
// cannot.
inline void touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace orv
