#pragma once

#include "editor/interaction/canvas_interaction.h"
#include "tests/editor/canvas_fixture.h"

#include <string>
#include <vector>

namespace orv::testing {

// Records the gestures told to an observer, as "+name" and "-name", and what
// the canvas held when each one ended.
class RecordingGestureObserver : public GestureObserver {
  public:
    explicit RecordingGestureObserver(const CanvasModel* canvas = nullptr,
                                      const EditorFlags* flags = nullptr)
        : m_canvas(canvas), m_flags(flags) {}

    std::vector<std::string> calls;
    // Slot 1's top and the modified flag when each gesture ended.
    std::vector<double> slot1TopAtEnd;
    std::vector<bool> modifiedAtEnd;

    static const char* name(Gesture g) {
        switch (g) {
        case Gesture::stripDrag:
            return "strip";
        case Gesture::textAreaMove:
            return "text";
        case Gesture::handleResize:
            return "handle";
        case Gesture::controlDrag:
            return "control";
        case Gesture::nudgeHold:
            return "nudge";
        case Gesture::centreReset:
            return "reset";
        }
        return "?";
    }
    void gestureBegan(Gesture g) override { calls.push_back(std::string("+") + name(g)); }
    void gestureEnded(Gesture g) override {
        calls.push_back(std::string("-") + name(g));
        if (m_canvas)
            slot1TopAtEnd.push_back(m_canvas->state().slot(1).rect.top);
        if (m_flags)
            modifiedAtEnd.push_back(m_flags->modified);
    }

  private:
    const CanvasModel* m_canvas;
    const EditorFlags* m_flags;
};

// A laid-out canvas with its interaction: three buttons of 100 x 25 pixels
// with a gap of 5, slot 0 at (60, 120) twips, the text area at 1500, 1500,
// 4500, 3000 twips, the modified flag clear. The seams record what they are
// asked.
struct InteractionFixture : CanvasFixture {
    CanvasInteraction interaction{model, settings, flags, layer};
    RecordingGestureObserver observer{&model, &flags};
    std::vector<int> propertiesOpened;
    int formatOpened = 0;
    int repaints = 0;
    std::vector<int> timerCalls;

    explicit InteractionFixture(int twipsPerPixel = 15) : CanvasFixture(twipsPerPixel) {
        settings.buttonCount = 3;
        settings.bitmapName = "back.bmp";
        addPicture("back.bmp", 640, 480);
        flags.backgroundReloadPending = true;
        model.setDefaultText("Welcome");
        model.setTextRect(1500, 1500, 4500, 3000);
        model.layoutCanvas();
        flags.modified = false;
        interaction.openButtonProperties = [this](int slot) { propertiesOpened.push_back(slot); };
        interaction.openFormatTextArea = [this] { ++formatOpened; };
        interaction.repaintCanvas = [this] { ++repaints; };
        interaction.setRepeatTimer = [this](int interval) { timerCalls.push_back(interval); };
        interaction.setObserver(&observer);
    }

    const CanvasState& s() const { return model.state(); }
    const TwipRect& slot(int k) const { return model.state().slot(k).rect; }
    std::vector<double> edges() const {
        return {s().textLeft, s().textTop, s().textRight, s().textBottom};
    }
    // Holds a nudge cell for `ticks` ticks of the repeat timer, then lets go.
    void holdCell(int cell, int ticks) {
        interaction.onNudgePress(cell);
        for (int i = 0; i < ticks; ++i)
            interaction.onNudgeTick();
        interaction.onNudgeRelease(cell);
    }
};

} // namespace orv::testing
