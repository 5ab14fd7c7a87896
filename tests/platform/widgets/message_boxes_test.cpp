// The Qt window layer's modal boxes, answered for real by clicking them.

#include "platform/widgets/qt_window_layer.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using orv::MessageIcon;
using orv::QtWindowLayer;
using orv::testing::answerNextModal;

// QTest columns and QFETCH carry values in QVariant, which needs these enums known as metatypes.
Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

// A copy of what a message box showed, taken while it was open, so the tests can compare after the
// layer's call has returned and the box may be gone. A handler that never reached its box leaves
// found false.
struct SeenBox {
    bool found = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Starts as a value the tests do not expect, so a format that was never read cannot pass for
    // PlainText.
    Qt::TextFormat format = Qt::AutoText;
};

// Must be called before the box is answered, while the pointer is still good.
SeenBox look(QMessageBox* box) {
    SeenBox seen;
    seen.found = true;
    seen.text = box->text();
    seen.title = box->windowTitle();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    // The box hands out its default as a button pointer. It is turned into the enum value for
    // comparing, with NoButton when no default is set.
    seen.defaultButton =
        box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
    seen.format = box->textFormat();
    return seen;
}

} // namespace

// Opens the layer's real modal dialogs and answers them from inside. A handler is given to
// answerNextModal first, then the layer's call blocks in its dialog while the handler copies what
// is shown and clicks, types or closes. The checks on the copies and on the returned answer follow
// once the call is back. A few cases need no dialog: yielding to pending events and drawing random
// numbers.
class MessageBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void messageShowsTextTitleIconAndOk_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QMessageBox::Icon>("shownIcon");

        QTest::newRow("one line, no icon")
            << QByteArray("Menu Saved") << QByteArray("Orvanta Menu Editor") << MessageIcon::none
            << QString("Menu Saved") << QMessageBox::NoIcon;
        // Each \r becomes one \n, so the doubled \r\r keeps its blank line.
        QTest::newRow("carriage returns become line breaks")
            << QByteArray("Your screen resolution is too low to run the Menu Editor.\rIt requires "
                          "an 800 x 600 pixel screen or better.\r\rPlease adjust your display and "
                          "retry.")
            << QByteArray("Orvanta Menu Editor") << MessageIcon::critical
            << QString("Your screen resolution is too low to run the Menu Editor.\nIt requires an "
                       "800 x 600 pixel screen or better.\n\nPlease adjust your display and retry.")
            << QMessageBox::Critical;
        // The pair counts as one break. Replacing \r and \n separately would give
        // "first\n\nsecond".
        QTest::newRow("CR LF is one line break")
            << QByteArray("first\r\nsecond\r\n\r\nfourth") << QByteArray("Please Note")
            << MessageIcon::information << QString("first\nsecond\n\nfourth")
            << QMessageBox::Information;
        QTest::newRow("question icon")
            << QByteArray("Sure?") << QByteArray("T") << MessageIcon::question << QString("Sure?")
            << QMessageBox::Question;
        // The final "e" is written as \x65 because a hex escape takes in every hex digit that
        // follows: "\x9Fe" would be read as one oversized character.
        QTest::newRow("markup shown as typed, UTF-8 kept")
            << QByteArray("<b>Gr\xC3\xB6\xC3\x9F\x65</b> & <i>x</i>") << QByteArray("\xC2\xB6")
            << MessageIcon::none << QString::fromUtf8("<b>Größe</b> & <i>x</i>")
            << QMessageBox::NoIcon;
    }
    void messageShowsTextTitleIconAndOk() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, title);
        QFETCH(MessageIcon, icon);
        QFETCH(QString, shownText);
        QFETCH(QMessageBox::Icon, shownIcon);

        SeenBox seen;
        // The handler has to be in place before message() is called, since that call blocks until
        // the box is answered.
        answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A failing QVERIFY leaves just this lambda, not the test function. That is why found
            // is checked again after the call.
            QVERIFY(box);
            seen = look(box);
            // The click ends the modal loop and lets message() return.
            box->button(QMessageBox::Ok)->click();
        });
        QtWindowLayer layer;
        layer.message(text.toStdString(), title.toStdString(), icon);

        QVERIFY(seen.found);
        QCOMPARE(seen.text, shownText);
        QCOMPARE(seen.title, QString::fromUtf8(title));
        QCOMPARE(seen.icon, shownIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // With plain text fixed, Qt does not guess that a text with tags is rich text, so the
        // markup row is shown with its tags.
        QCOMPARE(seen.format, Qt::PlainText);
    }

    // The values of "how" pick the branch in the handler; "close" is the one that falls through to
    // the final else.
    void askAnswersTrueOnlyForYes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Yes clicked") << "yes" << true;
        QTest::newRow("No clicked") << "no" << false;
        QTest::newRow("Enter takes the default, Yes") << "enter" << true;
        // Neither Escape nor closing the frame is a Yes, so both have to come back as false. A
        // caller can then treat any way out of the box as a refusal.
        QTest::newRow("Escape answers No") << "escape" << false;
        QTest::newRow("closed by its frame answers No") << "close" << false;
    }
    void askAnswersTrueOnlyForYes() {
        QFETCH(QString, how);
        QFETCH(bool, expected);

        SeenBox seen;
        answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = look(box);
            // Return is sent to the box itself, not to a button, so the dialog has to find its
            // default button. That tests the default by its effect, beside the check of
            // defaultButton below.
            if (how == "yes")
                box->button(QMessageBox::Yes)->click();
            else if (how == "no")
                box->button(QMessageBox::No)->click();
            else if (how == "enter")
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QtWindowLayer layer;
        const bool answer = layer.ask("Do you wish to save changes to current INI?",
                                      "Orvanta Menu Editor", MessageIcon::question);

        QVERIFY(seen.found);
        QCOMPARE(answer, expected);
        QCOMPARE(seen.text, QString("Do you wish to save changes to current INI?"));
        QCOMPARE(seen.title, QString("Orvanta Menu Editor"));
        QCOMPARE(seen.icon, QMessageBox::Question);
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        // Together with the "enter" row this ties the marked default to the answer that Enter
        // really gives.
        QCOMPARE(seen.defaultButton, QMessageBox::Yes);
    }

    // A question whose Yes does harm by habit: Enter answers No.
    void askNoByDefaultAnswersTrueOnlyForAClickedYes_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Yes clicked") << "yes" << true;
        QTest::newRow("No clicked") << "no" << false;
        // The one row whose answer differs from the same table for ask(): Enter gives false here.
        QTest::newRow("Enter takes the default, No") << "enter" << false;
        QTest::newRow("Escape answers No") << "escape" << false;
        QTest::newRow("closed by its frame answers No") << "close" << false;
    }
    void askNoByDefaultAnswersTrueOnlyForAClickedYes() {
        QFETCH(QString, how);
        QFETCH(bool, expected);

        SeenBox seen;
        // The same five ways to answer as for ask(), so the two questions differ in their default
        // and nothing else that is tried here.
        answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = look(box);
            if (how == "yes")
                box->button(QMessageBox::Yes)->click();
            else if (how == "no")
                box->button(QMessageBox::No)->click();
            else if (how == "enter")
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QtWindowLayer layer;
        const bool answer =
            layer.askNoByDefault("Make it anyway?", "Orvanta Menu Editor", MessageIcon::question);

        QVERIFY(seen.found);
        QCOMPARE(answer, expected);
        QCOMPARE(seen.text, QString("Make it anyway?"));
        QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
        // If this were Yes, a user pressing Enter out of habit would agree to the harmful action.
        QCOMPARE(seen.defaultButton, QMessageBox::No);
    }

    // The line break conversion and the icon are checked for ask() too, as the message() rows do
    // not cover its path.
    void askShowsLineBreaksAndIcon() {
        SeenBox seen;
        answerNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            seen = look(box);
            box->button(QMessageBox::No)->click();
        });
        QtWindowLayer layer;
        // The handler clicks No, so the answer has to be false.
        QVERIFY(!layer.ask("one\rtwo", "Confirm Scrap Modifications", MessageIcon::critical));
        QCOMPARE(seen.text, QString("one\ntwo"));
        QCOMPARE(seen.title, QString("Confirm Scrap Modifications"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
    }

    void inputGivesTextOrEmptyOnCancel_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("default accepted") << "accept" << QByteArray("orva2.ini");
        QTest::newRow("typed text accepted") << "type" << QByteArray("Gr\xC3\xB6\xC3\x9F\x65");
        // An emptied field that is accepted and a cancelled dialog give the same empty string, so
        // a caller of input() cannot tell them apart.
        QTest::newRow("emptied and accepted") << "clear" << QByteArray();
        QTest::newRow("Cancel gives empty text") << "cancel" << QByteArray();
        QTest::newRow("Escape gives empty text") << "escape" << QByteArray();
    }
    void inputGivesTextOrEmptyOnCancel() {
        QFETCH(QString, how);
        QFETCH(QByteArray, expected);

        // Filled by the handler while the dialog is open and compared after input() has returned.
        QString label;
        QString title;
        QString startText;
        Qt::TextFormat format = Qt::AutoText;
        answerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            QVERIFY(dialog);
            label = dialog->labelText();
            title = dialog->windowTitle();
            startText = dialog->textValue();
            // Takes the first label found in the dialog as the prompt. If there is none, format
            // stays AutoText and the last check fails.
            if (auto* shown = dialog->findChild<QLabel*>())
                format = shown->textFormat();
            // The text is changed first and the dialog ended in a second step, so "accept", "type"
            // and "clear" share the accept() at the end.
            if (how == "type")
                dialog->setTextValue(QString::fromUtf8("Größe"));
            else if (how == "clear")
                dialog->setTextValue(QString());
            // Escape is sent to the line edit, where a user's typing goes, and has to travel from
            // there up to the dialog to close it.
            if (how == "cancel")
                dialog->reject();
            else if (how == "escape")
                QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Escape);
            else
                dialog->accept();
        });
        QtWindowLayer layer;
        const std::string answer =
            layer.input("Name of the new menu:\r<b>bare</b> name only", "New Menu", "orva2.ini");

        // Compared as bytes, so the typed text must come back in UTF-8: "Größe" is five characters
        // but seven bytes.
        QCOMPARE(QByteArray::fromStdString(answer), expected);
        QCOMPARE(label, QString("Name of the new menu:\n<b>bare</b> name only"));
        QCOMPARE(title, QString("New Menu"));
        QCOMPARE(startText, QString("orva2.ini"));
        QCOMPARE(format, Qt::PlainText);
    }

    void boxesOpenOverTheirParent() {
        QWidget owner;
        // Starts as null, so the comparison with the owner also fails when no box was seen.
        QWidget* parentSeen = nullptr;
        answerNextModal([&](QWidget* modal) {
            parentSeen = modal->parentWidget();
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        });
        QtWindowLayer layer;
        layer.setParent(&owner);
        layer.message("x", "y", MessageIcon::none);
        QCOMPARE(parentSeen, &owner);
    }

    // A box whose window is not shown yet (at start-up) stands centred on the
    // screen, frame included; over a shown window it stands over that window.
    void boxesStandCentredUntilTheirWindowIsShown_data() {
        QTest::addColumn<bool>("ownerShown");
        QTest::addColumn<bool>("asking");
        QTest::newRow("message, owner hidden") << false << false;
        QTest::newRow("question, owner hidden") << false << true;
        QTest::newRow("message, owner shown") << true << false;
    }
    void boxesStandCentredUntilTheirWindowIsShown() {
        QFETCH(bool, ownerShown);
        QFETCH(bool, asking);
        QWidget owner;
        // Lies at the left edge, so a box placed by this window does not end up in the middle of
        // the screen and the two rules can be told apart.
        owner.setGeometry(0, 100, 210, 400);
        if (ownerShown)
            owner.show();
        QRect frame;
        QRect inside;
        answerNextModal([&](QWidget* modal) {
            frame = modal->frameGeometry();
            inside = modal->geometry();
            // Closing is enough for both kinds of box, as the answer is not checked.
            modal->close();
        });
        QtWindowLayer layer;
        layer.setParent(&owner);
        const std::string text = "Before begining, please read the Information screen fully";
        if (asking)
            layer.ask(text, "Please Note", MessageIcon::question);
        else
            layer.message(text, "Please Note", MessageIcon::information);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // A default QRect is invalid, so this fails if the handler never ran.
        QVERIFY(frame.isValid());
        // The frame has to be larger than the inside, which shows that the box has a border.
        // Without one, centring "frame included" would not be tested.
        QVERIFY(frame != inside);
        // A box one pixel wider or taller than an even split allows stands
        // half a pixel off centre, to the left or top.
        const int horizontal = (screen.right() - frame.right()) - (frame.left() - screen.left());
        const int vertical = (screen.bottom() - frame.bottom()) - (frame.top() - screen.top());
        // With a screen 1024 wide and a frame 351 wide, 673 columns are free: 336 on the left and
        // 337 on the right, a difference of 1. A difference of -1 would mean rounding to the right
        // and is not accepted.
        const bool centred =
            (horizontal == 0 || horizontal == 1) && (vertical == 0 || vertical == 1);
        QCOMPARE(centred, !ownerShown);
    }

    void aDestroyedParentIsForgotten() {
        QtWindowLayer layer;
        {
            // The owner dies at the end of this block while the layer lives on. The layer must
            // drop its pointer by itself, or the next box would be given a destroyed parent.
            QWidget owner;
            layer.setParent(&owner);
        }
        // A marker that is neither null nor a real widget and is never followed. Starting from
        // null would let the test pass even if no box had opened.
        QWidget* parentSeen = reinterpret_cast<QWidget*>(1);
        answerNextModal([&](QWidget* modal) {
            parentSeen = modal->parentWidget();
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
        });
        layer.message("x", "y", MessageIcon::none);
        QCOMPARE(parentSeen, nullptr);
    }

    void yieldRunsPendingEvents() {
        bool ran = false;
        // A timer of 0 ms fires when events are next processed, not at once, so ran stays false
        // unless yieldOnce() runs them.
        QTimer::singleShot(0, [&] { ran = true; });
        QtWindowLayer layer;
        layer.yieldOnce();
        QVERIFY(ran);
    }

    void randomNumbersStayBelowTheBound_data() {
        QTest::addColumn<int>("bound");
        QTest::newRow("1 gives only 0") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("15 animation styles") << 15;
        // A bound below 1 leaves no valid number to draw, so it is raised to 1 and the result is
        // 0.
        QTest::newRow("0 treated as 1") << 0;
        QTest::newRow("negative treated as 1") << -5;
    }
    void randomNumbersStayBelowTheBound() {
        QFETCH(int, bound);
        QtWindowLayer layer;
        // Keeps the distinct values, so its size tells how many of the possible numbers came up.
        QSet<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = layer.randomNumber(bound);
            // For a bound of 15 this allows 0 to 14; for 0 and -5 the bound counts as 1 and allows
            // just 0.
            QVERIFY2(value >= 0 && value < std::max(bound, 1), qPrintable(QString::number(value)));
            seen.insert(value);
        }
        // 2000 draws reach every value of a small range.
        QCOMPARE(seen.size(), std::max(bound, 1));
    }

    void saveDialogGivesTheChosenPathOrNothing_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }
    void saveDialogGivesTheChosenPathOrNothing() {
        QFETCH(bool, accept);
        QTemporaryDir folder;
        // The folder is new, so the suggested file does not exist and accepting it raises no
        // question about overwriting.
        const QString suggested = folder.path() + "/product.iso";
        QString title;
        QString directory;
        QString filter;
        answerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // With another kind of dialog the three strings stay empty and the comparisons below
            // fail.
            if (dialog == nullptr)
                return;
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            filter = dialog->selectedNameFilter();
            // As the Save and Cancel buttons do.
            QDialog* box = dialog;
            // QFileDialog makes accept() protected, while QDialog has it public and virtual. The
            // call through the base pointer still runs the file dialog's own version.
            accept ? box->accept() : box->reject();
        });
        QtWindowLayer layer;
        const std::string chosen =
            layer.chooseSaveFile("Make Disc Image", suggested.toStdString(), "Disc images (*.iso)");
        // Cancelling gives an empty string, not the suggested path, so a caller can tell that
        // nothing is to be saved.
        QCOMPARE(QString::fromStdString(chosen), accept ? suggested : QString());
        QCOMPARE(title, QString("Make Disc Image"));
        QCOMPARE(directory, folder.path());
        QCOMPARE(filter, QString("Disc images (*.iso)"));
    }
};

ORV_WINDOW_TEST(MessageBoxesTest)
#include "message_boxes_test.moc"
