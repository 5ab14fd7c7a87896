#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace orv::testing {

// Puts a stand-in for the desktop's opener first on the search path while it
// lives: an "xdg-open" that writes the number of its arguments and each
// argument on a line of its own to a log, then runs `ending` (a shell
// command: "exit 0", "exit 4", "kill -9 $$"). With `installed` false the
// search path holds no opener at all.
class FakeOpener {
  public:
    explicit FakeOpener(const QByteArray& ending = "exit 0", bool installed = true)
        : m_savedPath(qgetenv("PATH")) {
        if (installed) {
            QFile script(m_bin.filePath("xdg-open"));
            script.open(QIODevice::WriteOnly);
            script.write(
                "#!/bin/sh\n{ echo $#; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
                logPath().toUtf8() + "'\n" + ending + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_bin.path().toUtf8());
    }
    ~FakeOpener() { qputenv("PATH", m_savedPath); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // What the opener was given, or nothing when it did not run.
    QByteArray log() const {
        QFile file(logPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    QString logPath() const { return m_bin.filePath("opened.log"); }

    QTemporaryDir m_bin;
    QByteArray m_savedPath;
};

} // namespace orv::testing
