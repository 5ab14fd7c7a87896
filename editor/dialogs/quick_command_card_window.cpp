/*
 * Lays out a read-only card from the texts of quickCommandCard(). The constructor does all the
 * work: it stacks the introduction, one frame per entry and the bottom row at places worked out in
 * twips, then connects OK and F1. Nothing is written back when the card closes.
 */
#include "editor/dialogs/quick_command_card_window.h"

#include "core/command_texts.h"
#include "editor/dialogs/dialog_geometry.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"
#include "show/geometry.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace orv {
namespace {

// Twips. The introduction takes three lines; each frame holds its one line
// below the frame's caption.
constexpr double kMargin = 120;
// 6495 - 240 = 6255, which leaves the same margin on both sides.
constexpr double kInnerWidth = QuickCommandCardWindow::kWidthTwips - 2 * kMargin;
constexpr double kIntroductionHeight = 735;
constexpr double kFirstFrameTop = 960;
constexpr double kFrameHeight = 675;
// The frame height of 675 plus a gap of 60. With six entries the last frame starts at 960 + 5 *
// 735 = 4635 and ends at 5310, clear of the closing note at 5820.
constexpr double kFrameStep = 735;
constexpr double kLineTop = 330;
constexpr double kBottomRowTop = 5880;

QLabel* wrappedLabel(const std::string& text, QWidget* parent) {
    auto* label = new QLabel(toQString(text), parent);
    // Keeps QLabel from guessing at rich text, so characters such as angle brackets in a command
    // appear as written.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

QuickCommandCardWindow::QuickCommandCardWindow(
    int twipsPerPixel, std::function<TwipPoint(double outerWidth, double outerHeight)> placeFor,
    QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    const QuickCommandCard& card = quickCommandCard();
    setObjectName("Form4");
    setWindowTitle(toQString(card.windowCaption));
    setModal(true);
    setFont(namedFont("MS Sans Serif", 8.25));
    setFixedSize(pixelExtent(kWidthTwips, twipsPerPixel), pixelExtent(kHeightTwips, twipsPerPixel));

    QLabel* introduction = wrappedLabel(card.introduction, this);
    introduction->setObjectName("Introduction");
    placeInTwips(introduction, kMargin, kMargin, kInnerWidth, kIntroductionHeight, twipsPerPixel);

    for (std::size_t i = 0; i < card.entries.size(); ++i) {
        auto* frame = new QGroupBox(toQString(card.entries[i].caption), this);
        frame->setObjectName(indexedName("Frame", static_cast<int>(i)));
        placeInTwips(frame, kMargin, kFirstFrameTop + double(i) * kFrameStep, kInnerWidth,
                     kFrameHeight, twipsPerPixel);
        QLabel* line = wrappedLabel(card.entries[i].line, frame);
        line->setObjectName(indexedName("Line", static_cast<int>(i)));
        // Measured from the frame's corner: the line ends at 330 + 255 = 585, inside the frame's
        // 675.
        placeInTwips(line, kMargin, kLineTop, kInnerWidth - 2 * kMargin, 255, twipsPerPixel);
    }

    QLabel* note = wrappedLabel(card.closingNote, this);
    note->setObjectName("ClosingNote");
    // The note ends at 120 + 4920 = 5040, 120 short of the button's left edge at 5160. Starting 60
    // higher and being 120 taller than the button, it has the same vertical centre.
    placeInTwips(note, kMargin, kBottomRowTop - 60, 4920, 495, twipsPerPixel);

    m_ok = new QPushButton("&OK", this);
    m_ok->setObjectName("Command1");
    // The card's one button is its default: Return closes it, as the button's
    // look promises.
    m_ok->setDefault(true);
    placeInTwips(m_ok, kWidthTwips - kMargin - 1215, kBottomRowTop, 1215, 375, twipsPerPixel);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (showHelp)
            showHelp();
    });
    // placeFor is moved from here, so it must not be used after this call.
    keepPlaced(this, twipsPerPixel, std::move(placeFor));
}

} // namespace orv
