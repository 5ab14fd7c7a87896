/*
 * Builds the controls of the text format page and carries their changes into the font and palette
 * of one sample label. The constructor builds the frames first and the sample last, then paints
 * the sample once by hand; the size list stays empty until fillSizeList is called. Size, style and
 * underline meet in the sample's font: their handlers copy that font, change their own attributes
 * and set it back, so the others survive. Colour runs from the three sliders through sliderChanged
 * to the swatch and the sample's palette. The query methods read these controls back, as no
 * separate record of the format is kept.
 */
#include "wizard/pages/text_format_page.h"

#include "core/colour.h"
#include "core/component_entry.h"
#include "core/text_format.h"
#include "core/text_format_profile.h"
#include "platform/widgets/control_names.h"
#include "platform/widgets/dots_button.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

namespace orv {
namespace {

QColor qColour(const ColourComponents& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// Without the auto-fill flag a plain child widget leaves its background to its parent, and the
// Window colour set here would not show. The palette is copied and set back, so its other roles
// keep their colours.
void fillWith(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

// The order has to match the sliders, since sliderChanged reads slider 0 as red, 1 as green and 2
// as blue.
const std::array<QColor, 3> kPureComponents = {QColor(255, 0, 0), QColor(0, 255, 0),
                                               QColor(0, 0, 255)};

} // namespace

TextFormatPage::TextFormatPage(QWidget* page, const TwipsPlacer& placer, WindowLayer& layer)
    : QObject(page), m_layer(layer) {
    // Two lines high: in the wider stand-in face the introduction fits two
    // lines only one size smaller.
    placer
        .addLabel(page, "Label1(20)",
                  "You can fomat the accessory text that will show your default text, as well "
                  "as you button descriptions below.",
                  120, 360, 3855, 495)
        ->setFont(oneSizeSmaller(page->font()));
    buildColourFrame(page, placer);
    buildSizeAndStyleFrames(page, placer);

    m_format.underline = new QCheckBox(toQString(wizardTextFormatProfile().underlineCaption), page);
    m_format.underline->setObjectName("Check2");
    placer.place(m_format.underline, 120, 2820, 2415, 255);
    connect(m_format.underline, &QCheckBox::toggled, this, [this](bool on) { setUnderline(on); });

    auto* sampleFrame = new QGroupBox("Sample", page);
    sampleFrame->setObjectName("sampleFrame");
    placer.place(sampleFrame, 120, 3240, 3855, 1095);
    // The profile must hold a fixed sample text, because it is read here without a test.
    m_format.sample =
        placer.addLabel(sampleFrame, "sample",
                        toQString(*wizardTextFormatProfile().fixedSampleText), 120, 240, 3615, 735);
    m_format.sample->setFont(namedFont("Arial", 8.25));
    // The label paints no background of its own, so the group box shows through behind the text.
    m_format.sample->setAutoFillBackground(false);
    // The sliders still stand at their initial 0 and have reported no change, so this call gives
    // the swatch and the sample their first colour, black. It must stay after the sample is
    // created, because sliderChanged writes to it.
    sliderChanged();
}

void TextFormatPage::buildColourFrame(QWidget* page, const TwipsPlacer& placer) {
    const TextFormatProfile& profile = wizardTextFormatProfile();
    auto* frame = new QGroupBox("Text Color", page);
    frame->setObjectName("colourFrame");
    placer.place(frame, 120, 840, 2415, 1815);
    for (int i = 0; i < 3; ++i) {
        // The rows start at 360, 600 and 840 twips. The controls are 255 high, so neighbouring
        // rows overlap by 15 twips.
        const double top = 360 + 240 * i;
        auto* square = new QFrame(frame);
        square->setObjectName(indexedName("component", i));
        fillWith(square, kPureComponents[i]);
        placer.place(square, 120, top, 255, 255);

        auto* slider = new QScrollBar(Qt::Horizontal, frame);
        slider->setObjectName(indexedName("SlideClr", i));
        slider->setRange(0, 255);
        slider->setSingleStep(profile.sliderSmallChange);
        slider->setPageStep(profile.sliderLargeChange);
        // A dragged thumb reports its change when it is released.
        slider->setTracking(false);
        placer.place(slider, 360, top, 1695, 255);
        // The new value is not passed on, because the colour is always mixed from all three
        // sliders.
        connect(slider, &QScrollBar::valueChanged, this, [this] { sliderChanged(); });
        m_format.sliders[i] = slider;

        auto* button = makeDotsButton(frame);
        button->setObjectName(indexedName("Command10", i));
        placer.place(button, 2040, top, 255, 255);
        // The row number is captured by value, as the loop variable is gone by the time of a
        // click.
        connect(button, &QPushButton::clicked, this, [this, i] { askComponent(i); });
        m_format.componentButtons[i] = button;
    }
    placer.addLabel(frame, "currentColourLabel", "Current Color", 120, 1320, 1095, 255);
    auto* swatch = new QFrame(frame);
    swatch->setObjectName("Shape2");
    swatch->setFrameShape(QFrame::Box);
    placer.place(swatch, 1200, 1320, 1095, 255);
    m_format.swatch = swatch;
}

void TextFormatPage::buildSizeAndStyleFrames(QWidget* page, const TwipsPlacer& placer) {
    auto* sizeFrame = new QGroupBox("Size", page);
    sizeFrame->setObjectName("sizeFrame");
    placer.place(sizeFrame, 2640, 840, 1335, 855);
    m_format.sizes = new QComboBox(sizeFrame);
    m_format.sizes->setObjectName("Combo1");
    m_format.sizes->setEditable(false);
    placer.place(m_format.sizes, 120, 360, 1095, 315);
    // Connected while the list is still empty, so filling it later already sends its index changes
    // to chooseSize.
    connect(m_format.sizes, &QComboBox::currentIndexChanged, this,
            [this](int index) { chooseSize(index); });

    auto* styleFrame = new QGroupBox("Style", page);
    styleFrame->setObjectName("styleFrame");
    placer.place(styleFrame, 2640, 1800, 1335, 1335);
    m_styleGroup = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        auto* option = new QRadioButton(kStyleCaptions[k], styleFrame);
        option->setObjectName(indexedName("oStyle", k));
        placer.place(option, 120, 240 + 240 * k, 1095, 255);
        // The button's id is its style index, so the id of a clicked option can go to chooseStyle
        // unchanged.
        m_styleGroup->addButton(option, k);
        m_format.styles[k] = option;
    }
    m_format.styles[0]->setChecked(true);
    // idClicked answers clicks but not setChecked, so neither the preselection above nor the
    // setChecked in chooseStyle calls the handler again.
    connect(m_styleGroup, &QButtonGroup::idClicked, this, [this](int k) { chooseStyle(k); });
}

void TextFormatPage::fillSizeList() {
    // Clearing a filled list reports index -1, which chooseSize ignores. The first item added to
    // the empty list becomes current by itself, so the sample takes that size for a moment.
    m_format.sizes->clear();
    for (const std::string& size : sizeChoices())
        m_format.sizes->addItem(toQString(size));
    // Has to follow the loop, since an index can be selected only once its item exists.
    m_format.sizes->setCurrentIndex(wizardTextFormatProfile().fixedStart->sizeChoiceIndex);
}

void TextFormatPage::chooseSize(int index) {
    if (index < 0)
        return;
    QFont font = m_format.sample->font();
    // The size is parsed back from the item's text, so the entries must be plain numbers: "10"
    // gives 10.0 points.
    font.setPointSizeF(m_format.sizes->itemText(index).toDouble());
    m_format.sample->setFont(font);
}

void TextFormatPage::chooseStyle(int styleIndex) {
    const std::optional<StyleFlags> flags = styleFlags(styleIndex);
    if (!flags)
        return;
    // A click has already checked the option; this keeps the buttons in step when the method is
    // called directly. The array is indexed only after styleFlags has accepted the index.
    m_format.styles[styleIndex]->setChecked(true);
    QFont font = m_format.sample->font();
    font.setBold(flags->bold);
    font.setItalic(flags->italic);
    m_format.sample->setFont(font);
}

void TextFormatPage::setUnderline(bool underline) {
    QFont font = m_format.sample->font();
    font.setUnderline(underline);
    m_format.sample->setFont(font);
}

// Slider values 255, 128 and 0 give an orange swatch and sample text. The swatch shows the colour
// through its Window role, the label's text through WindowText.
void TextFormatPage::sliderChanged() {
    const QColor colour = qColour(
        {m_format.sliders[0]->value(), m_format.sliders[1]->value(), m_format.sliders[2]->value()});
    fillWith(m_format.swatch, colour);
    QPalette palette = m_format.sample->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_format.sample->setPalette(palette);
}

void TextFormatPage::askComponent(int sliderIndex) {
    if (sliderIndex < 0 || sliderIndex > 2)
        return;
    const std::optional<int> value = askComponentValue(
        m_layer, wizardTextFormatProfile(), sliderIndex, m_format.sliders[sliderIndex]->value());
    // setValue reports a changed value, which brings sliderChanged to recolour the sample. An
    // unchanged value reports nothing, and no answer leaves the slider alone.
    if (value)
        m_format.sliders[sliderIndex]->setValue(*value);
}

double TextFormatPage::sampleFontSize() const {
    // QFontInfo describes the font the system really matched, so the result can differ from the
    // size that was asked for.
    return QFontInfo(m_format.sample->font()).pointSizeF();
}

bool TextFormatPage::sampleBold() const {
    return m_format.sample->font().bold();
}

bool TextFormatPage::sampleItalic() const {
    return m_format.sample->font().italic();
}

bool TextFormatPage::sampleUnderline() const {
    return m_format.sample->font().underline();
}

int TextFormatPage::component(int sliderIndex) const {
    return m_format.sliders.at(sliderIndex)->value();
}

} // namespace orv
