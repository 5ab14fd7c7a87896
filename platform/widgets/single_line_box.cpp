#include "platform/widgets/single_line_box.h"

#include <QLineEdit>
#include <QValidator>
#include <limits>

namespace orv {
namespace {

// A validator sees every change the box takes, by key, paste, drop or input
// method, and may rewrite it before the box shows it or reports it.
class LineBreakBlanker : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        if (!input.contains(QLatin1Char('\r')) && !input.contains(QLatin1Char('\n')))
            return Acceptable;
        QString blanked;
        blanked.reserve(input.size());
        int newPosition = position;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c == QLatin1Char('\r') && i + 1 < input.size() &&
                input.at(i + 1) == QLatin1Char('\n')) {
                // The pair is one break: one blank, and a cursor behind it
                // moves one place less.
                if (i < position)
                    --newPosition;
                continue;
            }
            blanked.append(c == QLatin1Char('\r') || c == QLatin1Char('\n') ? QLatin1Char(' ') : c);
        }
        input = blanked;
        position = newPosition;
        return Acceptable;
    }
};

} // namespace

void makeSingleLineBox(QLineEdit* box) {
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new LineBreakBlanker(box));
}

} // namespace orv
