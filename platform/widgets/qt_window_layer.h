#pragma once

#include "core/window_layer.h"

#include <QPointer>
#include <QWidget>

namespace orv {

// The window layer of the real programs: Qt message and input boxes, the
// primary screen, the file system and Qt's picture readers.
class QtWindowLayer : public WindowLayer {
  public:
    // `parent` owns the modal boxes, so they open over it; it may be null
    // and may be destroyed before this object.
    explicit QtWindowLayer(QWidget* parent = nullptr);
    void setParent(QWidget* parent);

    void message(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool ask(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool askNoByDefault(const std::string& text, const std::string& title,
                        MessageIcon icon) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
    std::string chooseSaveFile(const std::string& title, const std::string& suggestedPath,
                               const std::string& filter) override;

    void yieldOnce() override;
    void beep() override;
    int randomNumber(int bound) override;

    double screenWidthTwips() override;
    double screenHeightTwips() override;
    int twipsPerPixel() override;
    // For the menus' text area font, Arial.
    float realFontSize(float requested) override;

    // True for a regular file (or a link to one), not for a directory.
    bool fileExists(const std::string& path) override;
    std::vector<std::string> listFiles(const std::string& directory,
                                       const std::string& pattern) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    std::optional<PictureSize> pictureSize(const std::string& path) override;

  private:
    void placeBox(QWidget& box) const;
    // `defaultButton` is a QMessageBox::StandardButton.
    bool askWithDefault(const std::string& text, const std::string& title, MessageIcon icon,
                        int defaultButton);
    QPointer<QWidget> m_parent;
};

} // namespace orv
