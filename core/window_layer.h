#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orv {

enum class MessageIcon { none, question, information, critical };

struct PictureSize {
    int width = 0; // pixels
    int height = 0;
};

// What the models need from the window system. The programs pass the Qt
// implementation of the platform layer; tests pass a scripted fake that
// records every message and answers from a queue.
//
// Message texts join their lines with a carriage return ("\r"); only the
// window system turns those into line breaks for display.
class WindowLayer {
  public:
    virtual ~WindowLayer() = default;

    // A modal message box with an OK button.
    virtual void message(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // A modal message box with Yes and No; true for Yes.
    virtual bool ask(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // The same for a question whose Yes does harm when given by habit: No is
    // the default button, so that Enter answers No. A layer that has no
    // default button asks as ask() does.
    virtual bool askNoByDefault(const std::string& text, const std::string& title,
                                MessageIcon icon) {
        return ask(text, title, icon);
    }
    // A modal input box; the empty text when cancelled.
    virtual std::string input(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) = 0;
    // A modal dialog that asks where to save a file, opening on
    // `suggestedPath` and listing the files `filter` names ("Disc images
    // (*.iso)"); it asks before a chosen file is replaced. The full path
    // chosen, or the empty text when cancelled.
    virtual std::string chooseSaveFile(const std::string& title, const std::string& suggestedPath,
                                       const std::string& filter) = 0;

    // Lets the window system run pending events and repaints once.
    virtual void yieldOnce() = 0;
    virtual void beep() = 0;
    // A random whole number in 0..bound-1 (bound >= 1).
    virtual int randomNumber(int bound) = 0;

    // Screen metrics: the full screen in twips, and the whole number of twips per pixel.
    virtual double screenWidthTwips() = 0;
    virtual double screenHeightTwips() = 0;
    virtual int twipsPerPixel() = 0;
    // The point size that a font of `requested` points really gets on this screen.
    virtual float realFontSize(float requested) = 0;

    // Files. Patterns use "*" and "?" and match without regard to case.
    // A file exists for the programs when it is a regular file they may read
    // (not a FIFO, device or directory, and not beyond kLargestFileRead).
    virtual bool fileExists(const std::string& path) = 0;
    virtual std::vector<std::string> listFiles(const std::string& directory,
                                               const std::string& pattern) = 0;
    virtual bool copyFile(const std::string& from, const std::string& to) = 0;
    // Size of a bitmap file, or nothing when it cannot be read as a picture.
    virtual std::optional<PictureSize> pictureSize(const std::string& path) = 0;
};

} // namespace orv
