/*
 * Carries text between the model and a text box, widening each LF to CR LF on the way back.
 */
#include "text_box_lines.h"

#include "message_text.h"

namespace orv {

QString boxTextFromModel(const std::string& text) {
    return displayText(text);
}

std::string modelTextFromBox(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQString(lines);
}

} // namespace orv
