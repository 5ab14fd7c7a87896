/*
 * Carries one disc image from F7 to its closing message as a chain of steps, alternating between
 * the window thread and a worker. m_stage names the step that is on; finishStep reads it to choose
 * what follows, and showProgress to choose its text. The check fills m_plan, the questions in
 * checkEnded may alter or drop it, and the write reads it. A step that ends without an image path
 * clears the plan and returns the chain to idle.
 */
#include "editor/disc/disc_image_maker.h"

#include "core/disc_folders.h"
#include "disc/fit_report.h"
#include "disc/player_files.h"
#include "editor/app/editor_model.h"
#include "editor/check/findings_window.h"
#include "editor/check/set_check.h"
#include "platform/widgets/message_text.h"

#include <QCoreApplication>
#include <filesystem>

namespace orv {

DiscImageMaker::DiscImageMaker(EditorModel& editor, FindingsWindow& findings)
    : m_editor(editor), m_findings(findings), m_model(editor.layer()),
      m_job(QStringLiteral("DiscImageProgress"), QString::fromLatin1(DiscImageModel::kTitle),
            true) {
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();
    m_model.setPlayerFolder(disc::playerFolder(programFolder, runsFromInstall(programFolder)));
    connect(&m_job, &BackgroundJob::progressDue, this, [this] { showProgress(); });
    connect(&m_job, &BackgroundJob::finished, this, [this] { finishStep(); });
}

DiscImageMaker::~DiscImageMaker() = default;

void DiscImageMaker::makeDiscImage() {
    if (running())
        return;
    disc::DiscPlanRequest request;
    if (!m_model.choosePlayer(request))
        return;
    m_menusChecked = 0;
    request.setFolder = m_editor.programDirectory();
    request.cdRoot = m_editor.cdRoot();
    request.stop = m_job.stopFlag();
    // The request is copied below, but its pointer still leads to this object's counter, which
    // showProgress reads while the check runs.
    request.menusDone = &m_menusChecked;
    // Kept beyond the check because checkEnded needs the same request again when the author takes
    // the outside links.
    m_request = request;
    // The hook is captured as a copy, so the worker does not read the public member while the
    // window thread may be setting it.
    startWork(Stage::checking, [this, request, before = beforeCheck] {
        if (before)
            before();
        m_plan = disc::planDiscImage(request);
    });
}

void DiscImageMaker::startWork(Stage stage, std::function<void()> work) {
    // Set before the job starts, so that a progress tick or an end already finds the stage it
    // belongs to.
    m_stage = stage;
    m_job.start(std::move(work));
}

void DiscImageMaker::showProgress() {
    if (m_stage == Stage::checking) {
        // Read once: the worker may raise the counter between two reads, and the number and its
        // noun could then disagree.
        const int menus = m_menusChecked;
        m_job.showProgress(
            QStringLiteral("Checking the menu set and its CD root: %1 %2 checked so far.")
                .arg(menus)
                .arg(menus == 1 ? QStringLiteral("menu") : QStringLiteral("menus")));
    } else if (m_stage == Stage::writing) {
        const std::uint64_t total = m_total;
        // The two counters are separate atomics and can be read between the worker's two stores,
        // so the written bytes are capped at the total. Until the first piece is reported both
        // show as 0 and the percentage stays 0; later 150 of 600 bytes gives 25.
        const std::uint64_t written = std::min<std::uint64_t>(m_written, total);
        const int percent = total == 0 ? 0 : static_cast<int>(written * 100 / total);
        const std::string name = std::filesystem::path(m_image).filename().string();
        m_job.showProgress(
            QStringLiteral("Writing %1: %2% (%3 of %4)")
                .arg(toQString(name))
                .arg(percent)
                .arg(toQString(disc::megabytes(written)), toQString(disc::megabytes(total))),
            percent);
    }
}

void DiscImageMaker::cancel() {
    m_job.cancel();
}

void DiscImageMaker::waitForStep() {
    m_job.wait();
}

void DiscImageMaker::finishStep() {
    if (m_stage == Stage::checking)
        checkEnded();
    else if (m_stage == Stage::writing)
        writeEnded();
}

void DiscImageMaker::checkEnded() {
    // Questions follow, each with an event loop of its own: a second F7
    // meanwhile must find the image on its way.
    m_stage = Stage::deciding;
    std::optional<std::string> image;
    if (!m_job.cancelled() && !m_plan.report.stopped) {
        // The findings of an earlier check, still open, would say that the
        // set has errors beside the news that its image was written.
        if (disc::hasErrors(m_plan.report) || m_findings.isVisible())
            m_findings.showRows(
                findingRows(m_plan.report, m_editor.programDirectory(), m_editor.currentMenuFile()),
                m_editor.flags().modified, m_editor.cdRoot());
        if (m_model.makeAfterCheck(m_plan.report)) {
            if (m_model.takeOutsideLinks(m_plan.tree))
                disc::takeOutsideLinks(m_plan, m_request);
            image = m_model.chooseImage(m_editor.cdRoot());
        }
    }
    // Cancelled or stopped checks, a No after errors and a save dialog without a usable path all
    // end here.
    if (!image) {
        m_plan = {};
        m_stage = Stage::idle;
        return;
    }
    m_image = *image;
    // Cleared before the worker starts, or the first progress text could show the figures of the
    // image before.
    m_written = 0;
    m_total = 0;
    // The worker reads m_plan in place rather than a copy, so the plan must stay untouched until
    // writeEnded.
    startWork(Stage::writing, [this, target = m_image, hook = whileWriting] {
        m_result = disc::writeDiscImage(m_plan.tree, m_plan.settings, target,
                                        [this, &hook](std::uint64_t written, std::uint64_t total) {
                                            m_written = written;
                                            m_total = total;
                                            if (hook)
                                                hook();
                                            // This answer is how a cancel reaches the writer,
                                            // which asks after each piece.
                                            return !m_job.cancelled();
                                        });
    });
}

void DiscImageMaker::writeEnded() {
    m_stage = Stage::idle;
    m_plan = {};
    m_model.tellOutcome(m_image, m_result, m_editor.flags().modified);
}

} // namespace orv
