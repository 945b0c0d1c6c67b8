#pragma once
// Random-event runs over a window: from a fixed seed, thousands of things a pupil can do (clicks,
// double clicks, right and middle clicks, context menus, holding the button, typed characters of
// every kind, Enter, Escape, Tab, Backspace, held keys, the action keys and F6, mouse moves,
// switching to another window, closing the window) and timer ticks on a hand-moved clock that jumps
// past time-outs. After every event the invariants of every window are checked. A failure names the
// program, the seed and the event, with the events that led to it and how to replay the run.

#include "programs.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <random>
#include <thread>

class QWidget;

namespace monkey {

// What every window must hold after every event: empty when it holds, otherwise what is wrong.
// - a settings field that does not have the focus in its window holds a whole number;
// - the score labels (Label6, Label8) show whole numbers, and the points are not above the
//   maximum unless the result screen (Panel3) is shown, which lowers the maximum;
// - no more rows are marked than there are rows; on a worksheet window all rows are marked or
//   none, with "GOED" or "FOUT"; a checked sheet's points are the banked points plus the rows
//   marked GOED, and the points are never below the banked points nor a sheet above them;
//   VOLGENDE OEFENING only after a check, the settings locked exactly while the countdown shows,
//   the exercises locked on the result screen;
// - the program's own invariant.
QString checkInvariants(QWidget& window, const Program& program, const Fakes& fakes);

// The texts to type into a settings field of this length to try its extremes: zero, minus one,
// one, the largest and the smallest number that fit ("999999", "-99999" in six characters; "9"
// and "-" in one), and in a field without a short limit the largest and smallest 32-bit numbers.
QStringList extremeValues(int maxLength);

// A pupil at the keyboard and the mouse. Events go where the platform would send them: mouse
// events to the widget under the pointer (which the caller chooses), key events to the focus
// widget of the active window. They are delivered as the platform delivers them (spontaneous,
// with the shortcut override first), so focus follows clicks and shortcuts work.
class Pupil {
public:
    void press(QWidget* w, QPoint pos);
    void release(QWidget* w, QPoint pos);
    void click(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton);
    void click(QWidget* w);
    // A request for the context menu at pos in w: by the mouse (with a right press) or by the
    // keyboard's menu key.
    void contextMenu(QWidget* w, QPoint pos, QContextMenuEvent::Reason reason);
    void doubleClick(QWidget* w, QPoint pos);
    void move(QWidget* w, QPoint pos); // with the buttons now held
    bool buttonHeld() const { return buttons_ != Qt::NoButton; }

    // The widget that key events go to now, or null when none of the application's windows is
    // active.
    static QWidget* keyTarget();
    // A press and a release. A press alone is auto-repeated when `repeat`. Key events go to the
    // key target, or, when a window is given, to that window's focus widget: keys that queued up
    // for a window arrive there even when the window has closed meanwhile, as the platform
    // delivers them.
    void key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers mods = {});
    void keyPress(Qt::Key key, const QString& text, Qt::KeyboardModifiers mods, bool repeat,
                  QWidget* window = nullptr);
    void keyRelease(Qt::Key key, const QString& text, Qt::KeyboardModifiers mods,
                    QWidget* window = nullptr);
    // Types each character as its own key (non-ASCII ones too).
    void type(const QString& text);
    static Qt::Key keyOf(QChar c);
    static QWidget* focusOf(QWidget* window); // null window: the key target

private:
    void mouse(QEvent::Type type, QWidget* w, QPoint pos, Qt::MouseButton button);

    Qt::MouseButtons buttons_ = Qt::NoButton;
    ulong timestamp_ = 1000;
};

// Ends the process with a message when a step does not finish within its time (a hang), and
// names the step being run when the process crashes.
class Watchdog {
public:
    static Watchdog& instance();
    void arm(const QString& step, int seconds);
    void disarm();
    ~Watchdog();

private:
    Watchdog();
    void watch();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool stop_ = false;
    bool armed_ = false;
    std::chrono::steady_clock::time_point deadline_;
};

struct RunResult {
    bool passed = true;
    int events = 0;          // events run
    int failedAt = -1;       // index of the event after which an invariant failed
    QString message;         // the failure, the events that led to it and how to replay it
    int windowsMade = 0;     // the window was closed and made again this many times, plus one
    int blockingDialogs = 0; // modal dialogs the safety net had to close
    QString summary;         // a line of figures for the log
    size_t trace = 0;        // a hash of every event run, to see that a seed replays the same run
};

// One run: `events` random events on the program's window from `seed`. After each event the
// invariants are checked, and a warning written by Qt during the event fails the run too.
// `verbose` prints every event as it is run.
RunResult run(const Program& program, std::uint32_t seed, int events, bool verbose = false);

// The replay settings of the environment: MONKEY_PROGRAM, MONKEY_SEED, MONKEY_EVENTS,
// MONKEY_VERBOSE.
struct Replay {
    QString program; // empty: every program
    QList<std::uint32_t> seeds;
    int events = 0;
    bool verbose = false;
    static Replay fromEnvironment(QList<std::uint32_t> defaultSeeds, int defaultEvents);
};

} // namespace monkey
