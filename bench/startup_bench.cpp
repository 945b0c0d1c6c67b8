// Start-up to the first painted frame, Delen against a bare Qt window of the same size, measured in
// one run with the two alternating, reported as the ratio of the medians.
// Usage: startup_bench [runs]   (QT_QPA_PLATFORM decides where the windows go; offscreen works)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
double startOnce(const QString& which) {
    QProcess probe;
    QElapsedTimer timer;
    timer.start();
    probe.start(QStringLiteral(STARTUP_PROBE), {which});
    if (!probe.waitForFinished(30000) || !probe.readAllStandardOutput().contains("painted"))
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::vector<double> delen, bare, label;
    for (const char* which : {"bare", "label", "delen"})
        startOnce(QString::fromLatin1(which)); // warm caches
    for (int i = 0; i < runs; ++i) {
        bare.push_back(startOnce(QStringLiteral("bare")));
        label.push_back(startOnce(QStringLiteral("label")));
        delen.push_back(startOnce(QStringLiteral("delen")));
        if (bare.back() < 0 || label.back() < 0 || delen.back() < 0) {
            std::fprintf(stderr, "a probe did not paint\n");
            return 1;
        }
    }
    const double d = median(delen), b = median(bare), l = median(label);
    std::printf("first painted frame, median of %d runs: Delen %.1f ms, bare window %.1f ms, "
                "bare window with one label %.1f ms\n",
                runs, d, b, l);
    std::printf("ratio Delen / bare window: %.2f; Delen / window with one label: %.2f\n", d / b,
                d / l);
    return 0;
}
