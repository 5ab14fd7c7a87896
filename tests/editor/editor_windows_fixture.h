#pragma once

#include "editor/app/editor_windows.h"
#include "editor/canvas/canvas_window.h"
#include "editor/panel/panel_window.h"
#include "tests/editor/editor_test_fixture.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv::testing {

// A background bitmap drawn for a window test: one colour, with at most one
// point of another.
struct Backdrop {
    int width = 120;
    int height = 90;
    QColor fill{90, 90, 90};
    std::optional<QPoint> point{};
    QColor pointColour{};
};

// 120 x 90 pixels of grey with one orange point at (10, 10), for a colour
// pick that must find the point.
inline Backdrop greyWithOrangePoint() {
    return {120, 90, QColor(90, 90, 90), QPoint(10, 10), QColor(255, 128, 0)};
}

// Saves `backdrop` as the bitmap `name` of the program directory, where the
// scripted layer measures it too.
inline void addBackdrop(EditorFixture& f, const std::string& name, const Backdrop& backdrop) {
    QImage picture(backdrop.width, backdrop.height, QImage::Format_RGB32);
    picture.fill(backdrop.fill);
    if (backdrop.point)
        picture.setPixelColor(*backdrop.point, backdrop.pointColour);
    QVERIFY(picture.save(QString::fromStdString(f.path(name)), "BMP"));
    f.addPicture(name, backdrop.width, backdrop.height);
}

// The editor with its real windows, started under the scripted layer on what
// `prepare` put in the program directory; the messages of start-up are
// cleared.
class WindowedEditor {
  public:
    explicit WindowedEditor(const std::function<void(EditorFixture&)>& prepare) {
        prepare(f);
        model = std::make_unique<EditorModel>(f.layer, f.directory(), 15);
        windows = std::make_unique<EditorWindows>(*model);
        model->editorStartUp(std::nullopt, [] { return false; });
        f.layer.shown.clear();
    }
    // The two-button menu of `menuLines` over `backdrop` as "back.bmp": the
    // first button stands at (40, 30) pixels, 100 x 25 with a gap of 5, the
    // text area at 16, 16, 200, 120 pixels.
    explicit WindowedEditor(const Backdrop& backdrop)
        : WindowedEditor([&backdrop](EditorFixture& files) {
              files.writeMenu("orvamenu.ini", menuLines(2));
              addBackdrop(files, "back.bmp", backdrop);
          }) {}

    PanelWindow& panel() { return windows->panel(); }
    CanvasWindow& canvas() { return windows->canvas(); }
    // The panel's control of that object name.
    template <typename T> T* find(const char* name) {
        return windows->panel().findChild<T*>(QString::fromLatin1(name));
    }

    EditorFixture f;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<EditorWindows> windows;
};

} // namespace orv::testing
