#pragma once

#include "editor/dialogs/button_properties_model.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orv {

// "Button Properties" (Form3): the boxes of one button, bound to a
// ButtonPropertiesModel. No button is the default or the cancel button:
// Enter and Escape neither confirm nor close it, and Enter in the
// description starts a new line. Closing it by its frame is Cancel.
class ButtonPropertiesWindow : public QDialog {
  public:
    ButtonPropertiesWindow(ButtonPropertiesModel& model, int twipsPerPixel,
                           QWidget* parent = nullptr);

    // F1 in this window and in its Quick Command Card; unset, F1 does nothing.
    std::function<void()> showHelp;

    QLineEdit* entryBox(int index) const { return m_boxes.at(index); } // Text1(0..2)
    QPlainTextEdit* description() const { return m_description; }      // Text1(3)
    QCheckBox* exitOnClickBox() const { return m_exit; }
    QLabel* commandInfoLink() const { return m_commandInfo; }
    QLabel* argumentInfoLink() const { return m_argumentInfo; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* helpButton() const { return m_help; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void createControls();
    QLabel* addLabel(const char* name, const QString& text, double left, double top, double width);
    QLabel* addLink(const char* name, double left, double top);
    QPushButton* addButton(const char* name, const QString& text, double left);
    void showEntry();
    void confirm();
    void openCommandCard();

    ButtonPropertiesModel& m_model;
    int m_twipsPerPixel;
    std::array<QLineEdit*, 3> m_boxes{};
    QPlainTextEdit* m_description = nullptr;
    QCheckBox* m_exit = nullptr;
    QLabel* m_commandInfo = nullptr;
    QLabel* m_argumentInfo = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_help = nullptr;
};

// Opens Button Properties for `slot` modally and returns when it closes.
void runButtonProperties(WindowLayer& layer, CanvasModel& canvas,
                         std::array<MenuButton, kButtonSlots>& buttons,
                         const std::string& programDirectory, const CdRootPlace& cd, int slot,
                         int twipsPerPixel, const std::function<void()>& showHelp, QWidget* parent);

} // namespace orv
