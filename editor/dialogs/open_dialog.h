#pragma once

#include "editor/app/editor_view.h"

#include <QDialog>

class QListWidget;

namespace orv {

// "Open INI File": the menu files of the program directory, with the current
// one selected. "&Open" or a double-click gives the selected entry, "&Cancel"
// (or Escape) gives nothing, and closing the window by its frame leaves the
// current file as it is.
class OpenDialog : public QDialog {
  public:
    OpenDialog(const OpenDialogContents& contents, int twipsPerPixel, QWidget* parent = nullptr);

    const OpenDialogAnswer& answer() const { return m_answer; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void open();
    void cancel();
    void place(QWidget* widget, double left, double top, double width, double height) const;

    int m_twipsPerPixel;
    QListWidget* m_files = nullptr;
    OpenDialogAnswer m_answer;
};

// Runs the dialog modally, centred on the screen, and gives its answer.
OpenDialogAnswer runOpenDialog(const OpenDialogContents& contents, int twipsPerPixel,
                               QWidget* parent);

} // namespace orv
