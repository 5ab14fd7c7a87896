#pragma once

#include "checker/menu_set_check.h"
#include "core/window_layer.h"
#include "disc/disc_plan.h"
#include "disc/image_writer.h"

#include <optional>
#include <string>

namespace orv {

// The author's side of F7, without windows: whether to go on after the
// check, where the image goes, and what came of it. Every question and
// message goes through the window layer.
class DiscImageModel {
  public:
    static constexpr const char* kTitle = "Make Disc Image";
    static constexpr const char* kFilter = "Disc images (*.iso)";
    static constexpr const char* kMakeAnyway =
        "The check found errors in the menu set; the \"Check Menu Set\" window lists them.\r"
        "A disc made from it will not work as it should.\r"
        "\r"
        "Make it anyway?";
    static constexpr const char* kInCdRoot =
        "The disc image cannot be saved in the folder the disc is made of:\r";
    static constexpr const char* kChooseOutside = "Please choose a place outside it.";
    static constexpr const char* kWritten = "Disc image written:\r";
    static constexpr const char* kNotWritten = "The disc image could not be written: ";
    static constexpr const char* kUnsavedNote =
        "The open menu has unsaved changes; the image holds the files as saved.";
    static constexpr const char* kOutsideLinks =
        "Links in the folder the disc is made of lead to places outside it:\r";
    static constexpr const char* kOutsideLinksQuestion =
        "What they lead to is left off the disc, as it may be private: anyone can read a "
        "disc.\r"
        "\r"
        "Put it on the disc anyway?";
    // The editor writes an autorun file into the image only with the
    // player, as Orvdisc's --player does; the check says how to get one.
    static constexpr const char* kAutorunHint =
        "a Yes to putting the player on the disc puts one into the image; or put one into the "
        "CD root: \"More Info\" shows its lines";
    static constexpr const char* kPlayerHint =
        "a Yes to putting the player on the disc puts it there";
    static constexpr const char* kPutPlayer =
        "Put the player on the disc?\r"
        "\r"
        "Yes puts the player for Windows (Orvamenu.exe) and its icon into the set folder on the "
        "disc, and an autorun.inf that starts it when the CD root has none, so that the disc "
        "starts by itself. Your folders are not changed.";
    static constexpr const char* kNoPlayer = "The player cannot be put on the disc: ";

    explicit DiscImageModel(WindowLayer& layer) : m_layer(layer) {}

    // Where the player and its icon are taken from (disc::playerFolder).
    void setPlayerFolder(std::string folder) { m_playerFolder = std::move(folder); }
    const std::string& playerFolder() const { return m_playerFolder; }

    // Before the check: asks whether to put the player on the disc, Yes by
    // default, as a disc without it does not start. A Yes reads the player
    // into `request`, which then puts it into the image as Orvdisc --player
    // does; a player that cannot be read is told, and gives false: no image
    // is made. The request's hints say what F7 offers.
    bool choosePlayer(disc::DiscPlanRequest& request);

    // Where the name of the set's last image is kept; none is kept until
    // this is set.
    void setImageNameFile(std::string path) { m_imageNameFile = std::move(path); }

    // After the check: true when the image is to be made, which it is when
    // no finding is an error or when the author, asked, says to make it
    // anyway. No is the question's default: Enter must not make a broken disc.
    bool makeAfterCheck(const check::CheckReport& report);

    // When links lead outside the CD root: true when the author, asked, wants
    // what they lead to on the disc (No by default). The question names the
    // first five links and counts the rest.
    bool takeOutsideLinks(const disc::DiscTree& tree);

    // The save dialog, opening on the set's last image or else on
    // `suggestedImagePath`. Gives the chosen path, and keeps it as the set's
    // last image; nothing when the author cancels, or when the path lies in
    // the CD root, which a message then says.
    std::optional<std::string> chooseImage(const std::string& cdRoot);

    // Tells how the image came out: its path, size and what it fits on, or
    // why it was not written. A cancelled image is told nothing: the author
    // asked for that.
    void tellOutcome(const std::string& image, const disc::WriteResult& result,
                     bool unsavedChanges);

    // The image the save dialog offers first for a CD root: beside it, named
    // after it, "/discs/product" giving "/discs/product.iso".
    static std::string suggestedImagePath(const std::string& cdRoot);

    // The set's last image, or "" when none is kept or the file holds no
    // absolute path.
    std::string lastImage() const;

  private:
    void keepLastImage(const std::string& image) const;

    WindowLayer& m_layer;
    std::string m_imageNameFile;
    std::string m_playerFolder;
};

} // namespace orv
