#pragma once

// The shared half of the soaks: a seeded run of random gestures over real
// windows, a window layer that answers every box at random, a watchdog that
// ends a hung run, and the checks made after every gesture.

#include "tests/support/scripted_window_layer.h"

#include <QAbstractSlider>
#include <QTemporaryDir>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace orv::soak {

// The run's settings, from the command line: --seeds 1,2,3 --events N
// --seconds S (a time limit for the whole run, 0 for none) --bound-ms B.
struct SoakOptions {
    std::vector<std::uint32_t> seeds;
    int events = 300;
    double seconds = 0;
    int boundMs = 60000;
    bool verbose = false;
};
std::optional<SoakOptions> parseSoakOptions(int argc, char** argv,
                                            std::vector<std::uint32_t> defaultSeeds);

// One seed's random numbers, shared by the gestures and the answers.
class SoakRandom {
  public:
    explicit SoakRandom(std::uint32_t seed) : m_engine(seed) {}
    int below(int bound); // 0..bound-1, 0 when bound < 1
    bool chance(double p);
    template <typename T> T& pick(std::vector<T>& items) {
        return items.at(static_cast<std::size_t>(below(static_cast<int>(items.size()))));
    }
    // A text to type: letters, digits, spaces, path characters and
    // characters that a menu file cannot hold.
    QString text();

  private:
    std::mt19937 m_engine;
};

// What a multi-line text shown on screen reads back as once saved. The file
// holds such a text on one line: each CR is written as the marker "¶", each
// LF is dropped, and reading turns every marker into CR LF. So a line break
// comes back as CR LF, and a marker the author typed comes back as a line
// break too: the format cannot tell the two apart, and the player relies on
// the marker, so this round trip is what a save must give. Single-line texts
// are written as they stand and are compared exactly.
std::string multiLineReadBack(const std::string& shown);

// The scripted fake with the real file system behind it, answering every
// question and input box at random. Yields run the event loop, as the real
// layer does, so that handlers re-enter as they would for an author.
class RandomAnswerLayer : public testing::ScriptedWindowLayer {
  public:
    explicit RandomAnswerLayer(SoakRandom& random) : m_random(random) {}

    // Called for every message after it is recorded, before it returns.
    std::function<void(const std::string& text, const std::string& title)> onMessage;

    void message(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool ask(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool askNoByDefault(const std::string& text, const std::string& title,
                        MessageIcon icon) override;
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& defaultText) override;
    void yieldOnce() override;
    int randomNumber(int bound) override;
    bool fileExists(const std::string& path) override;
    std::vector<std::string> listFiles(const std::string& directory,
                                       const std::string& pattern) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    std::optional<PictureSize> pictureSize(const std::string& path) override;

  private:
    SoakRandom& m_random;
};

// Ends the process, naming the seed and the gesture, when one gesture has not
// returned within the bound: a hung run cannot report from its own thread.
class Watchdog {
  public:
    explicit Watchdog(int boundMs);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    void begin(std::uint32_t seed, int event, const char* what);
    void end();

  private:
    int m_boundMs;
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_startMs{-1};
    std::atomic<std::uint32_t> m_seed{0};
    std::atomic<int> m_event{0};
    std::atomic<const char*> m_what{""};
    std::thread m_thread;
};

// Makes `window` the active one, as a click on it or the taskbar does, and
// waits until the platform agrees; popups are left as they are.
void activateWindow(QWidget* window);

// What a failed check says; empty when the check passed.
using Failure = std::string;

// Random gestures over whatever window is in front: the active modal box if
// one is open, else one of `windows`.
class GestureMaker {
  public:
    explicit GestureMaker(SoakRandom& random) : m_random(random) {}

    // One random gesture on `target` or a widget inside it; returns its name.
    const char* gestureOn(QWidget* target);
    // Acts on the open modal boxes from inside their own event loops: a few
    // gestures each, then a random way out (a push button, Escape or the
    // frame's close). Runs until stopModalDriver().
    void startModalDriver();
    void stopModalDriver();
    int modalGestures() const { return m_modalGestures; }

