/*
 * Measures whether the captions of a shown widget tree fit the room their controls give them, and
 * returns one line of text per fault. cutOffTexts hands the window and then its visible
 * descendants to checkControl, which picks a check by widget type; the check lays the text out
 * again with the control's own font and compares the size with a rectangle taken from the control
 * or its style. Group boxes are also checked for children that reach beyond their contents. The
 * faults gather in one list passed down by reference, so an empty list means none was found.
 * Geometry is read as it stands, so the window must be shown and laid out before the call.
 */
#include "tests/look/text_room.h"

#include "wizard/pages/wrapping_option.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

namespace orv::testing {
namespace {

// An unnamed control goes by its class name, and a named parent is put in front, giving for
// example "Frame1/QLabel". A parent that is a window or has no name is left out.
QString nameOf(const QWidget* control) {
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    const QWidget* parent = control->parentWidget();
    if (parent && !parent->isWindow() && !parent->objectName().isEmpty())
        return parent->objectName() + "/" + name;
    return name;
}

QString sizeText(QSize size) {
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

// A fault when `text` laid out in `room` with `flags` needs more room.
void checkRoom(QStringList& faults, const QWidget* control, const QString& text, const QRect& room,
               int flags) {
    // The room does not clip the result. Without a wrap flag a long caption comes back wider than
    // the room; with Qt::TextWordWrap it comes back taller, or wider when a single word does not
    // fit. A size equal to the room is no fault.
    const QSize needed = control->fontMetrics().boundingRect(room, flags, text).size();
    if (needed.width() > room.width() || needed.height() > room.height())
        faults << QString("%1 \"%2\" needs %3, has %4")
                      .arg(nameOf(control), text, sizeText(needed), sizeText(room.size()));
}

// QLabel lays its text out in its contents rectangle less its margin, and
// indents it from a frame by half an "x" when no indent is set.
QRect labelRoom(const QLabel* label) {
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    // With an "x" 7 pixels wide the integer division gives an indent of 3, taken only from the
    // sides the text is aligned to, so a centred text loses nothing.
    if (label->frameWidth() > 0 && label->indent() < 0) {
        const int indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        const Qt::Alignment align = label->alignment();
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

// Rich text is measured by a QTextDocument, because font metrics would count its tags as
// characters; plain text goes on to checkRoom.
void checkLabel(QStringList& faults, const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty())
        return;
    const QRect room = labelRoom(label);
    // Qt::AutoText leaves the choice to the content, so the test QLabel itself relies on,
    // Qt::mightBeRichText, decides here too.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A QTextDocument has a margin of its own by default, which would be added to the needed
        // size. The label's margin has already been taken off in labelRoom.
        document.setDocumentMargin(0);
        document.setHtml(text);
        // Without a text width the document is as wide as its longest line; with one it wraps
        // there and grows in height.
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const QSize needed = document.size().toSize();
        if (needed.width() > room.width() || needed.height() > room.height())
            faults << QString("%1 \"%2\" needs %3, has %4")
                          .arg(nameOf(label), text, sizeText(needed), sizeText(room.size()));
        return;
    }
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // Only a label with a buddy treats "&" as a mnemonic mark and does not draw it. Without the
    // flag the mark would be measured as a character.
    if (label->buddy() != nullptr)
        flags |= Qt::TextShowMnemonic;
    checkRoom(faults, label, text, room, flags);
}

// The style derives its contents rectangles from this option: initFrom brings the button's state,
// rectangle and font metrics, and the text and icon are added by hand.
QStyleOptionButton buttonOption(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

void checkButton(QStringList& faults, const QAbstractButton* button) {
    if (button->text().isEmpty())
        return;
    const QStyleOptionButton option = buttonOption(button);
    const QStyle* style = button->style();
    // This branch stands before the Qt classes so that the control's own rectangle and flags are
    // used whichever button class it builds on. A button that matches no branch is passed over.
    if (const auto* wrapping = qobject_cast<const WrappingOption*>(button)) {
        checkRoom(faults, button, button->text(), wrapping->textRect(), WrappingOption::kTextFlags);
    } else if (qobject_cast<const QRadioButton*>(button)) {
        // The contents rectangle leaves out the indicator, so the caption is held against the
        // space beside it and not against the whole button.
        checkRoom(faults, button, button->text(),
                  style->subElementRect(QStyle::SE_RadioButtonContents, &option, button),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic);
    } else if (qobject_cast<const QCheckBox*>(button)) {
        checkRoom(faults, button, button->text(),
                  style->subElementRect(QStyle::SE_CheckBoxContents, &option, button),
                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic);
    } else if (qobject_cast<const QPushButton*>(button)) {
        checkRoom(faults, button, button->text(),
                  style->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                  Qt::AlignCenter | Qt::TextShowMnemonic);
    }
}

// Rebuilds what the style needs to place the caption and the contents of a group box. The caption
// counts as a sub-control only when there is a title, and the line width of 1 is set here, not
// read from the frame.
QStyleOptionGroupBox frameOption(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!frame->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (frame->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

// Where a child of a frame shows anything. A label without a background of
// its own shows only its text, so a label whose rectangle crosses the frame's
// line is sound while its text stays inside.
QRect shownPart(const QWidget* child) {
    // Any widget that is not a label, and any label with a background, a frame or no text, counts
    // with its whole rectangle.
    const auto* label = qobject_cast<const QLabel*>(child);
    if (label == nullptr || label->autoFillBackground() || label->frameWidth() > 0 ||
        label->text().isEmpty())
        return child->geometry();
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    // The text rectangle is in the label's coordinates, and adding the label's position moves it
    // into the frame's, where the contents are measured. A label at y = -4 whose text starts 6
    // pixels down shows from y = 2.
    const QRect text = label->fontMetrics().boundingRect(labelRoom(label), flags, label->text());
    return text.translated(child->pos());
}

void checkFrame(QStringList& faults, const QGroupBox* frame) {
    const QStyleOptionGroupBox option = frameOption(frame);
    const QStyle* style = frame->style();
    if (!frame->title().isEmpty()) {
        // The caption stands on the frame's top line; the style gives it the
        // height of a line, so only its width can cut it.
        const QRect caption =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int needed = frame->fontMetrics().size(Qt::TextShowMnemonic, frame->title()).width();
        // right() is the last pixel inside the rectangle, so in a frame 100 pixels wide a caption
        // may end at 99 at most.
        if (needed > caption.width() || caption.left() < 0 || caption.right() >= frame->width())
            faults << QString("%1 caption \"%2\" needs %3 pixels, has %4 from %5 in %6")
                          .arg(nameOf(frame), frame->title())
                          .arg(needed)
                          .arg(caption.width())
                          .arg(caption.left())
                          .arg(frame->width());
    }
    const QRect contents =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, frame);
    // A child's geometry is relative to its parent, so only direct children can be held against
    // these contents. A nested group box gets its own turn when cutOffTexts reaches it.
    for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() || !child->isVisibleTo(frame))
            continue;
        // A transparent layer over the whole frame is the frame's own drawing
        // surface (the drawn screen of the location page).
        if (child->geometry() == frame->rect() && !child->autoFillBackground())
            continue;
        const QRect shown = shownPart(child);
        if (!contents.contains(shown))
            faults << QString("%1 shows at %2,%3 %4, beyond the contents %5,%6 %7 of its frame")
                          .arg(nameOf(child))
                          .arg(shown.x())
                          .arg(shown.y())
                          .arg(sizeText(shown.size()))
                          .arg(contents.x())
                          .arg(contents.y())
                          .arg(sizeText(contents.size()));
    }
}

// A control of another type adds no fault itself, but its children still come up, since
// cutOffTexts walks the whole tree.
void checkControl(QStringList& faults, const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        checkLabel(faults, label);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        checkButton(faults, button);
    else if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        checkFrame(faults, frame);
}

} // namespace

QStringList cutOffTexts(QWidget* window) {
    QStringList faults;
    // findChildren does not return the window itself, so it is checked on its own first.
    checkControl(faults, window);
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // isVisibleTo also looks at the parents between the control and the window, so the
        // controls of a hidden page drop out together with the page.
        if (control->isVisibleTo(window) && !control->isWindow())
            checkControl(faults, control);
    }
    return faults;
}

QStringList cutOffMessageLines(QWidget* box) {
    QStringList faults = cutOffTexts(box);
    // This is the object name QMessageBox gives its text label. Its absence is reported as a
    // fault, since an empty list would read as a pass.
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    if (label == nullptr)
        return faults << "the box has no text label";
    const QRect room = labelRoom(label);
    // Each line laid out alone at the label's width, as the label breaks it,
    // and without a limit: it broke when it stands taller in the label. A
    // line laid out stands taller than the face's height in some faces (13
    // pixels of Liberation Sans at 11 against 12), so the height alone does
    // not tell.
    const QFontMetrics metrics = label->fontMetrics();
    const QRect column(0, 0, room.width(), metrics.height() * 100);
    // 1 << 20 is over a million pixels, so a line of ordinary length does not wrap here.
    const QRect unlimited(0, 0, 1 << 20, metrics.height() * 100);
    for (const QString& line : label->text().split('\n')) {
        const int flags = Qt::AlignLeft | Qt::TextWordWrap;
        const QRect shown = metrics.boundingRect(column, flags, line);
        const QRect whole = metrics.boundingRect(unlimited, flags, line);
        if (!line.isEmpty() && shown.height() > whole.height())
            faults << QString("the line \"%1\" breaks in the box's %2 pixels")
                          .arg(line)
                          .arg(room.width());
    }
    return faults;
}

} // namespace orv::testing
