#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace orv::win {

// What the player asks of Windows beyond its own window: opening what a
// command names, and telling the user something. The test build replaces it
// with one that writes each call to its report instead of making it.
class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a document, folder or address with what Windows associates, or
    // starts a program with `argument` in `folder`. The empty text on
    // success, else why it failed, as a sentence.
    virtual std::string open(HWND owner, const std::string& target, const std::string& argument,
                             const std::string& folder) = 0;
    virtual void message(HWND owner, const std::string& text, const std::string& title) = 0;
};

std::unique_ptr<Shell> systemShell();

// Message texts join their lines with "\r"; a message box wants "\r\n".
std::string messageBoxText(const std::string& text);

} // namespace orv::win