  private:
    void driveModal();
    QWidget* pickWidget(QWidget* top);
    const char* click(QWidget* widget, Qt::MouseButton button, bool twice);
    const char* drag(QWidget* widget);
    const char* type(QWidget* widget);
    const char* key(QWidget* widget);
    const char* scroll(QWidget* widget);
    const char* choose(QWidget* widget);

    SoakRandom& m_random;
    bool m_driving = false;
    int m_modalGestures = 0;
    QWidget* m_lastModal = nullptr;
    int m_gesturesInModal = 0;
    // The driver's ticks die with the maker: a seed that ends while a tick
    // is pending must not reach the next seed's maker.
    QObject m_tickContext;
};

// Lands now every click a button still owes. A button pressed through its
// Alt+letter shortcut shows itself down and clicks itself 100 ms later on
// real time; leaving focus lifts it without cancelling that click. Left to
// the clock, the click lands in whatever gesture runs the event loop next (a
// Save or Exit during another gesture's check), so the run would depend on
// the machine's speed. Called after every key and every gesture, so a click
// always belongs to the gesture that pressed it.
void landDelayedClicks();

// Lets `milliseconds` pass for the programs' timed behaviour: the soak runs
// them on a clock moved by hand, so a hold or a pause costs no real time.
void passTime(int milliseconds);

// What a scroll bar repeats while its arrow or page area is held
// (SliderNoAction when nothing); the slider keeps it to its subclasses.
struct SliderPeek : QAbstractSlider {
    static SliderAction repeating(const QAbstractSlider& bar);
};

// Timers of `windows` (the toolkit's and those on the program's clock)
// still running `graceMs` after a gesture, while no button is held, and
// scroll bars still repeating: named by their object names. Timers in `mayRun` (by object
// name) are left alone.
Failure runawayTimers(const std::vector<QWidget*>& windows, int graceMs);

// One program's half of a soak: its windows, its gestures and the checks
// made after them. The harness makes each seed's random numbers, gestures,
// directory and modal driver, starts the program again when a gesture ended
// it, and reports the failures the program's checks record.
class ProgramSoak {
  public:
    virtual ~ProgramSoak() = default;

    void beginSeed(std::uint32_t seed);
    void finishSeed();
    // One gesture; returns its name.
    const char* step(int event);
    // The first failure recorded so far, else the timers of the program's
    // windows.
    Failure check();

    int savesChecked() const { return m_savesChecked; }
    int restarts() const { return m_restarts; }
    // What else the program's checks read back, for the closing figures:
    // ", 12 disc images read back and matched"; empty when nothing.
    virtual std::string moreChecked() const { return {}; }

  protected:
    // Lays out the seed's files in `directory()` and whatever the seed
    // decides about them, before the program first starts.
    virtual void prepareDirectory() = 0;
    virtual void startProgram() = 0;
    virtual void stopProgram() = 0;
    // Whether a gesture ended the program (its Exit, Cancel or close).
    virtual bool programEnded() const = 0;
    // One gesture on the running program.
    virtual const char* gesture() = 0;
    // The windows whose timers must stop after each gesture.
    virtual std::vector<QWidget*> timedWindows() = 0;

    SoakRandom& random() { return *m_random; }
    GestureMaker& gestures() { return *m_gestures; }
    QString directory() const;
    // Records a failed check; runSoak reports it with the seed and the event.
    void fail(Failure failure) { m_failures.push_back(std::move(failure)); }
    // Counts a save read back and found to hold what was shown.
    void countSave() { ++m_savesChecked; }

  private:
    std::unique_ptr<SoakRandom> m_random;
    std::unique_ptr<GestureMaker> m_gestures;
    std::unique_ptr<QTemporaryDir> m_directory;
    std::vector<Failure> m_failures;
    int m_savesChecked = 0;
    int m_restarts = 0;
};

// Runs the seeds of `options`, each for its number of gestures. Prints each
// failure with its seed and event number, and a summary line; returns the
// process exit status.
int runSoak(const char* program, const SoakOptions& options, ProgramSoak& soak);

// A soak program's whole run from its command line: the options, the run and
// the figures of its saves and restarts.
int soakMain(const char* program, int argc, char** argv, ProgramSoak& soak);

} // namespace orv::soak
