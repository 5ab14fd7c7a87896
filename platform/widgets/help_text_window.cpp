/*
 * Turns a help file's bytes into text and puts it into a read-only box, in a window found or built
 * for the owner. Window and box are found again by object name, so the names set at creation and
 * those looked up must agree. A window is placed only while hidden, so one already open keeps its
 * position when its text is replaced.
 */
#include "platform/widgets/help_text_window.h"

#include "core/windows1252.h"
#include "platform/widgets/box_place.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <QWidget>

namespace orv {
namespace {

constexpr const char* kWindowName = "HelpText";

QString decodeHelpText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One malformed sequence sends the whole file through Windows-1252: a byte E9 followed by a
    // space is not valid UTF-8.
    if (utf8.hasError())
        text = QString::fromStdString(
            windows1252ToUtf8(std::string_view(bytes.constData(), std::size_t(bytes.size()))));
    // Written on Windows: CR LF line ends, perhaps an end-of-file mark.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Must follow the replacement of pairs, or each CR LF would give two line feeds.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.remove(QChar(0x1A));
    return text;
}

QWidget* findOrMakeWindow(QObject* owner) {
    auto* parentWidget = qobject_cast<QWidget*>(owner);
    if (parentWidget) {
        // Direct children only, so that a help window belonging to a nested widget is not taken
        // for this one's.
        const auto windows = parentWidget->findChildren<QWidget*>(QString::fromLatin1(kWindowName),
                                                                  Qt::FindDirectChildrenOnly);
        if (!windows.isEmpty())
            return windows.constFirst();
    }
    auto* window = new QWidget(parentWidget, Qt::Dialog);
    window->setObjectName(QString::fromLatin1(kWindowName));
    if (!parentWidget) {
        // A window of its own, gone when it is closed or its owner goes.
        window->setAttribute(Qt::WA_DeleteOnClose);
        // With the window as context, closing it first drops the connection, so the lambda cannot
        // delete it a second time.
        if (owner)
            QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QPlainTextEdit(window);
    box->setObjectName(QStringLiteral("HelpTextBox"));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(box);
    const QFontMetrics metrics(box->font());
    // Room for 80 columns and 30 lines: an advance of 8 and a spacing of 16 pixels give 680 x 500.
    window->resize(metrics.horizontalAdvance(QLatin1Char('x')) * 80 + 40,
                   metrics.lineSpacing() * 30 + 20);
    return window;
}

} // namespace

QPlainTextEdit* showHelpText(const QString& fileName, const QByteArray& bytes, QObject* owner) {
    QWidget* window = findOrMakeWindow(owner);
    window->setWindowTitle(fileName);
    auto* box = window->findChild<QPlainTextEdit*>(QStringLiteral("HelpTextBox"));
    box->setPlainText(decodeHelpText(bytes));
    // Over its owner, or beside it where it would hide the panel.
    if (!window->isVisible())
        placeOverParent(*window);
    window->show();
    window->raise();
    window->activateWindow();
    return box;
}

} // namespace orv
