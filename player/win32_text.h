#pragma once

#include <optional>
#include <string>

namespace orv::win {

// Text in the programs' memory is UTF-8; Windows takes UTF-16.
std::wstring wide(const std::string& text);
std::string narrow(const std::wstring& text);

// The bytes of a regular file no larger than `limit`, or nothing when it is
// missing, is a folder or a device, is larger, or cannot be read.
// `missing` is set when there is no such file at all.
std::optional<std::string> readRegularFile(const std::string& path, unsigned long long limit,
                                           bool* missing = nullptr);
bool isFolder(const std::string& path);
bool isFile(const std::string& path);

// The folder this program was started from, without a closing "\" unless
// it is a drive's root.
std::string programFolder();

} // namespace orv::win
