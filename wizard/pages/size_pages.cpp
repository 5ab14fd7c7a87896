/*
 * Builds two pages, one for the orientation and gap of the menu's buttons and one for their size,
 * and keeps a live preview on each. The scroll bars themselves hold the gap, width and height,
 * while the orientation lives in the shared WizardState. Each movement of a bar lays out the
 * sample buttons again from these values. The constructor only builds the controls; startUp has to
 * run afterwards to select an orientation and lay out the gap preview for the first time.
 */
#include "wizard/pages/size_pages.h"

#include "core/application_titles.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace orv {
namespace {

const QColor kPanelColour(105, 110, 104);
const QColor kSampleLabelColour(95, 199, 175);

// A plain child widget does not fill itself with its palette's Window colour unless
// autoFillBackground is set. The panel must be added before its samples, since later siblings lie
// on top.
QWidget* addPanel(QWidget* page, const TwipsPlacer& placer, const char* name,
                  const TwipRect& place) {
    auto* panel = new QWidget(page);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, kPanelColour);
    panel->setPalette(palette);
    placer.place(panel, place.left, place.top, place.width, place.height);
    return panel;
}

// Every sample starts at the same left edge and size, in twips; the preview methods later move or
// resize samples 1 to 3, while sample 0 stays where it is put here.
QPushButton* addSample(QWidget* page, const TwipsPlacer& placer, int index, const QString& text,
                       double top) {
    auto* button = new QPushButton(text, page);
    button->setObjectName(indexedName("Command8", index));
    placer.place(button, 240, top, 855, 315);
    return button;
}

void addSampleLabel(QWidget* page, const TwipsPlacer& placer, int index, double left, double top) {
    QLabel* label =
        placer.addLabel(page, indexedName("Label1", index), "Sample", left, top, 615, 255);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kSampleLabelColour);
    label->setPalette(palette);
}

// A label with a plain single border of one pixel, drawn in the page's text
// colour: a frame of the label's own would take its yellow text colour.
class BorderedLabel : public QLabel {
  public:
    // The margin of one pixel keeps the text off the border that paintEvent draws.
    BorderedLabel(const QString& text, QWidget* page) : QLabel(text, page) {
        setContentsMargins(1, 1, 1, 1);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class paints the background and text first; the border would be covered if it
        // came before them.
        QLabel::paintEvent(event);
        QPainter painter(this);
        // The colour is the parent's, so this label must always have a parent widget.
        painter.setPen(parentWidget()->palette().color(QPalette::WindowText));
        // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height.
        // For a label 100 pixels wide the adjusted width is 99, and the right edge falls on column
        // 99, the last one visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The range is set before the value because setValue clamps to the range in force. Callers connect
// valueChanged only afterwards, so the starting value triggers no layout.
QScrollBar* addBar(QWidget* page, Qt::Orientation orientation, const char* name, int minimum,
                   int maximum, int value) {
    auto* bar = new QScrollBar(orientation, page);
    bar->setObjectName(name);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    // A page step of 1 makes a click in the trough move the bar as little as a click on an arrow.
    bar->setPageStep(1);
    bar->setValue(value);
    return bar;
}

} // namespace

SizePages::SizePages(QWidget* settingsPage, QWidget* sizePage, const TwipsPlacer& placer,
                     WindowLayer& layer, WizardState& state, RandomSource& random)
    : QObject(settingsPage), m_placer(placer), m_layer(layer), m_state(state), m_random(random) {
    buildSettingsPage(settingsPage);
    buildSizePage(sizePage);
}

void SizePages::buildSettingsPage(QWidget* page) {
    const TwipsPlacer& p = m_placer;
    // One line high: in the wider stand-in face the question fits its line
    // only one size smaller.
    p.addLabel(page, indexedName("Label1", 14),
               "What orientation would you like your buttons aligned?", 120, 360, 3855, 255)
        ->setFont(oneSizeSmaller(page->font()));
    // The index is the orientation number given to chooseOrientation: 0 vertical, 1 horizontal.
    const char* names[2] = {"Vertical", "Horizontal"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(names[i], page);
        option->setObjectName(indexedName("Option4", i));
        p.place(option, 240 + 1320 * i, 720, 1215, 255);
        // This signal comes from the user's click and not from setChecked, which is why startUp
        // calls chooseOrientation itself.
        connect(option, &QRadioButton::clicked, this, [this, i] { chooseOrientation(i); });
        m_option4[i] = option;
    }
    p.addDivider(page, 120, 3960, 1080);
    p.addLabel(page, indexedName("Label1", 16), "What distance would you like between the buttons?",
               120, 1320, 3855, 255);
    p.addLabel(page, "Label2", "Button Gap", 120, 1680, 1215, 255);
    m_hScroll1 = addBar(page, Qt::Horizontal, "HScroll1", 0, 100, 0);
    p.place(m_hScroll1, 120, 1920, 3855, 255);
    connect(m_hScroll1, &QScrollBar::valueChanged, this, [this] { layOutGapPreview(); });

    // layOutGapPreview passes the same kGapPanel to gapPreview, so the drawn panel and the area
    // used in the calculation stay in step.
    addPanel(page, p, "Shape3(0)", kGapPanel);
    for (int i = 0; i < 3; ++i) {
        // The tops are 2400, 2700 and 3000, but those of samples 1 and 2 hold only until the first
        // layOutGapPreview.
        m_command8[i] = addSample(page, p, i, QString("Button %1").arg(i + 1), 2400 + 300 * i);
        connect(m_command8[i], &QPushButton::clicked, this, [this] { clickSample(); });
    }
    addSampleLabel(page, p, 15, 3360, 4080);
}

void SizePages::buildSizePage(QWidget* page) {
    const TwipsPlacer& p = m_placer;
    p.addLabel(page, indexedName("Label1", 26),
               "Please adjust the scroll bars to reflect the size you want you buttons to appear.",
               120, 360, 3855, 435);
    p.addDivider(page, 120, 3960, 900);
    // The starting values 57 and 21 match the 855 by 315 twips of addSample at 15 twips to the
    // pixel: 57 * 15 = 855 and 21 * 15 = 315. Change them together, as nothing resizes the sample
    // until a bar moves.
    m_hScroll2 = addBar(page, Qt::Horizontal, "HScroll2", 20, 220, 57);
    p.place(m_hScroll2, 120, 1140, 3615, 255);
    m_vScroll1 = addBar(page, Qt::Vertical, "VScroll1", 15, 100, 21);
    p.place(m_vScroll1, 3720, 1440, 255, 2115);
    connect(m_hScroll2, &QScrollBar::valueChanged, this, [this] { resizeSample(); });
    connect(m_vScroll1, &QScrollBar::valueChanged, this, [this] { resizeSample(); });

    addPanel(page, p, "Shape3(1)", {120, 1500, 3495, 2055});
    m_command8[3] = addSample(page, p, 3, "Sample", 1620);
    connect(m_command8[3], &QPushButton::clicked, this, [this] { clickSample(); });
    addSampleLabel(page, p, 8, 3000, 3300);

    m_label3 = new BorderedLabel(kLongestCaptionLabel, page);
    m_label3->setObjectName(indexedName("Label3", 4));
    // Keeps Qt from guessing that the text is rich text.
    m_label3->setTextFormat(Qt::PlainText);
    m_label3->setAlignment(Qt::AlignCenter);
    m_label3->setAutoFillBackground(true);
    QPalette palette = m_label3->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 0));
    palette.setColor(QPalette::Window, QColor(66, 91, 90));
    m_label3->setPalette(palette);
    p.place(m_label3, 120, 3720, 3855, 255);

    m_command9 = new QPushButton("&Search", page);
    m_command9->setObjectName("Command9");
    p.place(m_command9, 120, 3960, 3855, 375);
    connect(m_command9, &QPushButton::clicked, this, [this] { searchLongestCaption(); });
}

