// The folder question of an installed program started outside a set folder:
// where its dialog opens, what it gives, and what it keeps for the next start.

#include "platform/widgets/set_folder_question.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the author does in the dialog: chooses a folder, or cancels.
struct Answer {
    QString chosen; // empty: Cancel
    // Filled in while the dialog is open; it stays null if no file dialog came up, and the
    // comparison in the test then fails.
    QString openedAt;
    QString title;
};

// Asks the question with the answer prepared: an empty folder cancels, another one is chosen. The
// answer is armed first because askForSetFolder does not return until its dialog is closed. The
// callback writes to seen by reference, so seen must live until this function returns.
std::optional<QString> askAnswering(const QString& settingsFile, const QString& folder,
                                    Answer& seen) {
    orv::testing::answerNextModal([&seen, folder](QWidget* modal) {
        // Some other modal window is closed at once, so that the test fails on its comparisons
        // instead of waiting.
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        // Read before setDirectory below, which would replace the folder the dialog opened at.
        seen.openedAt = QDir::cleanPath(dialog->directory().absolutePath());
        seen.title = dialog->windowTitle();
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        // The folder entered here is what the dialog gives back. Its accept is a protected slot,
        // so it is called by name through the meta-object.
        dialog->setDirectory(folder);
        // Open, as the author presses it.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    return orv::askForSetFolder(orv::kSetFolderQuestionTitle, settingsFile);
}

} // namespace

// Plays one or two program starts per row against a temporary tree with a home folder and two
// discs. The rows share that tree but not the settings, which asksAndRemembers deletes before it
// begins.
class SetFolderQuestionTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir m_root;
    QString at(const QString& relative) const { return m_root.path() + '/' + relative; }

  private slots:
    void initTestCase() {
        // discs/gone is left out here; the row that uses it creates and removes it.
        for (const char* folder : {"home", "discs/one/Orvamenu", "discs/two/Orvamenu"})
            QVERIFY(QDir().mkpath(at(folder)));
        // Set before any question is asked, so that home is this empty folder and the later check
        // that nothing landed in it means something.
        qputenv("HOME", QFile::encodeName(at("home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(at("home/.config")));
        // Where the toolkit keeps its own settings, its file dialog's history
        // among them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, at("home/.config"));
    }

    void asksAndRemembers_data() {
        QTest::addColumn<QString>("remembered"); // a folder chosen before, or ""
        QTest::addColumn<QString>("choose");     // "" cancels
        QTest::addColumn<QString>("openedAt");
        QTest::addColumn<QString>("kept"); // what the settings keep afterwards; "" none
        QTest::newRow("first time: opens at home, keeps the choice") << ""
                                                                     << "discs/one/Orvamenu"
                                                                     << "home"
                                                                     << "discs/one/Orvamenu";
        // The earlier start keeps discs/one, the dialog opens there, and choosing discs/two
        // replaces the kept value.
        QTest::newRow("opens where the author chose last") << "discs/one/Orvamenu"
                                                           << "discs/two/Orvamenu"
                                                           << "discs/one/Orvamenu"
                                                           << "discs/two/Orvamenu";
        QTest::newRow("a last folder that is gone: opens at home") << "discs/gone/Orvamenu"
                                                                   << "discs/one/Orvamenu"
                                                                   << "home"
                                                                   << "discs/one/Orvamenu";
        QTest::newRow("cancel at the first time writes nothing") << ""
                                                                 << ""
                                                                 << "home"
                                                                 << "";
        QTest::newRow("cancel keeps the last choice") << "discs/two/Orvamenu"
                                                      << ""
                                                      << "discs/two/Orvamenu"
                                                      << "discs/two/Orvamenu";
    }
    void asksAndRemembers() {
        QFETCH(QString, remembered);
        QFETCH(QString, choose);
        QFETCH(QString, openedAt);
        QFETCH(QString, kept);
        const QString settingsFile = at("config/orvanta/Orvedit.conf");
        // Removes the folder as well as the file, so a row does not see what the one before it
        // kept.
        QDir(at("config")).removeRecursively();
        if (!remembered.isEmpty()) {
            // Chosen at an earlier start.
            Answer earlier;
            // The remembered folder goes through the real question instead of being written into
            // the settings by hand, so the test follows the program's own format. It must exist
            // while it is chosen, which is why discs/gone is deleted only afterwards.
            QVERIFY(QDir().mkpath(at(remembered)));
            QCOMPARE(askAnswering(settingsFile, at(remembered), earlier), at(remembered));
            if (remembered.startsWith("discs/gone"))
                QVERIFY(QDir(at("discs/gone")).removeRecursively());
        }

        Answer seen;
        // The empty string must be passed on as it is: at("") would name the temporary root, and
        // the dialog would choose that instead of cancelling.
        const std::optional<QString> answer =
            askAnswering(settingsFile, choose.isEmpty() ? QString() : at(choose), seen);
        QCOMPARE(seen.title, QString("Choose the Set Folder: the Folder of the Disc's Menus"));
        QCOMPARE(seen.openedAt, at(openedAt));
        if (choose.isEmpty())
            QVERIFY(!answer.has_value());
        else
            QCOMPARE(answer, std::optional<QString>(at(choose)));
        // Nothing of the dialog's own lands in the user's folders, whatever
        // the answer: the question writes the folder chosen and nothing else.
        QCOMPARE(QDir(at("home")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // A cancelled first question must not even create the folders above the settings file.
        if (kept.isEmpty()) {
            QVERIFY(!QFileInfo::exists(settingsFile));
            QVERIFY(!QFileInfo::exists(at("config")));
        } else {
            // The file is in INI format, with the folder under the key last in the group
            // setFolder.
            QSettings settings(settingsFile, QSettings::IniFormat);
            QCOMPARE(settings.value("setFolder/last").toString(), at(kept));
        }
    }
};

ORV_WINDOW_TEST(SetFolderQuestionTest)
#include "set_folder_question_test.moc"
