#pragma once

class QLineEdit;

namespace orv {

// Readies a one-line text box for whatever the author pastes or drops into
// it. A line break (CR LF, a lone CR or a lone LF) becomes one blank where it
// arrives, as typing cannot put a break there and the box would only show it
// as a blank while holding a text the file cannot store. And the box holds a
// text of any length: Qt's default limit of 32,767 characters would cut a
// longer paste without a word.
void makeSingleLineBox(QLineEdit* box);

} // namespace orv
