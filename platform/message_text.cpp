/*
 * Converts text between UTF-8 and QString and evens out line ends for display.
 */
#include "message_text.h"

namespace orv {

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

QString displayText(const std::string& text) {
    QString shown = toQString(text);
    // CR LF must go first, or "a\r\nb" would come out with two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace orv
