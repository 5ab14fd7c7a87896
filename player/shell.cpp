/*
 * Opens targets and shows messages through Windows, turning the shell's numeric result into an
 * empty text or a sentence for the user. Text arrives as UTF-8 and is widened just before each
 * call; message texts have their line ends completed first.
 */
#include "player/shell.h"

#include "player/win32_text.h"

#include <shellapi.h>

namespace orv::win {
namespace {

std::string failureSentence(INT_PTR code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return "there is no such file or folder.";
    case SE_ERR_NOASSOC:
    case SE_ERR_ASSOCINCOMPLETE:
        return "no program is set to open files of its type.";
    case SE_ERR_ACCESSDENIED:
        return "access is denied.";
    case ERROR_BAD_FORMAT:
        return "it is not a program Windows can run.";
    default:
        return "Windows refused it (error " + std::to_string(static_cast<long long>(code)) + ").";
    }
}

class SystemShell : public Shell {
  public:
    std::string open(HWND owner, const std::string& target, const std::string& argument,
                     const std::string& folder) override {
        const std::wstring file = wide(target);
        const std::wstring parameters = wide(argument);
        const std::wstring directory = wide(folder);
        // A null verb asks for the target's default action. An empty argument or folder also goes
        // as null, meaning none is given.
        const INT_PTR code = reinterpret_cast<INT_PTR>(ShellExecuteW(
            owner, nullptr, file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
            directory.empty() ? nullptr : directory.c_str(), SW_SHOWNORMAL));
        // ShellExecuteW reports success as a value above 32, so 2 becomes the sentence about a
        // missing file and 42 the empty text.
        return code > 32 ? std::string() : failureSentence(code);
    }

    void message(HWND owner, const std::string& text, const std::string& title) override {
        MessageBoxW(owner, wide(messageBoxText(text)).c_str(), wide(title).c_str(),
                    MB_OK | MB_ICONEXCLAMATION);
    }
};

} // namespace

std::unique_ptr<Shell> systemShell() {
    return std::make_unique<SystemShell>();
}

// A "\n" is added only after a "\r" that lacks one, also at the very end: "a\rb\r\nc\r" becomes
// "a\r\nb\r\nc\r\n".
std::string messageBoxText(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result += text[i];
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            result += '\n';
    }
    return result;
}

} // namespace orv::win
