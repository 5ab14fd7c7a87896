/*
 * Carries text between the models' strings and Qt's text boxes.
 */
#include "platform/widgets/text_box_lines.h"

#include "platform/widgets/message_text.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace orv {

QString boxTextFromModel(const std::string& text) {
    return displayText(text);
}

std::string modelTextFromBox(const QString& text) {
    QString lines = text;
    // Expects lone line feeds: a CR LF in the input would come out as CR CR LF.
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQString(lines);
}

void setTextQuietly(QLineEdit* box, const std::string& text) {
    const QString shown = toQString(text);
    if (box->text() == shown)
        return;
    // Holds back the box's signals until the function returns.
    const QSignalBlocker blocker(box);
    box->setText(shown);
}

} // namespace orv