void SizePages::startUp() {
    // Checking the option only sets the mark; the next call stores the orientation and draws the
    // preview.
    m_option4[0]->setChecked(true);
    chooseOrientation(0);
}

int SizePages::buttonGap() const {
    return m_hScroll1->value();
}

int SizePages::buttonWidth() const {
    return m_hScroll2->value();
}

int SizePages::buttonHeight() const {
    return m_vScroll1->value();
}

void SizePages::chooseOrientation(int orientation) {
    // Stored first, because layOutGapPreview reads the orientation back from the state.
    m_state.setOrientation(orientation);
    layOutGapPreview();
}

// The first sample stays fixed and gapPreview works out the other two from it, the orientation and
// the gap. It also tells whether each is to be shown, and one that is not gets hidden.
void SizePages::layOutGapPreview() {
    const GapPreview preview = gapPreview(m_state.orientation(), buttonGap(), kFirstGapSample,
                                          kGapPanel, m_placer.twipsPerPixel());
    const std::pair<const TwipRect*, bool> samples[2] = {{&preview.second, preview.secondVisible},
                                                         {&preview.third, preview.thirdVisible}};
    for (int i = 0; i < 2; ++i) {
        const TwipRect& place = *samples[i].first;
        // The preview's second and third places belong to m_command8[1] and m_command8[2], hence i
        // + 1.
        m_placer.place(m_command8[i + 1], place.left, place.top, place.width, place.height);
        m_command8[i + 1]->setVisible(samples[i].second);
    }
}

void SizePages::resizeSample() {
    const TwipsSize size = sampleSize(buttonWidth(), buttonHeight(), m_placer.twipsPerPixel());
    // The corner repeats the one from buildSizePage, 240 and 1620, so the sample grows to the
    // right and downwards only.
    m_placer.place(m_command8[3], 240, 1620, size.width, size.height);
}

void SizePages::searchLongestCaption() {
    m_label3->setText(kSearchingLabel);
    // The yield comes between the new label and the search, to give the label a chance to be
    // painted.
    m_layer.yieldOnce();
    std::vector<MenuButton> entries;
    // Starts at 0, unlike the list made for Finish, so that entries[k] is button k; the vector
    // holds kMostButtons + 1 entries whatever the total is, and the total is passed separately.
    for (int k = 0; k <= kMostButtons; ++k)
        entries.push_back(m_state.buttonEntry(k));
    // The caption goes on the sample button, so the user can size it against the widest text
    // found.
    m_command8[3]->setText(toQString(findLongestCaption(entries, m_state.buttonTotal())));
    m_layer.message(kLongestCaptionPlaced, kWizardTitle, MessageIcon::none);
    // The label goes back to its normal text only once the message call has returned.
    m_label3->setText(kLongestCaptionLabel);
}

void SizePages::clickSample() {
    const SampleClick answer = sampleClickMessage(m_sampleClickCount, m_random);
    // All four samples on both pages share this count. It is stored before the message is shown,
    // so a click handled meanwhile would already go on from the new value.
    m_sampleClickCount = answer.count;
    m_layer.message(answer.text, kWizardTitle, MessageIcon::none);
}

} // namespace orv
