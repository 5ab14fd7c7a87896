#include "editor/app/editor_messages.h"
#include "tests/editor/editor_windows_fixture.h"
#include "tests/support/modal_answerer.h"
#include "tests/support/window_test_main.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

using namespace orv;
using namespace orv::testing;

namespace {

// The editor with its real windows on a two-button menu over a background
// whose one orange point the colour picks find.
struct DialogsEditor : WindowedEditor {
    DialogsEditor() : WindowedEditor(greyWithOrangePoint()) {}
};

} // namespace

class EditorDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void aClickOnAButtonOpensButtonPropertiesAndMarksTheMenuModified() {
        DialogsEditor e;
        QVERIFY(!e.model->flags().modified);
        QString name;
        QString caption;
        answerNextModal([&](QWidget* modal) {
            name = modal->objectName();
            caption = modal->findChild<QLineEdit*>("Text1(0)")->text();
            // The shortcut works in the active window only.
            modal->activateWindow();
            if (QTest::qWaitForWindowActive(modal))
                QTest::keyClick(modal, Qt::Key_F1); // no help file here
            modal->findChild<QPushButton*>("Command3")->click();
        });
        e.windows->canvas().button(1)->click();
        QCOMPARE(name, QString("Form3"));
        QCOMPARE(caption, QString("Button 2"));
        QVERIFY(e.model->flags().modified);
        QCOMPARE(e.model->buttons()[1].command, std::string("\\docs\\2.txt"));
        QCOMPARE(e.f.layer.shown.size(), std::size_t(1));
        QCOMPARE(e.f.layer.shown[0].text, std::string(messages::kHelpMissing));
    }

    void aDoubleClickOnTheTextAreaOpensFormatTextArea() {
        DialogsEditor e;
        QString name;
        answerNextModal([&](QWidget* modal) {
            name = modal->objectName();
            modal->findChild<QPushButton*>("Command2")->click();
        });
        QTest::mouseDClick(e.windows->canvas().textArea(), Qt::LeftButton);
        QCOMPARE(name, QString("Form6"));
        QVERIFY(!e.model->flags().modified);
    }

    void pickTextColorPicksFromTheCanvasBackground() {
        DialogsEditor e;
        QSize pictureSize;
        answerNextModal([&](QWidget* modal) {
            auto* picture = modal->findChild<QLabel*>("Picture1");
            pictureSize = picture->size();
            QTest::mousePress(picture, Qt::RightButton, {}, QPoint(10, 10));
        });
        e.windows->panel().findChild<QPushButton*>("Command8")->click();
        QCOMPARE(pictureSize, QSize(120, 90));
        const CanvasState& s = e.model->canvas().state();
        QCOMPARE(QColor(s.textRed, s.textGreen, s.textBlue), QColor(255, 128, 0));
        QCOMPARE(QColor(s.labelRed, s.labelGreen, s.labelBlue), QColor(255, 128, 0));
        QVERIFY(e.model->flags().modified);
    }

    // The panel stays on top of other windows; the window system keeps a
    // dialog that is transient for it above it, where an ordinary window
    // would open under it with the picture's left part hidden.
    void theColorPickerStandsAboveThePanel() {
        DialogsEditor e;
        e.windows->panel().show();
        Qt::WindowType type = Qt::Widget;
        QWindow* transientParent = nullptr;
        QRect frame;
        answerNextModal([&](QWidget* modal) {
            type = modal->windowType();
            transientParent = modal->windowHandle()->transientParent();
            frame = modal->frameGeometry();
            static_cast<QDialog*>(modal)->reject();
        });
        e.windows->panel().findChild<QPushButton*>("Command8")->click();
        QCOMPARE(type, Qt::Dialog);
        QCOMPARE(transientParent, e.windows->panel().windowHandle());
        // Wider than the panel at the screen's left edge, it opens beside it.
        const QRect panel = e.windows->panel().frameGeometry();
        QVERIFY(frame.width() > panel.width());
        QCOMPARE(frame.left(), panel.right() + 1);
    }

    void withoutABackgroundThePickerShowsThePlaceholder() {
        DialogsEditor e;
        e.model->panel().changeBitmapName("missing.bmp");
        QSize pictureSize;
        answerNextModal([&](QWidget* modal) {
            pictureSize = modal->findChild<QLabel*>("Picture1")->size();
            modal->close();
        });
        e.windows->panel().findChild<QPushButton*>("Command8")->click();
        QCOMPARE(pictureSize, e.windows->canvas().background()->pixmap().size());
    }
};

ORV_WINDOW_TEST(EditorDialogsTest)
#include "editor_dialogs_qtest.moc"
