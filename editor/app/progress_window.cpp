/*
 * Shows a small window with a text, an optional bar and a Cancel button, paced by a single-shot
 * timer. start() sets the timer for the first delay; when it runs out, due() asks the owner, whose
 * call to show() fills the window and sets the timer for the next step. An owner that does not
 * answer is not asked again until start() or show() is called.
 */
#include "editor/app/progress_window.h"

#include "platform/system/clock.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

ProgressWindow::ProgressWindow(const QString& objectName, const QString& title, bool withBar)
    : m_window(std::make_unique<QWidget>(nullptr, Qt::Window)) {
    m_window->setObjectName(objectName);
    m_window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(m_window.get());
    m_text = new QLabel(m_window.get());
    m_text->setTextFormat(Qt::PlainText);
    layout->addWidget(m_text);
    if (withBar) {
        m_bar = new QProgressBar(m_window.get());
        m_bar->setRange(0, 100);
        layout->addWidget(m_bar);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(QStringLiteral("Cancel"), m_window.get());
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    // Cancel only tells the owner; the window stays and the timer runs on until stop() is called.
    connect(m_cancel, &QPushButton::clicked, this, [this] { Q_EMIT cancelled(); });
    m_timer = new ClockTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &ClockTimer::timeout, this, [this] { Q_EMIT due(); });
}

// Defined here because the header only declares QWidget, and deleting m_window needs the full
// type.
ProgressWindow::~ProgressWindow() = default;

void ProgressWindow::start() {
    m_timer->start(kDelayMs);
}

void ProgressWindow::show(const QString& text, std::optional<int> percent) {
    m_text->setText(text);
    if (m_bar != nullptr) {
        m_bar->setVisible(percent.has_value());
        if (percent)
            m_bar->setValue(*percent);
    }
    // Raised only when it was hidden, so that the regular updates do not keep lifting it over
    // other windows.
    if (m_window->isHidden()) {
        m_window->show();
        m_window->raise();
    }
    m_timer->start(kStepMs);
}

void ProgressWindow::stop() {
    m_timer->stop();
    m_window->hide();
}

} // namespace orv
