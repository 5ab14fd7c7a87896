#include "editor/check/findings_window.h"

#include "platform/widgets/box_place.h"
#include "platform/widgets/message_text.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace orv {

// A dialog of its parent, the panel, so that the window system stands it
// above the panel, which stays on top of other windows.
FindingsWindow::FindingsWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("FindingsWindow"));
    setWindowTitle(QString::fromLatin1(kTitle));
    auto* layout = new QVBoxLayout(this);
    m_note = new QLabel(QString::fromLatin1(kUnsavedNote), this);
    m_note->setObjectName(QStringLiteral("UnsavedNote"));
    m_note->hide();
    layout->addWidget(m_note);
    m_cdRoot = new QLabel(this);
    m_cdRoot->setObjectName(QStringLiteral("CdRoot"));
    m_cdRoot->setTextFormat(Qt::PlainText);
    layout->addWidget(m_cdRoot);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Findings"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { activateRow(m_list->row(item)); });
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { activateRow(m_list->row(item)); });
    resize(720, 260);
}

void FindingsWindow::showRows(const std::vector<FindingRow>& rows, bool unsavedChanges,
                              const std::string& cdRoot) {
    m_rows = rows;
    m_cdRoot->setText(QString::fromLatin1(kCdRootLead) + toQString(cdRoot));
    m_list->clear();
    for (const FindingRow& row : rows)
        m_list->addItem(toQString(row.text));
    setUnsavedChanges(unsavedChanges);
    // Wide enough for the longest line where the screen allows, so that a
    // line is read whole without scrolling sideways; with a parent (the
    // panel at the screen's edge), as wide as the room beside it allows.
    const QRect screen = this->screen()->availableGeometry();
    const int wanted = m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth() + 40;
    int room = screen.width() - 40;
    if (const QWidget* parent = parentWidget())
        room =
            screen.left() + screen.width() - (parent->window()->frameGeometry().right() + 1) - 20;
    resize(std::clamp(wanted, 480, std::max(480, room)), height());
    // Beside the panel, not over it, when it first opens.
    if (!isVisible())
        placeOverParent(*this);
    show();
    raise();
    activateWindow();
}

void FindingsWindow::setUnsavedChanges(bool unsavedChanges) {
    m_note->setVisible(unsavedChanges);
}

void FindingsWindow::activateRow(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    const int slot = m_rows[static_cast<std::size_t>(row)].slot;
    if (slot >= 0)
        Q_EMIT buttonChosen(slot);
}

} // namespace orv
