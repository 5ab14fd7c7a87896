// Checks the report the player's test build wrote under Wine: every menu it
// showed must stand where layOutScene puts it, to the pixel, with exactly
// its texts and the frames of its opening animation; everything else it did (texts shown, shell
// calls, message boxes, its exit status) must match the case's expected lines.
//
//   player_report_check SET_DIR REPORT EXPECTED
//
// In EXPECTED, "@SET@" stands for the set folder and "@UP@" for the folder
// above it, as the player under Wine names them (Z:\...). Exit status 0 when
// all agree, 1 with the differences on standard error otherwise.
#include "core/bitmap_verdict.h"
#include "core/file_names.h"
#include "core/menu_file.h"
#include "show/animation_frames.h"
#include "show/menu_scene.h"
#include "show/report_lines.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orv;

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string wineName(const std::filesystem::path& path) {
    std::string name = "Z:" + path.lexically_normal().string();
    while (name.size() > 3 && name.back() == '/')
        name.pop_back();
    for (char& c : name)
        if (c == '/')
            c = '\\';
    return name;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to), at += to.size();
}

// The lines the player must have written for `name`, shown on the screen its
// "screen" line describes.
std::vector<std::string> expectedScene(const std::string& setDir, const std::string& name,
                                       const std::string& screenLine, std::string& problem) {
    std::istringstream screen(screenLine);
    std::string word;
    // The work area the player placed its window in: its size, the screen's
    // dots per inch, the picture's size, then the work area's corner.
    int width = 0, height = 0, dpi = 0, pictureWidth = 0, pictureHeight = 0, left = 0, top = 0;
    screen >> word >> width >> height >> dpi >> pictureWidth >> pictureHeight >> left >> top;
    if (word != "screen" || dpi <= 0 || !screen) {
        problem = "no screen line after the scene of " + name;
        return {};
    }
    const ReadResult read = readMenuDefinition(MenuDefinition{}, setDir, name);
    if (read.status != ReadStatus::found) {
        problem = "the player showed " + name + ", which cannot be read here";
        return {};
    }
    const BitmapFileVerdict picture =
        judgeBitmapFile(pathInDirectory(setDir, read.definition.backgroundFile), false);
    if (picture.verdict.width != pictureWidth || picture.verdict.height != pictureHeight) {
        problem = "the player took the picture of " + name + " as " + std::to_string(pictureWidth) +
                  " x " + std::to_string(pictureHeight) + ", its file says " +
                  std::to_string(picture.verdict.width) + " x " +
                  std::to_string(picture.verdict.height);
        return {};
    }
    const int tpp = static_cast<int>(std::lround(1440.0 / dpi));
    MenuScene scene = layOutScene(read.definition, pictureWidth, pictureHeight, double(width) * tpp,
                                  double(height) * tpp, tpp);
    scene.window.left += left;
    scene.window.top += top;
    std::vector<std::string> lines{"window " + reportBox(scene.window),
                                   "title " + reportText(scene.caption)};
    for (int k = 0; k < scene.buttonCount; ++k)
        lines.push_back("button " + std::to_string(k) + " " +
                        reportBox(scene.buttons[static_cast<std::size_t>(k)]) + " " +
                        reportText(scene.captions[static_cast<std::size_t>(k)]));
    lines.push_back("textarea " + reportBox(scene.textArea));
    lines.push_back("control " + reportBox(scene.control));
    // The buttons' captions in the menu's font, the text area's, at the
    // screen's dots per inch.
    lines.push_back("buttonfont Arial " +
                    std::to_string(-std::lround(scene.font.size * dpi / 72.0)) + " " +
                    (scene.font.bold ? "700" : "400") + " " + (scene.font.italic ? "1" : "0") +
                    " " + (scene.font.underline ? "1" : "0"));
    // The opening animation, played in whole pixels as in the editor's preview.
    const std::optional<AnimationInput> animation = sceneAnimation(scene);
    const int frames = animation ? frameCount(animationSteps(*animation)) : 0;
    lines.push_back("frames " + std::to_string(frames));
    lines.push_back("text " + reportText(read.definition.defaultText));
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: player_report_check SET_DIR REPORT EXPECTED\n";
        return 2;
    }
    const std::string setDir = argv[1];
    const std::vector<std::string> report = readLines(argv[2]);
    std::vector<std::string> expected = readLines(argv[3]);
    const std::filesystem::path set = std::filesystem::absolute(setDir);
    for (std::string& line : expected) {
        replaceAll(line, "@SET@", reportText(wineName(set)));
        replaceAll(line, "@UP@", reportText(wineName(set.parent_path())));
    }

    bool ok = true;
    std::vector<std::string> events;
    for (std::size_t i = 0; i < report.size(); ++i) {
        events.push_back(report[i]);
        if (report[i].rfind("scene ", 0) != 0)
            continue;
        const std::string name = report[i].substr(6);
        std::string problem;
        const std::vector<std::string> scene = expectedScene(
            setDir, name, i + 1 < report.size() ? report[i + 1] : std::string(), problem);
        if (!problem.empty()) {
            std::cerr << problem << "\n";
            ok = false;
            continue;
        }
        ++i; // the screen line
        for (const std::string& line : scene) {
            ++i;
            const std::string actual = i < report.size() ? report[i] : "(end of report)";
            if (actual != line) {
                std::cerr << "scene " << name << ":\n  expected: " << line
                          << "\n  shown:    " << actual << "\n";
                ok = false;
            }
        }
    }
    if (events != expected) {
        ok = false;
        std::cerr << "what the player did differs from what was expected:\n";
        const std::size_t n = std::max(events.size(), expected.size());
        for (std::size_t i = 0; i < n; ++i) {
            const std::string a = i < events.size() ? events[i] : "(nothing)";
            const std::string b = i < expected.size() ? expected[i] : "(nothing)";
            std::cerr << (a == b ? "   " : "!! ") << b << (a == b ? "" : "\n   got: " + a) << "\n";
        }
    }
    return ok ? 0 : 1;
}
