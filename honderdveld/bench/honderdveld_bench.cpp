// Honderdveld's window: a new task (all modes), a press of the check button until the board is
// painted, and the CPU the window uses while it waits for the pupil, outside and inside a
// countdown. Runs on whichever platform QT_QPA_PLATFORM names (offscreen works).
#include "look.h"
#include "startup.h"
#include "window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using honderdveld::TForm1;

struct Window {
    frame::FixedSeedRandom random{1};
    TForm1 w{frame::Services{nullptr, &random}};
    explicit Window(int mode) {
        w.show();
        (void)QTest::qWaitForWindowExposed(&w);
        QTest::mouseClick(w.Level, Qt::LeftButton);
        QTest::keyClicks(w.Level, QString::number(mode));
        QTest::keyClick(w.Level, Qt::Key_Return);
        paint();
    }
    // Everything the window has asked to repaint is painted now.
    static void paint() { QCoreApplication::processEvents(); }
    void fill() {
        for (int k = 1; k <= honderdveld::kCells; ++k)
            if (w.Edit[k]->isEnabled() && w.mode() != 5) w.Edit[k]->setText(QString::number(k));
        if (w.mode() == 5) w.SelectCell(w.ExpectedAnswer);
        paint();
    }
};

// The window made, shown and painted (start-up without the process and the first font lookups).
void openWindow(benchmark::State& state) {
    frame::FixedSeedRandom random{1};
    for (auto _ : state) {
        TForm1 w{frame::Services{nullptr, &random}};
        w.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(openWindow)->Unit(benchmark::kMillisecond);

// Volgende Opgave: the task is scored and a new one is built and painted.
void newTask(benchmark::State& state) {
    Window win(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        win.w.VolgendeOpgaveClick();
        Window::paint();
    }
}
BENCHMARK(newTask)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

void sendMouse(QWidget* w, QEvent::Type type) {
    QMouseEvent e(type, QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The check button pressed on a filled board, until the coloured cells are painted.
void checkPress(benchmark::State& state) {
    Window win(static_cast<int>(state.range(0)));
    win.fill();
    for (auto _ : state) {
        sendMouse(win.w.Controleer, QEvent::MouseButtonPress);
        Window::paint();
        state.PauseTiming();
        sendMouse(win.w.Controleer, QEvent::MouseButtonRelease);
        Window::paint();
        state.ResumeTiming();
    }
}
BENCHMARK(checkPress)->Arg(0)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The window waiting for the pupil for two seconds: CPU milliseconds used per second. Argument 0:
// as it opens (the focus in a cell, its caret blinking); 1: during a countdown.
void idle(benchmark::State& state) {
    Window win(0);
    if (state.range(0) == 1) {
        win.w.TimerMinuten->setText(QStringLiteral("5"));
        win.w.TimerMinutenExit();
        win.w.timedRun->StartknopClick();
    }
    double used = 0, waited = 0;
    for (auto _ : state) {
        const double before = cpuSeconds();
        QElapsedTimer t;
        t.start();
        QEventLoop loop; // the program's own loop: it sleeps until something happens
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        used += cpuSeconds() - before;
        waited += t.elapsed() / 1000.0;
    }
    state.counters["cpu_ms_per_s"] = 1000 * used / waited;
}
BENCHMARK(idle)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    // NOBLINK=1: the text caret does not blink, to show what its blinking costs an idle window.
    if (qEnvironmentVariableIsSet("NOBLINK")) QApplication::setCursorFlashTime(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
