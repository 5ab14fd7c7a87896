#pragma once

#include "checker/run_checker.h"
#include "core/menu_file.h"
#include "tests/core/test_files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orv::testing {

// A Windows bitmap of the given size: `headerSize` 40 (or 12 for the old
// core header), uncompressed, rows padded to four bytes.
inline std::string bitmapBytes(int width, int height, int bitsPerPixel = 24, int headerSize = 40) {
    const int rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    const int offset = 14 + headerSize;
    std::string bytes(static_cast<std::size_t>(offset + rowBytes * (height < 0 ? -height : height)),
                      '\0');
    const auto put = [&](std::size_t at, long value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, static_cast<long>(bytes.size()), 4);
    put(10, offset, 4);
    put(14, headerSize, 4);
    if (headerSize == 12) {
        put(18, width, 2);
        put(20, height, 2);
        put(22, 1, 2);
        put(24, bitsPerPixel, 2);
    } else {
        put(18, width, 4);
        put(22, height, 4);
        put(26, 1, 2);
        put(28, bitsPerPixel, 2);
    }
    return bytes;
}

// The first menu of the sets the tests make: five buttons on a 200 x 150
// bitmap. Its button k (from 0) has its caption on line 30 + 5k and its
// command on line 31 + 5k.
inline MenuDefinition firstMenu() {
    MenuDefinition d;
    d.caption = "Main";
    d.backgroundFile = "back.bmp";
    d.buttonGap = 5;
    d.buttonWidth = 100;
    d.buttonHeight = 20;
    d.firstButtonLeft = 10;
    d.firstButtonTop = 10;
    d.controlLeft = 160;
    d.controlTop = 4;
    d.textLeft = 120;
    d.textTop = 40;
    d.textRight = 190;
    d.textBottom = 140;
    d.buttonCount = 5;
    d.buttons[0] = {"&Docs", "\\Docs\\manual.txt", 0, "", "The manual"};
    d.buttons[1] = {"&Read Me", "%readme.txt", 0, "", ""};
    d.buttons[2] = {"&More", "orvamore.ini", 0, "", ""};
    d.buttons[3] = {"&Web", "http://www.example.com/", 0, "", ""};
    d.buttons[4] = {"E&xit", "", 1, "", ""};
    return d;
}

// The sub-menu: two buttons on its own bitmap.
inline MenuDefinition subMenu() {
    MenuDefinition d = firstMenu();
    d.caption = "More";
    d.backgroundFile = "more.bmp";
    d.buttonCount = 2;
    d.buttons[0] = {"&Back", "orvamenu.ini", 0, "", ""};
    d.buttons[1] = {"E&xit", "", 1, "", ""};
    return d;
}

inline std::string menuFileBytes(const MenuDefinition& d) {
    return buildMenuFile(d, editorWriter()).bytes;
}

struct CheckRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A menu set in a fresh directory, which is also its CD root: the two menus,
// their bitmaps, "readme.txt" and "Docs/manual.txt". Without changes it has
// no finding at all.
class MenuSet {
  public:
    MenuSet() {
        writeMenu("orvamenu.ini", firstMenu());
        writeMenu("orvamore.ini", subMenu());
        write("back.bmp", bitmapBytes(200, 150));
        write("more.bmp", bitmapBytes(200, 150));
        write("readme.txt", "Read me\r\n");
        std::filesystem::create_directory(m_dir.path() / "Docs");
        write("Docs/manual.txt", "The manual\r\n");
    }

    std::string path() const { return m_dir.path().string(); }
    std::string file(const std::string& name) const { return m_dir.file(name); }
    void write(const std::string& name, const std::string& bytes) const {
        writeBytes(m_dir.path() / name, bytes);
    }
    void writeMenu(const std::string& name, const MenuDefinition& d) const {
        write(name, menuFileBytes(d));
    }
    void remove(const std::string& name) const { std::filesystem::remove_all(m_dir.path() / name); }

    // Runs the checker on this set (after `arguments`) with the set's
    // directory left out of what it prints, so expected lines stay short.
    CheckRun check(std::vector<std::string> arguments = {}) const {
        arguments.push_back(path());
        return checkWith(arguments);
    }
    CheckRun checkWith(const std::vector<std::string>& arguments) const {
        CheckRun run;
        run.status = orv::check::runChecker(arguments, run.out, run.err);
        run.out = withoutDirectory(run.out);
        return run;
    }

  private:
    std::string withoutDirectory(std::string text) const {
        const std::string prefix = path() + "/";
        for (std::size_t at; (at = text.find(prefix)) != std::string::npos;)
            text.erase(at, prefix.size());
        return text;
    }

    TempDir m_dir;
};

} // namespace orv::testing
