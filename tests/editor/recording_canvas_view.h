#pragma once

#include "editor/canvas/canvas_view.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv::testing {

// A canvas view for model tests: answers picture loads from a table and
// records every change the model reports.
class RecordingCanvasView : public CanvasView {
  public:
    std::map<std::string, PictureSize> pictures; // readable pictures by path
    std::vector<std::string> loads;
    std::vector<std::pair<CanvasPart, int>> changes;

    std::optional<PictureSize> loadBackground(const std::string& path) override {
        loads.push_back(path);
        const auto it = pictures.find(path);
        if (it == pictures.end())
            return std::nullopt;
        return it->second;
    }
    void canvasChanged(CanvasPart part, int slot) override { changes.emplace_back(part, slot); }

    int count(CanvasPart part) const {
        int n = 0;
        for (const auto& change : changes)
            n += change.first == part ? 1 : 0;
        return n;
    }
};

} // namespace orv::testing
