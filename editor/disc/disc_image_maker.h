#pragma once

#include "disc/disc_plan.h"
#include "editor/app/background_job.h"
#include "editor/disc/disc_image_model.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class EditorModel;
class FindingsWindow;

// F7, "Make Disc Image...": checks the set and its CD root as Orvdisc does,
// shows the findings when one is an error and asks whether to go on, asks
// where the image goes and writes it. The check and the write run beside
// the window thread and hand their ends back through the event loop, so the
// editor stays responsive; after half a second a small window shows how far
// they have come and offers Cancel.
class DiscImageMaker : public QObject {
  public:
    DiscImageMaker(EditorModel& editor, FindingsWindow& findings);
    ~DiscImageMaker() override;

    // F7. Does nothing while an image is on its way.
    void makeDiscImage();
    // What the progress timer does: shows, or brings up to date, the
    // progress window.
    void showProgress();
    // Cancel in the progress window: a check ends at its next menu, a write
    // at its next piece, its partial file removed; nothing more is shown.
    void cancel();
    // Waits for the running check or write and takes its end at once.
    void waitForStep();
    bool running() const { return m_stage != Stage::idle; }

    DiscImageModel& model() { return m_model; }
    QWidget* progressWindow() const { return m_job.progress().window(); }
    QLabel* progressText() const { return m_job.progress().text(); }
    QProgressBar* progressBar() const { return m_job.progress().bar(); }
    QPushButton* progressCancel() const { return m_job.progress().cancelButton(); }
    ClockTimer* progressTimer() const { return m_job.progress().timer(); }

    // Run on the worker thread: before the check, and after each piece of
    // the image is written. Tests hold a step running with them.
    std::function<void()> beforeCheck;
    std::function<void()> whileWriting;

  private:
    enum class Stage { idle, checking, deciding, writing };

    void startWork(Stage stage, std::function<void()> work);
    // Takes the end of the check or the write on the window thread.
    void finishStep();
    void checkEnded();
    void writeEnded();

    EditorModel& m_editor;
    FindingsWindow& m_findings;
    DiscImageModel m_model;

    Stage m_stage = Stage::idle;
    std::atomic<int> m_menusChecked{0};
    std::atomic<std::uint64_t> m_written{0};
    std::atomic<std::uint64_t> m_total{0};
    // Written by the worker before it ends, read after it is joined.
    disc::DiscPlan m_plan;
    disc::DiscPlanRequest m_request; // of the running image
    disc::WriteResult m_result;
    std::string m_image;

    // Last, so that it ends (waiting for a running step) before what the
    // step writes to.
    BackgroundJob m_job;
};

} // namespace orv
