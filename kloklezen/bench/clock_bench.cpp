// Kloklezen's clock: CPU of one animation frame (a tick of the hands' run and the repaint it
// causes), of aiming a picked-up hand at the next mark, and the idle CPU of the live clock.
//
//   QT_QPA_PLATFORM=offscreen build/bench/clock_bench            # device pixel ratio 1
//   QT_QPA_PLATFORM=offscreen build/bench/clock_bench --dpr=2    # device pixel ratio 2
//   QT_QPA_PLATFORM=offscreen build/bench/clock_bench --idle     # live clock, 10 s, % of a core
#include "look.h"
#include "startup.h"
#include "window.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

QApplication* app = nullptr;

// Counts the paint events the window receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

struct Clock {
    frame::ManualClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 50, 0))};
    frame::FixedSeedRandom random{3};
    std::unique_ptr<kloklezen::TForm1> w;
    PaintCounter counter;

    explicit Clock(int direction) {
        w = std::make_unique<kloklezen::TForm1>(frame::Services{&clock, &random});
        w->show();
        w->installEventFilter(&counter);
        Q_EMIT(direction == 1 ? w->DigitaalAnaloog : w->AnaloogDigitaal)->clicked();
        control<QRadioButton>("MinutenAan")->setChecked(true);
        control<QRadioButton>("Notitie4")->setChecked(true);
        control<QPushButton>("KeuzePaneelOkKnop")->click();
        w->Timer3->stop();
        settle();
    }
    template <class T> T* control(const char* name) {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    void settle() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// One frame of the hands' run: all three hands one unit on, as each tick draws them, and the
// repaint of their lines.
void BM_AnimationFrame(benchmark::State& state) {
    Clock c(2);
    kloklezen::Animation a{0, 0, 0, 11};
    const kloklezen::TaskTime target{11, 59, 59};
    const int before = c.counter.paints;
    for (auto _ : state) {
        if (kloklezen::animationStep(a, target))
            a = {0, 0, 0, 11}; // the run is over: start the next from 12:00:00
        c.w->Dial->setHand(kloklezen::Hand::Second, a.AnimSecond);
        c.w->Dial->setHand(kloklezen::Hand::Minute, a.AnimMinute);
        c.w->Dial->setHand(kloklezen::Hand::Hour, a.AnimHour);
        c.settle();
    }
    state.counters["paints per frame"] =
        double(c.counter.paints - before) / double(state.iterations());
    state.counters["dpr"] = c.w->devicePixelRatio();
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

// Aiming a picked-up minute hand: the pointer moves on to the next mark, and the repaint.
void BM_AimAtNextMark(benchmark::State& state) {
    Clock c(1);
    Q_EMIT c.w->Dial->knobPressed(kloklezen::Hand::Minute);
    c.settle();
    int mark = 0;
    const int before = c.counter.paints;
    for (auto _ : state) {
        mark = (mark + 1) % kloklezen::kMarkCount;
        Q_EMIT c.w->Dial->pointedAt(mark);
        c.settle();
    }
    state.counters["paints per move"] =
        double(c.counter.paints - before) / double(state.iterations());
}
BENCHMARK(BM_AimAtNextMark)->Unit(benchmark::kMicrosecond);

// The pointer moves within the same mark: nothing is repainted.
void BM_AimWithinTheSameMark(benchmark::State& state) {
    Clock c(1);
    Q_EMIT c.w->Dial->knobPressed(kloklezen::Hand::Minute);
    Q_EMIT c.w->Dial->pointedAt(20);
    c.settle();
    const int before = c.counter.paints;
    for (auto _ : state) {
        Q_EMIT c.w->Dial->pointedAt(20);
        c.settle();
    }
    state.counters["paints per move"] =
        double(c.counter.paints - before) / double(state.iterations());
}
BENCHMARK(BM_AimWithinTheSameMark)->Unit(benchmark::kMicrosecond);

// The live clock on the real clock for ten seconds; then which timers run once the hands of an
// exercise have stopped.
int idle() {
    kloklezen::TForm1 w;
    w.show();
    QTimer::singleShot(500, app, [] { QCoreApplication::quit(); });
    QApplication::exec(); // shown and settled
    const double cpu0 = cpuSeconds();
    QTimer::singleShot(10'000, app, [] { QCoreApplication::quit(); });
    QApplication::exec();
    const double cpu = cpuSeconds() - cpu0;
    std::printf("live clock: %.3f s CPU in 10 s = %.3f %% of a core (goal <= 0.1 %%)\n", cpu,
                cpu / 10.0 * 100.0);
    Q_EMIT w.AnaloogDigitaal->clicked();
    w.findChild<QPushButton*>(QStringLiteral("KeuzePaneelOkKnop"))->click();
    QTimer::singleShot(2000, app, [] { QCoreApplication::quit(); });
    QApplication::exec(); // the hands run to the first task and stop
    std::printf("timers running after the hands stopped:");
    for (QTimer* t : w.findChildren<QTimer*>())
        if (t->isActive()) std::printf(" %s (%d ms)", qPrintable(t->objectName()), t->interval());
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    bool idleRun = false;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--dpr=", 6) == 0)
            qputenv("QT_SCALE_FACTOR", QByteArray(argv[i] + 6));
        else if (std::strcmp(argv[i], "--idle") == 0)
            idleRun = true;
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QApplication application(restCount, rest.data());
    app = &application;
    frame::prepareApplication(application);
    if (idleRun) return idle();
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
