#include "editor/app/background_job.h"

#include <QPromise>

namespace orv {

BackgroundJob::BackgroundJob(const QString& objectName, const QString& title, bool withBar)
    : m_progress(objectName, title, withBar) {
    connect(&m_progress, &ProgressWindow::cancelled, this, [this] { cancel(); });
    connect(&m_progress, &ProgressWindow::due, this, [this] {
        if (running())
            Q_EMIT progressDue();
    });
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, [this] { takeEnd(); });
}

BackgroundJob::~BackgroundJob() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool BackgroundJob::start(std::function<void()> work) {
    if (running())
        return false;
    m_stop = false;
    QPromise<void> promise;
    // Watching a new future drops what the watcher still had to say about
    // the last one.
    m_watcher.setFuture(promise.future());
    m_thread = std::thread([promise = std::move(promise), work = std::move(work)]() mutable {
        promise.start();
        work();
        promise.finish();
    });
    m_progress.start();
    return true;
}

void BackgroundJob::showProgress(const QString& text, std::optional<int> percent) {
    m_progress.show(text, percent);
}

void BackgroundJob::cancel() {
    m_stop = true;
    m_progress.stop();
}

void BackgroundJob::wait() {
    if (running())
        end();
}

void BackgroundJob::takeEnd() {
    // The watcher speaks of the job it watches now; if wait() took that
    // job's end already, or a newer job has not ended, there is nothing to
    // take.
    if (running() && m_watcher.future().isFinished())
        end();
}

void BackgroundJob::end() {
    m_thread.join();
    m_progress.stop();
    Q_EMIT finished();
}

} // namespace orv
