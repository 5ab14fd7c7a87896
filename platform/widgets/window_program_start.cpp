/*
 * Takes a window program from its command line to the folders it works in. The constructor stops
 * early when reading the line has settled the outcome; otherwise it prepares the environment,
 * creates the QApplication and lets findStartFolders yield folders or an exit status. An empty
 * m_folders is what ended() reports.
 */
#include "platform/widgets/window_program_start.h"

#include "core/application_titles.h"
#include "platform/files/program_directory.h"
#include "platform/files/tool_files.h"
#include "platform/system/session_bus.h"
#include "platform/system/window_platform.h"
#include "platform/widgets/classic_style.h"
#include "platform/widgets/program_icon.h"
#include "platform/widgets/set_folder_question.h"

namespace orv {

StartFolders findStartFolders(const char* programPath, WindowCommandLine& line, WindowLayer& layer,
                              const std::string& title, const QString& name) {
    if (setFolderToBeAsked(programPath, line)) {
        const std::optional<QString> chosen =
            askForSetFolder(kSetFolderQuestionTitle, settingsFileFor(name));
        if (!chosen)
            return {std::nullopt, 0};
        line.set = *chosen;
    }
    DiscFolders folders = findProgramFolders(programPath, line);
    if (!folders.problem.empty()) {
        layer.message(folders.problem, title, MessageIcon::critical);
        return {std::nullopt, 2};
    }
    return {std::move(folders), 0};
}

WindowProgramStart::WindowProgramStart(WindowProgram program, int argc, char* argv[])
    : m_line(readMainCommandLine(program, argc, argv)) {
    if (m_line.outcome != WindowCommandLine::Outcome::run) {
        m_exitStatus = m_line.exitStatus;
        return;
    }
    const bool editor = program == WindowProgram::editor;
    const QString name = editor ? "Orvedit" : "Orvsetup";

    // Both must be set before the application object exists.
    keepSessionBusFromStartingPrograms();
    chooseWindowPlatform();
    // m_argc is a member fixed at 1, so Qt sees argv[0] alone. QApplication keeps a reference to
    // the count, which therefore has to live as long as it does.
    m_application.emplace(m_argc, argv);
    QApplication::setApplicationName(name);
    useProgramIcon("org.orvanta." + name);
    useClassicStyle();
    if (editor)
        QApplication::setQuitOnLastWindowClosed(false);

    // m_line goes in by reference: a folder chosen in the question lands in its `set` field.
    StartFolders start =
        findStartFolders(argv[0], m_line, m_layer, editor ? kEditorTitle : kWizardTitle, name);
    m_folders = std::move(start.folders);
    m_exitStatus = start.exitStatus;
}

} // namespace orv
