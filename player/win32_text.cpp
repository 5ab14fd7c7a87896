/*
 * Converts text between UTF-8 and UTF-16 and answers questions about files for callers that hold
 * UTF-8 paths. Paths are widened on the way into Windows, and the program's own path is narrowed
 * on the way out. Failures come back as empty or false results, not as exceptions of their own.
 */
#include "player/win32_text.h"

#include <windows.h>

namespace orv::win {

// The first call only measures and the second fills. Empty text returns early because the
// conversion treats a length of zero as an error.
std::wstring wide(const std::string& text) {
    if (text.empty())
        return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length);
    return result;
}

std::string narrow(const std::wstring& text) {
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(),
                        length, nullptr, nullptr);
    return result;
}

std::optional<std::string> readRegularFile(const std::string& path, unsigned long long limit,
                                           bool* missing) {
    if (missing)
        *missing = false;
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // The error is read before another Windows call can replace it.
        const DWORD error = GetLastError();
        if (missing)
            *missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return std::nullopt;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::nullopt;
    HANDLE file = CreateFileW(wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<std::string> bytes;
    LARGE_INTEGER size;
    // Devices such as a console are not disk files and are refused here, and the size is checked
    // before memory is taken for it.
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) &&
        static_cast<unsigned long long>(size.QuadPart) <= limit) {
        std::string data(static_cast<std::size_t>(size.QuadPart), '\0');
        DWORD done = 0;
        std::size_t at = 0;
        bool ok = true;
        while (ok && at < data.size()) {
            // Reads at most 1 MiB at a time, so 2.5 MiB takes at least three reads. A read of zero
            // bytes means the file ended before its measured size; it fails the whole read instead
            // of looping forever.
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(data.size() - at, 1 << 20));
            ok = ReadFile(file, data.data() + at, chunk, &done, nullptr) && done > 0;
            at += done;
        }
        if (ok)
            bytes = std::move(data);
    }
    CloseHandle(file);
    return bytes;
}

bool isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer's size means the path was cut off, so the buffer is doubled
        // and the call repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos)
        return ".";
    // For "C:\a.exe" the slash is at 2 and three characters are kept, "C:\"; for "C:\Games\a.exe"
    // it is at 8, giving "C:\Games".
    return narrow(path.substr(0, slash == 2 ? 3 : slash));
}

} // namespace orv::win
