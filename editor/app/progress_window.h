#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace orv {

class ClockTimer;

// The small window a task running beside the window thread shows once it has
// taken half a second: what is being done, for a write how far it has come,
// and Cancel. While shown, the owner is asked every 200 ms to bring it up to
// date, on the program's clock.
class ProgressWindow : public QObject {
    Q_OBJECT

  public:
    ProgressWindow(const QString& objectName, const QString& title, bool withBar);
    ~ProgressWindow() override;

  Q_SIGNALS:
    // The half second has passed, or a step after it: the owner calls
    // show(), or nothing when there is nothing to show.
    void due();
    // Cancel was pressed.
    void cancelled();

  public:
    // A task has started: the window shows after the delay if it still runs.
    void start();
    // Shows `text` (and `percent` on the bar; no bar without one) and asks
    // again one step later.
    void show(const QString& text, std::optional<int> percent = std::nullopt);
    // The task has ended or was cancelled: no window, no more asking.
    void stop();

    QWidget* window() const { return m_window.get(); }
    QLabel* text() const { return m_text; }
    QProgressBar* bar() const { return m_bar; }
    QPushButton* cancelButton() const { return m_cancel; }
    ClockTimer* timer() const { return m_timer; }

    static constexpr int kDelayMs = 500;
    static constexpr int kStepMs = 200;

  private:
    std::unique_ptr<QWidget> m_window;
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
    ClockTimer* m_timer = nullptr;
};

} // namespace orv
