// Which platform the window programs run on: the session's X server on a
// Wayland session, unless the user chose one.

#include "platform/system/window_platform.h"
#include "tests/support/window_test_main.h"

#include <QtTest>
#include <optional>
#include <string>

namespace {

// "-" stands for a variable that is not set.
std::optional<std::string> variable(const QString& value) {
    // Unset and empty stay apart here: "-" gives no value at all, while "" gives a value that
    // holds an empty string. The rows about empty variables depend on that difference.
    if (value == "-")
        return std::nullopt;
    return value.toStdString();
}

} // namespace

// Checks the platform choice twice, first as a plain function of four values and then through the
// real process environment. The table-driven case builds a SessionEnvironment from its row and
// compares what chosenWindowPlatform returns. The rows expect "xcb" when the session shows a sign
// of Wayland, an X display is there and the user has chosen nothing; otherwise they expect no
// choice. The second case sets the variables, calls chooseWindowPlatform and reads QT_QPA_PLATFORM
// back, restoring the environment before it compares.
class WindowPlatformTest : public QObject {
    Q_OBJECT

  private slots:
    void chosenPlatform_data() {
        // The first four columns are the inputs, in the order in which the test fills
        // SessionEnvironment. The last is the result, where "-" means that nothing is chosen and
        // the toolkit is left to its own default.
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("X11 session") << "-"
                                     << "-"
                                     << "x11"
                                     << ":0"
                                     << "-";
        QTest::newRow("no session at all") << "-"
                                           << "-"
                                           << "-"
                                           << "-"
                                           << "-";
        // An X display alone is no sign of Wayland, so a bare virtual server gets no forced
        // platform.
        QTest::newRow("Xvfb only") << "-"
                                   << "-"
                                   << "-"
                                   << ":99"
                                   << "-";
        // One sign of Wayland is enough. This row has just the display name, the next one just the
        // session type.
        QTest::newRow("Wayland display set") << "-"
                                             << "wayland-0"
                                             << "-"
                                             << ":0"
                                             << "xcb";
        QTest::newRow("Wayland session type") << "-"
                                              << "-"
                                              << "wayland"
                                              << ":0"
                                              << "xcb";
        QTest::newRow("both say Wayland") << "-"
                                          << "wayland-1"
                                          << "wayland"
                                          << ":1"
                                          << "xcb";
        // A session type other than "wayland" does not overrule a Wayland display that is set, as
        // when a compositor is started from a text console.
        QTest::newRow("tty session with a Wayland display") << "-"
                                                            << "wayland-0"
                                                            << "tty"
                                                            << ":0"
                                                            << "xcb";
        // An empty WAYLAND_DISPLAY counts as not set. Testing merely whether the variable exists
        // would give "xcb" here.
        QTest::newRow("empty Wayland display, X11 session") << "-"
                                                            << ""
                                                            << "x11"
                                                            << ":0"
                                                            << "-";
        // The session type is compared with its case: "Wayland" does not match "wayland", and no
        // other sign is present.
        QTest::newRow("session type in capitals is not Wayland") << "-"
                                                                 << "-"
                                                                 << "Wayland"
                                                                 << ":0"
                                                                 << "-";
        // A choice by the user gives "-", not the user's own value: the function reports what has
        // to be set, and here nothing has to be.
        QTest::newRow("user chose wayland") << "wayland"
                                            << "wayland-0"
                                            << "wayland"
                                            << ":0"
                                            << "-";
        // Even a user's choice equal to the automatic one gives no result.
        QTest::newRow("user chose xcb") << "xcb"
                                        << "wayland-0"
                                        << "wayland"
                                        << ":0"
                                        << "-";
        QTest::newRow("user chose offscreen") << "offscreen"
                                              << "wayland-0"
                                              << "-"
                                              << ":0"
                                              << "-";
        // An empty QT_QPA_PLATFORM must not block the choice, so the Wayland display still leads
        // to "xcb".
        QTest::newRow("an empty choice is no choice") << ""
                                                      << "wayland-0"
                                                      << "-"
                                                      << ":0"
                                                      << "xcb";
        // The xcb platform needs an X server to connect to. Without DISPLAY, forcing it would keep
        // the program from starting, so both Wayland signs are passed over.
        QTest::newRow("Wayland without an X display") << "-"
                                                      << "wayland-0"
                                                      << "wayland"
                                                      << "-"
                                                      << "-";
        // An empty DISPLAY names no server and counts as a missing one.
        QTest::newRow("Wayland with an empty X display") << "-"
                                                         << "wayland-0"
                                                         << "-"
                                                         << ""
                                                         << "-";
    }
    void chosenPlatform() {
        QFETCH(QString, qtPlatform);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(QString, display);
        QFETCH(QString, chosen);
        // The members are filled by position and have the same type, so two swapped arguments
        // would still compile and just test the wrong variable.
        const orv::SessionEnvironment environment{variable(qtPlatform), variable(waylandDisplay),
                                                  variable(sessionType), variable(display)};
        const std::optional<std::string> platform = orv::chosenWindowPlatform(environment);
        // No value is turned back into "-" to match the table. A returned empty string would stay
        // "" and so fail against "-".
        QCOMPARE(platform ? QString::fromStdString(*platform) : QString("-"), chosen);
    }

    // The choice reaches the toolkit through the environment it reads when
    // the application object is made.
    void choiceIsSetInTheEnvironment_data() {
        QTest::addColumn<QString>("qtPlatform");
        QTest::addColumn<QString>("after");
        // With "-" the variable is removed before the call, so the "xcb" read afterwards can come
        // from chooseWindowPlatform alone.
        QTest::newRow("chosen for the user") << "-"
                                             << "xcb";
        QTest::newRow("the user's choice kept") << "wayland"
                                                << "wayland";
    }
    void choiceIsSetInTheEnvironment() {
        QFETCH(QString, qtPlatform);
        QFETCH(QString, after);
        // The order matters: saved[i] below holds the old value of names[i].
        const QByteArray names[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                    "DISPLAY"};
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so the
        // optional records which of the two it was.
        QList<std::optional<QByteArray>> saved;
        for (const QByteArray& name : names)
            saved.append(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                         : std::nullopt);
        if (qtPlatform == "-")
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", qtPlatform.toUtf8());
        // These three values describe a Wayland session with an X display, which would lead to
        // "xcb". Just QT_QPA_PLATFORM differs between the rows.
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        qputenv("XDG_SESSION_TYPE", "wayland");
        qputenv("DISPLAY", ":0");
        orv::chooseWindowPlatform();
        // Read before the loop below puts the old value back.
        const QString result = qEnvironmentVariable("QT_QPA_PLATFORM");
        // Variables that were unset are removed again instead of being left empty, so later code
        // in this process sees the environment it started with.
        for (int i = 0; i < saved.size(); ++i) {
            if (saved[i])
                qputenv(names[i], *saved[i]);
            else
                qunsetenv(names[i]);
        }
        // Compared last because a failing QCOMPARE returns from the function at once, which would
        // skip the restoring loop if it stood earlier.
        QCOMPARE(result, after);
    }
};

ORV_COMMAND_LINE_TEST(WindowPlatformTest)
#include "window_platform_test.moc"
