/*
 * Holds the conversation around a disc image and turns each answer into something the caller can
 * act on: a filled request, a yes or no, or a path. The questions come in the order player,
 * errors, outside links and save place, and tellOutcome closes the run. The chosen path is kept in
 * a small file, so that the next save dialog can open on it; whatever is read back from there is
 * checked before it is used.
 */
#include "editor/disc/disc_image_model.h"

#include "core/application_titles.h"
#include "core/atomic_file.h"
#include "disc/disc_plan.h"
#include "disc/fit_report.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace orv {
namespace {

namespace fs = std::filesystem;

// Far above any path; a larger file is no name this program kept.
constexpr std::uintmax_t kLargestImageNameFile = 64 * 1024;

// Fits a report to the message texts, which break their lines with a carriage return. One closing
// newline is dropped, so "a\nb\n" becomes "a\rb".
std::string withCarriageReturns(std::string text) {
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    for (char& c : text)
        if (c == '\n')
            c = '\r';
    return text;
}

} // namespace

// False means that the whole image is given up, not that the author said No: a No gives true and
// leaves the request without a player. The hints are set before the question, so the check has
// them after either answer.
bool DiscImageModel::choosePlayer(disc::DiscPlanRequest& request) {
    request.missingAutorunHint = kAutorunHint;
    request.playerHint = kPlayerHint;
    if (!m_layer.ask(kPutPlayer, kEditorTitle, MessageIcon::question))
        return true;
    disc::PlayerLoad load = disc::loadPlayer(m_playerFolder);
    if (!load.files) {
        m_layer.message(kNoPlayer + load.problem + ".", kEditorTitle, MessageIcon::critical);
        return false;
    }
    request.player = std::move(load.files);
    return true;
}

bool DiscImageModel::makeAfterCheck(const check::CheckReport& report) {
    if (!disc::hasErrors(report))
        return true;
    return m_layer.askNoByDefault(kMakeAnyway, kEditorTitle, MessageIcon::question);
}

bool DiscImageModel::takeOutsideLinks(const disc::DiscTree& tree) {
    // Without such links nothing is asked, and the false leaves the caller's plan as it is.
    if (tree.outsideLinks.empty())
        return false;
    constexpr std::size_t kNamed = 5;
    std::string text = kOutsideLinks;
    for (std::size_t i = 0; i < tree.outsideLinks.size() && i < kNamed; ++i)
        text += tree.outsideLinks[i] + "\r";
    // Seven links give five names and "and 2 more"; exactly five give no such line.
    if (tree.outsideLinks.size() > kNamed)
        text += "and " + std::to_string(tree.outsideLinks.size() - kNamed) + " more\r";
    text += std::string("\r") + kOutsideLinksQuestion;
    return m_layer.askNoByDefault(text, kEditorTitle, MessageIcon::question);
}

std::optional<std::string> DiscImageModel::chooseImage(const std::string& cdRoot) {
    std::string suggested = lastImage();
    if (suggested.empty())
        suggested = suggestedImagePath(cdRoot);
    const std::string image = m_layer.chooseSaveFile(kTitle, suggested, kFilter);
    if (image.empty())
        return std::nullopt;
    // Tested before the path is kept, so a refused place is not offered the next time. The dialog
    // does not open again: the empty result ends this run.
    if (disc::liesInCdRoot(image, cdRoot)) {
        m_layer.message(std::string(kInCdRoot) + cdRoot + "\r\r" + kChooseOutside, kEditorTitle,
                        MessageIcon::critical);
        return std::nullopt;
    }
    keepLastImage(image);
    return image;
}

void DiscImageModel::tellOutcome(const std::string& image, const disc::WriteResult& result,
                                 bool unsavedChanges) {
    // Only a written image leaves the switch; the other two outcomes return from inside it.
    switch (result.status) {
    case disc::WriteStatus::cancelled:
        return;
    case disc::WriteStatus::failed:
        m_layer.message(kNotWritten + result.problem + ".\r" + image + " is left as it was.",
                        kEditorTitle, MessageIcon::critical);
        return;
    case disc::WriteStatus::written:
        break;
    }
    std::string text =
        kWritten + image + "\r\r" + withCarriageReturns(disc::fitReport(result.bytes));
    if (unsavedChanges)
        text += std::string("\r\r") + kUnsavedNote;
    m_layer.message(text, kEditorTitle, MessageIcon::information);
}

// The path is taken apart as text, without looking at the disk. "/discs/product/" first loses its
// closing slash, as it would otherwise have no file name, and gives "/discs/product.iso". The root
// "/" has no name to lend and gives "/disc.iso".
std::string DiscImageModel::suggestedImagePath(const std::string& cdRoot) {
    fs::path root = fs::path(cdRoot).lexically_normal();
    if (!root.has_filename() && root.has_relative_path())
        root = root.parent_path(); // a closing "/"
    const std::string name = root.has_filename() ? root.filename().string() : "disc";
    return (root.parent_path() / (name + ".iso")).string();
}

std::string DiscImageModel::lastImage() const {
    if (m_imageNameFile.empty())
        return {};
    // Only a regular file of a sane size is read: the state folder is the
    // user's, but a FIFO there must not hang the editor.
    std::error_code error;
    const fs::file_status status = fs::status(m_imageNameFile, error);
    if (error || !fs::is_regular_file(status) ||
        fs::file_size(m_imageNameFile, error) > kLargestImageNameFile || error)
        return {};
    std::ifstream in(m_imageNameFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    // The file must hold one absolute path on one line. A path with a newline inside it is written
    // by keepLastImage but refused here, so the dialog falls back to the suggested name.
    if (text.empty() || text.front() != '/' || text.find('\n') != std::string::npos ||
        text.find('\0') != std::string::npos)
        return {};
    return text;
}

void DiscImageModel::keepLastImage(const std::string& image) const {
    if (m_imageNameFile.empty())
        return;
    // The state folder is the user's alone, as the editor's other files there.
    const fs::path folder = fs::path(m_imageNameFile).parent_path();
    std::error_code error;
    // create_directories gives true only when it made the folder, so a folder that was already
    // there keeps its permissions. Only the innermost folder is narrowed to its owner, not parents
    // made along with it.
    if (!fs::is_directory(folder, error) && fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    // A name that cannot be kept is only offered again the next time.
    replaceFileAtomically(m_imageNameFile, image + "\n");
}

} // namespace orv
