/*
 * Stands in for the real window layer so that code under test runs without windows, disk or
 * chance. A test fills the queues and sets first, runs the code, then compares `shown`, `copies`
 * and the counters with what it expects. Each question is recorded before its answer is taken from
 * the front of its queue. When the queue is empty, the text also goes to `unexpected` and the
 * caller gets false or an empty string, so a test should check that `unexpected` stayed empty.
 */
#pragma once

#include "core/window_layer.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orv::testing {

// A window layer for tests: records every message box and input box and
// answers questions from queues. An unexpected question fails loudly through
// `unexpected` instead of guessing an answer.
class ScriptedWindowLayer : public WindowLayer {
  public:
    // askNoByDefault: a question asked with No as its default button.
    enum class Kind { message, ask, askNoByDefault, input, chooseSaveFile };

    struct Shown {
        Kind kind;
        std::string text;
        std::string title;
        MessageIcon icon = MessageIcon::none;
        // Compares the icon too, so an expected entry must name it unless it is none.
        bool operator==(const Shown&) const = default;
    };

    // One list for all kinds, so it also shows the order in which different boxes came up.
    std::vector<Shown> shown;
    std::deque<bool> answers;            // for ask(), front first
    std::deque<std::string> inputs;      // for input(), front first
    std::deque<std::string> chosenFiles; // for chooseSaveFile(), front first
    std::vector<std::string> unexpected;

    int yields = 0;
    int beeps = 0;
    std::deque<int> randoms;
    // In twips: 1024 pixels of 15 each. Changing `tpp` does not change the screen size with it.
    double screenWidth = 1024 * 15.0;
    double screenHeight = 768 * 15.0;
    int tpp = 15;
    std::set<std::string> files;                 // existing paths
    // Separate from `files`: a path listed here does not exist for fileExists() unless it is added
    // there too.
    std::map<std::string, PictureSize> pictures; // readable pictures by path
    std::vector<std::pair<std::string, std::string>> copies;
    bool copySucceeds = true;
    // Runs inside yieldOnce(), for tests of re-entry.
    std::function<void()> onYield;

    void message(const std::string& text, const std::string& title, MessageIcon icon) override {
        shown.push_back({Kind::message, text, title, icon});
    }
    bool ask(const std::string& text, const std::string& title, MessageIcon icon) override {
        return recordAndAnswer(Kind::ask, text, title, icon);
    }
    bool askNoByDefault(const std::string& text, const std::string& title,
                        MessageIcon icon) override {
        return recordAndAnswer(Kind::askNoByDefault, text, title, icon);
    }
    // Shared by both kinds of question, which draw on the same `answers` queue in the order they
    // are asked.
    bool recordAndAnswer(Kind kind, const std::string& text, const std::string& title,
                         MessageIcon icon) {
        shown.push_back({kind, text, title, icon});
        if (answers.empty()) {
            unexpected.push_back(text);
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override {
        shown.push_back({Kind::input, prompt, title, MessageIcon::none});
        lastInputDefault = defaultText;
        if (inputs.empty()) {
            unexpected.push_back(prompt);
            // Looks the same to the caller as a queued empty string; only `unexpected` tells them
            // apart.
            return {};
        }
        std::string answer = inputs.front();
        inputs.pop_front();
        return answer;
    }
    std::string lastInputDefault;
    // Recorded with the suggested path as its text.
    std::string chooseSaveFile(const std::string& title, const std::string& suggestedPath,
                               const std::string& filter) override {
        shown.push_back({Kind::chooseSaveFile, suggestedPath, title, MessageIcon::none});
        lastFileFilter = filter;
        if (chosenFiles.empty()) {
            unexpected.push_back(suggestedPath);
            return {};
        }
        std::string answer = chosenFiles.front();
        chosenFiles.pop_front();
        return answer;
    }
    std::string lastFileFilter;

    void yieldOnce() override {
        ++yields;
        if (onYield) {
            // Calls a copy, so that the hook may clear or replace `onYield` while it runs. A hook
            // that leads to another yield is entered again unless it clears `onYield` first.
            auto hook = onYield;
            hook();
        }
    }
    void beep() override { ++beeps; }
    // An empty queue gives 0 and is not noted as unexpected. Queued values are reduced to the
    // bound, so 7 with a bound of 5 gives 2; a bound of 0 or less gives 0 but still uses up a
    // value.
    int randomNumber(int bound) override {
        if (randoms.empty())
            return 0;
        const int value = randoms.front();
        randoms.pop_front();
        return bound > 0 ? value % bound : 0;
    }
    double screenWidthTwips() override { return screenWidth; }
    double screenHeightTwips() override { return screenHeight; }
    int twipsPerPixel() override { return tpp; }
    // A request for 8 points is 10.67 pixels, rounded to 11, and comes back as 8.25 points.
    float realFontSize(float requested) override {
        // Whole pixels at 96 dpi, converted back to points.
        const float pixels = static_cast<float>(static_cast<int>(requested * 96.0f / 72.0f + 0.5f));
        return pixels * 72.0f / 96.0f;
    }
    // Compares the path exactly, case included, whereas the pattern of listFiles() ignores case.
    bool fileExists(const std::string& path) override { return files.count(path) != 0; }
    std::vector<std::string> listFiles(const std::string& directory,
                                       const std::string& pattern) override;
    // Records the attempt even when it is set to fail. On success the target exists from then on;
    // the source is not looked up.
    bool copyFile(const std::string& from, const std::string& to) override {
        copies.emplace_back(from, to);
        if (copySucceeds)
            files.insert(to);
        return copySucceeds;
    }
    std::optional<PictureSize> pictureSize(const std::string& path) override {
        const auto it = pictures.find(path);
        if (it == pictures.end())
            return std::nullopt;
        return it->second;
    }
};

} // namespace orv::testing
