#pragma once

#include "wizard/app/page_builder.h"
#include "wizard/pages/highlight_box.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orv {

// The entry controls of the pages that hold only texts and entries: the
// welcome page, the menu caption, the button's caption, command, description
// and termination, the add-another question, the default text and the
// finishing page.
struct TextPageControls {
    std::array<HighlightBox*, 3> highlightBoxes{}; // HLBack(0..2)
    QLineEdit* menuCaption = nullptr;              // Text2
    QCheckBox* animateCaption = nullptr;           // Check3
    QLineEdit* buttonCaption = nullptr;            // Text3
    QLineEdit* command = nullptr;                  // Text4
    QPlainTextEdit* description = nullptr;         // Text6
    std::array<QRadioButton*, 2> termination{};    // Option3(0) remain up, Option3(1) exit
    QLabel* countLine = nullptr;                   // Label1(31)
    QCheckBox* addAnother = nullptr;               // Check1
    QPlainTextEdit* defaultText = nullptr;         // Text7
    QLineEdit* iniFileName = nullptr;              // Text9
    QPushButton* finish = nullptr;                 // Command7
};

// Builds those pages' controls; `pages` are the fourteen stage pages.
TextPageControls buildTextStages(const std::array<QWidget*, 14>& pages, const TwipsPlacer& placer);

} // namespace orv
