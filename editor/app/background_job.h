#pragma once

#include "editor/app/progress_window.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>

namespace orv {

// A piece of work that runs beside the window thread, so that the editor
// stays responsive however long it takes, with the small progress window
// that shows once it has taken half a second (on the program's clock) and
// offers Cancel. F5's check and F7's check and write are such jobs.
//
// One job runs at a time. The work reads stopFlag() to end early; its end
// comes back to the window thread through the event loop as finished().
class BackgroundJob : public QObject {
    Q_OBJECT

  public:
    // `objectName` and `title` name the progress window; `withBar` gives it
    // a bar for work that knows how far it has come.
    BackgroundJob(const QString& objectName, const QString& title, bool withBar);
    // Asks a running job to stop and waits for it; finished() is not sent.
    ~BackgroundJob() override;

  Q_SIGNALS:
    // On the window thread: the progress window is due to show or to be
    // brought up to date. The owner answers with showProgress().
    void progressDue();
    // On the window thread, once per job: the work has ended (or stopped
    // after Cancel) and the progress window is gone. A new job may start
    // from here.
    void finished();

  public:
    // Starts `work` on a thread of its own, unless a job runs; returns
    // whether it started.
    bool start(std::function<void()> work);
    bool running() const { return m_thread.joinable(); }
    // Shows `text` (and `percent` on the bar) in the progress window.
    void showProgress(const QString& text, std::optional<int> percent = std::nullopt);
    // Cancel: the work is asked to stop and the progress window goes.
    void cancel();
    // Whether the running or last job was asked to stop.
    bool cancelled() const { return m_stop; }
    // The flag the work reads; it stays valid as long as the job does.
    std::atomic<bool>* stopFlag() { return &m_stop; }
    // Waits for the running job and sends finished() at once, before the
    // event loop would.
    void wait();

    ProgressWindow& progress() { return m_progress; }
    const ProgressWindow& progress() const { return m_progress; }

  private:
    // Takes the end of the job on the window thread; a second call for the
    // same job, from the watcher after wait(), finds nothing to do.
    void takeEnd();
    void end();

    ProgressWindow m_progress;
    QFutureWatcher<void> m_watcher;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
};

} // namespace orv
