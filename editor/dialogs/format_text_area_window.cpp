/*
 * Builds the dialog's controls, wires them to the model and copies the model's state back into
 * them. A change made by the user runs from the control's signal to a model setter and then to
 * showSample(), which redraws the sample label and the swatch; typing in the default text stops at
 * the model. showModel() goes the other way and sets the controls from the model. The controls
 * have to exist before it runs, so the constructor calls createControls() first.
 * runFormatTextArea() joins one model and one window for a single modal run.
 */
#include "editor/dialogs/format_text_area_window.h"

#include "core/text_format.h"
#include "core/text_format_profile.h"
#include "editor/dialogs/dialog_geometry.h"
#include "platform/widgets/dots_button.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/text_box_lines.h"
#include "show/geometry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>

namespace orv {
namespace {

// QColor takes components of 0 to 255 only. The model's setSlider() clamps to that range before it
// fills the sample's colour, so no check is needed here.
QColor qtColour(const ColourComponents& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// One of the form's frames, placed in twips on `parent`.
QGroupBox* addFrame(const char* title, const char* name, QWidget* parent, const TwipRect& place,
                    int tpp) {
    // The Qt parent owns the frame. Controls created inside it are placed from the frame's own
    // corner: a style option at 120, 240 in the Style frame is not at 120, 240 in the dialog.
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    placeInTwips(frame, place.left, place.top, place.width, place.height, tpp);
    return frame;
}

void fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget does not paint its own Window colour, and the new palette
    // entry would not show.
    widget->setAutoFillBackground(true);
}

} // namespace

FormatTextAreaWindow::FormatTextAreaWindow(FormatTextAreaModel& model, int twipsPerPixel,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(model), m_twipsPerPixel(twipsPerPixel) {
    setObjectName("Form6");
    setWindowTitle(toQString(editorTextFormatProfile().windowCaption));
    setModal(true);
    setFont(namedFont("MS Sans Serif", 8.25));
    setFixedSize(pixelExtent(FormatTextAreaModel::kWidthTwips, twipsPerPixel),
                 pixelExtent(FormatTextAreaModel::kHeightTwips, twipsPerPixel));
    createControls();
    showModel();
    // The place depends on the outer size, so a function of that size is handed over rather than a
    // fixed point. It uses the model, which must live as long as the window.
    keepPlaced(this, twipsPerPixel,
               [this](double width, double height) { return m_model.place(width, height); });
}

void FormatTextAreaWindow::createControls() {
    const int tpp = m_twipsPerPixel;
    auto* label = new QLabel("Default Text", this);
    label->setObjectName("Label1");
    placeInTwips(label, 120, 120, 975, 255, tpp);
    m_defaultText = new QPlainTextEdit(this);
    m_defaultText->setObjectName("Text1");
    // Tab moves on to the next control instead of putting a tab character into the default text.
    m_defaultText->setTabChangesFocus(true);
    placeInTwips(m_defaultText, 120, 360, 3255, 1095, tpp);

    QGroupBox* sizeFrame = addFrame("Size", "FrameSize", this, {3600, 120, 1335, 855}, tpp);
    m_format.sizes = new QComboBox(sizeFrame);
    m_format.sizes->setObjectName("Combo1");
    m_format.sizes->setEditable(false);
    // The rows keep the order of sizeChoices(), because the row number is passed to chooseSize()
    // as the index into that same list.
    for (const auto& size : sizeChoices())
        m_format.sizes->addItem(toQString(size));
    placeInTwips(m_format.sizes, 120, 360, 1095, 315, tpp);

    QGroupBox* styleFrame = addFrame("Style", "FrameStyle", this, {3600, 1080, 1335, 1335}, tpp);
    auto* styles = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        m_format.styles[k] = new QRadioButton(kStyleCaptions[k], styleFrame);
        m_format.styles[k]->setObjectName(indexedName("oStyle", k));
        placeInTwips(m_format.styles[k], 120, 240 + 240 * k, 1095, 255, tpp);
        // The button's id is the style index, so idToggled can hand it to chooseStyle() as it is.
        styles->addButton(m_format.styles[k], k);
    }
    m_format.styles[0]->setChecked(true);

    createColourFrame();

    m_format.underline = new QCheckBox(toQString(editorTextFormatProfile().underlineCaption), this);
    m_format.underline->setObjectName("Check1");
    placeInTwips(m_format.underline, 3600, 2520, 1455, 255, tpp);

    QGroupBox* sampleFrame = addFrame("Sample", "FrameSample", this, {120, 2880, 4815, 1095}, tpp);
    m_format.sample = new QLabel(sampleFrame);
    m_format.sample->setObjectName("Sample");
    m_format.sample->setTextFormat(Qt::PlainText);
    m_format.sample->setWordWrap(true);
    m_format.sample->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInTwips(m_format.sample, 120, 240, 4575, 735, tpp);

    m_ok = new QPushButton("&OK", this);
    m_ok->setObjectName("Command1");
    // Push buttons in a QDialog are auto-default. With that turned off here, on Cancel and on the
    // "..." buttons, Return does not press one of them by accident.
    m_ok->setAutoDefault(false);
    placeInTwips(m_ok, 1680, 4080, 1575, 375, tpp);
    m_cancel = new QPushButton("&Cancel", this);
    m_cancel->setObjectName("Command2");
    m_cancel->setAutoDefault(false);
    placeInTwips(m_cancel, 3360, 4080, 1575, 375, tpp);

    // The connections come after the controls are filled. Adding the first size selects row 0 and
    // checking style 0 toggles it; connected earlier, both would overwrite the size and style the
    // model has read from the canvas. Text changes need no showSample(), since the sample keeps
    // the text it opened with.
    connect(m_defaultText, &QPlainTextEdit::textChanged, this,
            [this] { m_model.setDefaultText(modelTextFromBox(m_defaultText->toPlainText())); });
    connect(m_format.sizes, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_model.chooseSize(index);
        showSample();
    });
    // Switching options reports twice, once for the old option going off and once for the new one
    // going on. Only the second carries the choice.
    connect(styles, &QButtonGroup::idToggled, this, [this](int k, bool checked) {
        if (checked)
            m_model.chooseStyle(k);
        showSample();
    });
    connect(m_format.underline, &QCheckBox::toggled, this, [this](bool checked) {
        m_model.setUnderline(checked);
        showSample();
    });
    // The only path that writes to the canvas. Escape and the window frame end in reject() like
    // Cancel, and as the edits live in the model alone, there is nothing to undo.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_model.confirm();
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        // Looked up when the key is pressed, so showHelp may be set after construction, as
        // runFormatTextArea() does.
        if (showHelp)
            showHelp();
    });
}

