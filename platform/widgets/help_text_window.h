#pragma once

#include <QByteArray>
#include <QString>

class QObject;
class QPlainTextEdit;
class QWidget;

namespace orv {

// Shows the text of a help file in a read-only window of the program's own,
// titled with the file's name. The bytes are read as UTF-8 when they are
// valid UTF-8, else as Windows-1252, the help files' old encoding. When
// `owner` is a widget the window is a dialog of it, so that it stands above
// it, and there is one: a second request fills and raises the window already
// open. Otherwise each request opens a window, gone when it is closed. The
// window goes when `owner` goes. Returns the window's text box.
QPlainTextEdit* showHelpText(const QString& fileName, const QByteArray& bytes, QObject* owner);

} // namespace orv
