/*
 * Shows the given file names in a list and turns the way the dialog is closed into an
 * OpenDialogAnswer. open() and cancel() store the answer before they end the dialog. Closing by
 * the window frame passes through neither, so answer() then still holds its initial value.
 * runOpenDialog() reads the answer after exec() and does not look at the dialog's result code.
 */
#include "editor/dialogs/open_dialog.h"

#include "platform/widgets/message_text.h"
#include "platform/widgets/window_placement.h"
#include "show/geometry.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace orv {

OpenDialog::OpenDialog(const OpenDialogContents& contents, int twipsPerPixel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_twipsPerPixel(twipsPerPixel) {
    setObjectName("OpenDialog");
    setWindowTitle("Open INI File");
    setModal(true);
    setFixedSize(pixelExtent(2790, twipsPerPixel), pixelExtent(4350, twipsPerPixel));

    auto* label = new QLabel("Existing INI Files", this);
    label->setObjectName("Label1");
    place(label, 120, 120, 2535, 255);
    m_files = new QListWidget(this);
    m_files->setObjectName("File1");
    place(m_files, 120, 360, 2535, 3375);
    for (const auto& name : contents.names)
        m_files->addItem(toQString(name));
    // A selected value of -1, meaning the current menu file is not listed, leaves the list with no
    // row chosen.
    if (contents.selected >= 0 && contents.selected < m_files->count())
        m_files->setCurrentRow(contents.selected);

    auto* openButton = new QPushButton("&Open", this);
    openButton->setObjectName("Command1");
    openButton->setDefault(true);
    place(openButton, 120, 3840, 1215, 375);
    auto* cancelButton = new QPushButton("&Cancel", this);
    cancelButton->setObjectName("Command2");
    place(cancelButton, 1440, 3840, 1215, 375);

    connect(openButton, &QPushButton::clicked, this, [this] { open(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this] { open(); });
}

void OpenDialog::place(QWidget* widget, double left, double top, double width,
                       double height) const {
    widget->setGeometry(pixelPosition(left, m_twipsPerPixel), pixelPosition(top, m_twipsPerPixel),
                        pixelExtent(width, m_twipsPerPixel), pixelExtent(height, m_twipsPerPixel));
}

void OpenDialog::open() {
    // An item can be current without being selected, for instance when the list takes the focus
    // with no row chosen. The answer is then still an open, but with an empty name.
    const QListWidgetItem* item = m_files->currentItem();
    const bool selected = item && item->isSelected();
    m_answer = {OpenDialogAnswer::Closed::open, selected ? fromQString(item->text()) : ""};
    accept();
}

void OpenDialog::cancel() {
    m_answer = {OpenDialogAnswer::Closed::cancel, {}};
    reject();
}

void OpenDialog::keyPressEvent(QKeyEvent* event) {
    // Escape means the same as "&Cancel"; only the window frame keeps the
    // current file to be read again.
    if (event->key() == Qt::Key_Escape) {
        // QDialog itself would meet Escape with reject() alone and leave m_answer untouched, just
        // as the window frame does. So the key is handled here and not passed on.
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

OpenDialogAnswer runOpenDialog(const OpenDialogContents& contents, int twipsPerPixel,
                               QWidget* parent) {
    OpenDialog dialog(contents, twipsPerPixel, parent);
    showCentredOnScreen(dialog);
    dialog.exec();
    return dialog.answer();
}

} // namespace orv