void FormatTextAreaWindow::createColourFrame() {
    const int tpp = m_twipsPerPixel;
    const TextFormatProfile& profile = editorTextFormatProfile();
    QGroupBox* frame = addFrame("Text Color", "FrameColour", this, {120, 1560, 3255, 1215}, tpp);
    // Red, green, blue: the order of the model's slider indexes 0 to 2.
    const QColor pure[] = {Qt::red, Qt::green, Qt::blue};
    for (int i = 0; i < 3; ++i) {
        // The rows start at 360, 600 and 840. Each control is 255 high, 15 more than the step, so
        // neighbouring rows overlap by one pixel at 15 twips per pixel.
        const double top = 360 + 240 * i;
        auto* square = new QWidget(frame);
        square->setObjectName(indexedName("Component", i));
        fill(square, pure[i]);
        placeInTwips(square, 120, top, 255, 255, tpp);

        m_format.sliders[i] = new QScrollBar(Qt::Horizontal, frame);
        m_format.sliders[i]->setObjectName(indexedName("SlideClr", i));
        // The same range as the model's clamp, so a value set with the slider is stored unchanged.
        m_format.sliders[i]->setRange(0, 255);
        m_format.sliders[i]->setSingleStep(profile.sliderSmallChange);
        m_format.sliders[i]->setPageStep(profile.sliderLargeChange);
        // A dragged thumb reports its value once, when it is released.
        m_format.sliders[i]->setTracking(false);
        placeInTwips(m_format.sliders[i], 360, top, 1215, 255, tpp);

        m_format.componentButtons[i] = makeDotsButton(frame);
        m_format.componentButtons[i]->setObjectName(indexedName("Command3", i));
        m_format.componentButtons[i]->setAutoDefault(false);
        placeInTwips(m_format.componentButtons[i], 1560, top, 255, 255, tpp);

        connect(m_format.sliders[i], &QScrollBar::valueChanged, this, [this, i](int value) {
            m_model.setSlider(i, value);
            showSample();
        });
        // The answer changes the model and not the slider, so the whole model is shown again. When
        // no value was given, the refresh finds the controls as they were.
        connect(m_format.componentButtons[i], &QPushButton::clicked, this, [this, i] {
            m_model.askComponent(i);
            showModel();
        });
    }
    auto* current = new QLabel("Current Color", frame);
    current->setObjectName("Label2");
    placeInTwips(current, 2040, 360, 1095, 255, tpp);
    m_format.swatch = new QWidget(frame);
    m_format.swatch->setObjectName("Shape2");
    placeInTwips(m_format.swatch, 2040, 600, 1095, 495, tpp);
}

