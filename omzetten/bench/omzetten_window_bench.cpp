// Omzetten's "Alles kiezen" clicked in the real window (offscreen): ticking the prefix boxes one by
// one makes a new series and sheet for each box that changes, and the window paints the last.
// "Beginsituatie" between two runs puts the boxes back, outside the measured time.
#include "look.h"
#include "startup.h"
#include "window.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void allesKiezen(benchmark::State& state) {
    omzetten::TForm1 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window did not show");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QTest::mouseClick(window.AlleOptiesWissen, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::mouseClick(window.Label3, Qt::LeftButton);
        window.repaint(); // what the pupil sees after the click
    }
}

} // namespace

BENCHMARK(allesKiezen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
