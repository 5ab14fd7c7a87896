#pragma once

#include "editor/check/set_check.h"

#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QListWidget;

namespace orv {

// The read-only list of what the check of the menu set found, one line per
// finding in the checker's form and its closing line. A double-click on a
// line about a button of the open menu calls `selectButton` with its slot.
class FindingsWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr const char* kTitle = "Check Menu Set";
    static constexpr const char* kUnsavedNote =
        "The open menu has unsaved changes; the check reads the files as saved.";

    explicit FindingsWindow(QWidget* parent = nullptr);

    // Before the CD root the check used, which a line above the list names.
    static constexpr const char* kCdRootLead =
        "Commands beginning with \"\\\" were looked up under the CD root ";

    // Replaces the list, names the CD root and shows the window in front.
    void showRows(const std::vector<FindingRow>& rows, bool unsavedChanges,
                  const std::string& cdRoot);
    // Shows the note on unsaved changes, or takes it away.
    void setUnsavedChanges(bool unsavedChanges);
    // Does what a double-click on row `row` does.
    void activateRow(int row);

    QListWidget* list() const { return m_list; }
    QLabel* note() const { return m_note; }
    QLabel* cdRootLine() const { return m_cdRoot; }

  Q_SIGNALS:
    // A row that names a button was chosen: the canvas selects that button.
    void buttonChosen(int slot);

  private:
    std::vector<FindingRow> m_rows;
    QLabel* m_note = nullptr;
    QLabel* m_cdRoot = nullptr;
    QListWidget* m_list = nullptr;
};

} // namespace orv