// Runs on opening and after each "..." button. The blockers keep the setters from coming back as
// user edits, which would store the same values again and redraw the sample once per control.
void FormatTextAreaWindow::showModel() {
    {
        const QSignalBlocker blockSizes(m_format.sizes);
        // With no matching size, -1 leaves the list without a selection. The sample then keeps the
        // size the model got for 8.25 points.
        m_format.sizes->setCurrentIndex(m_model.sizeIndex().value_or(-1));
    }
    {
        // This silences the button but not its group. idToggled may still arrive, and then gives
        // the model the style it already has.
        const QSignalBlocker blockStyle(m_format.styles[m_model.styleIndex()]);
        m_format.styles[m_model.styleIndex()]->setChecked(true);
    }
    {
        const QSignalBlocker blockUnderline(m_format.underline);
        m_format.underline->setChecked(m_model.underline());
    }
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blockSlider(m_format.sliders[i]);
        m_format.sliders[i]->setValue(m_model.slider(i));
    }
    const QString text = boxTextFromModel(m_model.defaultText());
    // setPlainText() resets the cursor and the undo history, so an unchanged text is left alone
    // when a "..." button refreshes the dialog.
    if (m_defaultText->toPlainText() != text) {
        const QSignalBlocker blockText(m_defaultText);
        m_defaultText->setPlainText(text);
    }
    showSample();
}

void FormatTextAreaWindow::showSample() {
    const TextSample& sample = m_model.sample();
    m_format.sample->setText(displayText(sample.text));
    m_format.sample->setFont(
        namedFont("Arial", sample.fontSize, sample.bold, sample.italic, sample.underline));
    QPalette palette = m_format.sample->palette();
    // QLabel draws its text in the WindowText colour; the swatch below is filled with the same
    // colour through its Window role.
    palette.setColor(QPalette::WindowText, qtColour(sample.colour));
    m_format.sample->setPalette(palette);
    fill(m_format.swatch, qtColour(sample.colour));
}

void runFormatTextArea(WindowLayer& layer, CanvasModel& canvas, EditorFlags& flags,
                       int twipsPerPixel, const std::function<void()>& showHelp, QWidget* parent) {
    // The window holds a reference to the model, so the model is declared first and destroyed
    // last. The result of exec() is not needed, because confirm() has written to the canvas by
    // then.
    FormatTextAreaModel model(layer, canvas, flags);
    FormatTextAreaWindow window(model, twipsPerPixel, parent);
    window.showHelp = showHelp;
    window.exec();
}

} // namespace orv
