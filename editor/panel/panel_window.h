#pragma once

#include "editor/app/editor_model.h"

#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace orv {

class ClockTimer;

// The settings panel "Menu Editor - Orvanta": every control at its place in
// twips, named as the editor's documentation names it (HScroll1, Label2,
// Text1, Option1(i), ...). It shows what the panel model holds and hands
// every event to the panel model or the editor model.
class PanelWindow : public QWidget {
    Q_OBJECT

  public:
    explicit PanelWindow(EditorModel& editor, QWidget* parent = nullptr);
    ~PanelWindow() override;

    // Shows the model's state in the controls.
    void refresh();

    // The animation style list, which the preview disables while it plays.
    QComboBox* animationList() const { return m_animation; }

  Q_SIGNALS:
    // The panel closed, by "E&xit" or by its window frame, once the author
    // agreed to lose unsaved changes; the program ends then. With nothing
    // connected, closing only closes the panel.
    void closed();
    // "Pick Text Color" was clicked.
    void pickTextColour();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void createControls();
    void createOrientationAndAnimationFrame();
    void createWindowPositionFrame();
    void createInformationFrame();
    void connectControls();
    void place(QWidget* widget, double left, double top, double width, double height) const;
    QLabel* addLabel(const char* name, const QString& text, double left, double top, double width,
                     bool rightAligned = false);
    QScrollBar* addScrollBar(const char* name, int minimum, int maximum, int largeChange,
                             double top);
    QLineEdit* addTextBox(const char* name, double left, double top, double width);
    QPushButton* addButton(QWidget* parent, const char* name, const QString& caption, double left,
                           double top, double width, double height);
    bool typeIntoNameBox(QLineEdit* box, NameBox which, const QString& typed);
    void activateAgain();

    EditorModel& m_editor;
    PanelModel& m_panel;
    int m_twipsPerPixel;

    QLabel* m_countLabel = nullptr;            // Label2
    QLabel* m_gapLabel = nullptr;              // Label4
    QLabel* m_widthLabel = nullptr;            // Label6
    QLabel* m_heightLabel = nullptr;           // Label12
    QLabel* m_moreInfo = nullptr;              // Label8
    std::array<QScrollBar*, 4> m_scrollBars{}; // HScroll1..4
    QLineEdit* m_bitmapName = nullptr;         // Text1
    QLineEdit* m_menuCaption = nullptr;        // Text6
    QLineEdit* m_iniName = nullptr;            // Text5
    QCheckBox* m_animateCaption = nullptr;     // Check1
    QCheckBox* m_default = nullptr;            // Check2
    QButtonGroup* m_orientation = nullptr;     // Option2(0..1)
    QButtonGroup* m_position = nullptr;        // Option1(0..4)
    QComboBox* m_animation = nullptr;          // Combo1
    QPushButton* m_pickColour = nullptr;       // Command8
    QPushButton* m_open = nullptr;             // Command7
    QPushButton* m_save = nullptr;             // Command2
    QPushButton* m_exit = nullptr;             // Command1
    QGroupBox* m_information = nullptr;        // Frame4
    QPushButton* m_doneReading = nullptr;
    QPushButton* m_viewHelp = nullptr;
    ClockTimer* m_nudgeTimer = nullptr; // Timer1
};

} // namespace orv
