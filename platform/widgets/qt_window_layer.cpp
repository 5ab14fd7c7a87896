#include "platform/widgets/qt_window_layer.h"

#include "platform/files/file_copy.h"
#include "platform/files/file_lookup.h"
#include "platform/files/file_patterns.h"
#include "platform/files/pictures.h"
#include "platform/widgets/box_place.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/message_text.h"
#include "platform/widgets/screen_metrics.h"
#include "platform/widgets/single_line_box.h"
#include "platform/widgets/window_placement.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace orv {
namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::question:
        return QMessageBox::Question;
    case MessageIcon::information:
        return QMessageBox::Information;
    case MessageIcon::critical:
        return QMessageBox::Critical;
    case MessageIcon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

// The box breaks its text's lines when the text is wider than about half the
// screen, but the texts are broken into lines by their authors, one thought
// a line, and a line broken again reads as two. When the box has broken a
// line, its text label is widened to the widest line, as far as the screen
// allows, and the box sized again.
class WholeLinesBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr || !label->wordWrap())
            return;
        // Whole pixels above each line's fractional width: a label exactly
        // as wide as the rounded width still breaks the line.
        const QFontMetricsF metrics(label->font());
        int widest = 0;
        for (const QString& line : text().split(QLatin1Char('\n')))
            widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(line))) + 1);
        if (widest <= label->width())
            return;
        const QScreen* shownOn = screen();
        const int room = shownOn ? shownOn->availableGeometry().width() * 3 / 4 : widest;
        label->setMinimumWidth(std::min(widest, room));
        // Setting the text sizes the box again around the label.
        setText(text());
    }
};

// Texts hold file names and whatever the author typed; shown as rich text a
// "<" in them would vanish or restyle the box.
void prepareBox(QMessageBox& box, const std::string& text, const std::string& title,
                MessageIcon icon) {
    box.setWindowTitle(toQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setIcon(qtIcon(icon));
}

} // namespace

QtWindowLayer::QtWindowLayer(QWidget* parent) : m_parent(parent) {}

void QtWindowLayer::placeBox(QWidget& box) const {
    // A box stands over its window when that window is shown. A box shown
    // before it (at start-up, before the panel appears) would stand over the
    // hidden window's place at the screen's edge; it stands centred instead.
    if (!m_parent || !m_parent->isVisible()) {
        showCentredOnScreen(box);
        return;
    }
    const QScreen* screen = m_parent->screen();
    if (!screen)
        return;
    // The box's frame is known once it is shown; it keeps the place it is
    // moved to when it runs modally afterwards.
    if (box.windowModality() == Qt::NonModal)
        box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.move(boxPlaceOverWindow(m_parent->window()->frameGeometry(), box.frameGeometry().size(),
                                screen->availableGeometry()));
}

void QtWindowLayer::setParent(QWidget* parent) {
    m_parent = parent;
}

void QtWindowLayer::message(const std::string& text, const std::string& title, MessageIcon icon) {
    WholeLinesBox box(m_parent.data());
    prepareBox(box, text, title, icon);
    box.setStandardButtons(QMessageBox::Ok);
    placeBox(box);
    box.exec();
}

bool QtWindowLayer::ask(const std::string& text, const std::string& title, MessageIcon icon) {
    return askWithDefault(text, title, icon, QMessageBox::Yes);
}

bool QtWindowLayer::askNoByDefault(const std::string& text, const std::string& title,
                                   MessageIcon icon) {
    return askWithDefault(text, title, icon, QMessageBox::No);
}

bool QtWindowLayer::askWithDefault(const std::string& text, const std::string& title,
                                   MessageIcon icon, int defaultButton) {
    WholeLinesBox box(m_parent.data());
    prepareBox(box, text, title, icon);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    // Escape and closing the box by its frame answer No.
    box.setEscapeButton(QMessageBox::No);
    placeBox(box);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

std::string QtWindowLayer::input(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    QInputDialog dialog(m_parent.data());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(toQString(title));
    dialog.setLabelText(displayText(prompt));
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    if (auto* box = dialog.findChild<QLineEdit*>())
        makeSingleLineBox(box);
    dialog.setTextValue(toQString(defaultText));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return fromQString(dialog.textValue());
}

std::string QtWindowLayer::chooseSaveFile(const std::string& title,
                                          const std::string& suggestedPath,
                                          const std::string& filter) {
    QFileDialog dialog(m_parent.data(), toQString(title), toQString(suggestedPath),
                       toQString(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    placeBox(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return fromQString(dialog.selectedFiles().constFirst());
}

void QtWindowLayer::yieldOnce() {
    QCoreApplication::processEvents();
}

void QtWindowLayer::beep() {
    QApplication::beep();
}

int QtWindowLayer::randomNumber(int bound) {
    return bound > 1 ? QRandomGenerator::global()->bounded(bound) : 0;
}

double QtWindowLayer::screenWidthTwips() {
    return screenWidthInTwips();
}

double QtWindowLayer::screenHeightTwips() {
    return screenHeightInTwips();
}

int QtWindowLayer::twipsPerPixel() {
    return twipsPerPixelOfScreen();
}

float QtWindowLayer::realFontSize(float requested) {
    return static_cast<float>(realPointSize(QStringLiteral("Arial"), requested));
}

bool QtWindowLayer::fileExists(const std::string& path) {
    return isReadableFile(toQString(path));
}

std::vector<std::string> QtWindowLayer::listFiles(const std::string& directory,
                                                  const std::string& pattern) {
    std::vector<std::string> names;
    for (const QString& name : filesMatching(toQString(directory), toQString(pattern)))
        names.push_back(fromQString(name));
    return names;
}

bool QtWindowLayer::copyFile(const std::string& from, const std::string& to) {
    return copyFileReplacing(from, to);
}

std::optional<PictureSize> QtWindowLayer::pictureSize(const std::string& path) {
    const auto picture = loadPicture(toQString(path));
    if (!picture)
        return std::nullopt;
    return PictureSize{picture->width(), picture->height()};
}

} // namespace orv
