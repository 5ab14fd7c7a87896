// Feeds arbitrary bytes to the autorun.inf check, against a small CD root
// laid out once: every finding names the file and a line of it (or none),
// and is told on one line whatever bytes the file holds.
#include "disc/autorun_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string cdRoot;

void makeFile(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvfuzz.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    cdRoot = pattern;
    makeFile(cdRoot + "/Orvamenu/Orvamenu.exe");
    makeFile(cdRoot + "/Orvamenu/Orvicon.ico");
    makeFile(cdRoot + "/setup/setup.exe");
    std::filesystem::create_directories(cdRoot + "/Docs");
    // The root goes when the fuzzer ends, however it ends.
    std::atexit([] { std::filesystem::remove_all(cdRoot); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string name = cdRoot + "/autorun.inf";
    const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    for (const orv::check::Finding& finding : orv::disc::checkAutorunText(cdRoot, name, bytes)) {
        if (finding.file != name || finding.line < 0 || finding.line > lines ||
            finding.message.empty())
            std::abort();
        const std::string told = orv::check::formatFinding(finding);
        if (told.find_first_of("\r\n") != std::string::npos)
            std::abort();
    }
    return 0;
}
