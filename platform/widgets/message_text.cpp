#include "platform/widgets/message_text.h"

namespace orv {

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string fromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

QString displayText(const std::string& text) {
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QString windowTitleText(const std::string& text) {
    // Clipped on the bytes first, so that a caption of many megabytes is never
    // converted whole; four bytes of UTF-8 make at least one character.
    const std::string head = text.substr(0, 4 * static_cast<std::size_t>(kLongestWindowTitle));
    QString title = toQString(head);
    if (title.size() <= kLongestWindowTitle)
        return title;
    title.truncate(kLongestWindowTitle);
    // Never end on half of a surrogate pair.
    if (title.back().isHighSurrogate())
        title.chop(1);
    return title;
}

} // namespace orv
