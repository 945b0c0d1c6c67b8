// Start-up to the first painted frame of every program against the floor (a window of Delen's size
// with one label and one edit), measured in one run with the floor and the programs alternating,
// reported as ratios of time and of peak memory, one line per program and the worst.
// Usage: startup_bench [runs] [program...]   (all programs when none is named; QT_QPA_PLATFORM
// decides where the windows go; offscreen works)
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {
struct Run {
    double ms = -1;
    double peakKiB = 0;
};

// The probe reports the time from the moment given here to its first flushed frame, so neither
// the way back through the pipe nor the probe's exit is counted.
Run startOnce(const QString& which) {
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const auto t0 = std::chrono::steady_clock::now().time_since_epoch();
    env.insert(QStringLiteral("STARTUP_T0_NS"),
               QString::number(std::chrono::nanoseconds(t0).count()));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(STARTUP_PROBE), {which});
    if (!probe.waitForFinished(30000)) return {};
    const QList<QByteArray> out = probe.readAllStandardOutput().trimmed().split(' ');
    if (out.size() != 3 || out[0] != "painted") return {};
    return {out[1].toDouble(), out[2].toDouble()};
}

// The value below which the given share of the values lie (0.5: the median).
double quantile(std::vector<double> v, double share) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(share * v.size()))];
}
double median(const std::vector<double>& v) {
    return quantile(v, 0.5);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // Every program the probe knows (the records of the build), unless named.
    QProcess list;
    list.start(QStringLiteral(STARTUP_PROBE), {QStringLiteral("--list")});
    list.waitForFinished(30000);
    QStringList programs =
        QString::fromLocal8Bit(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    if (argc > 2) {
        QStringList named;
        for (int i = 2; i < argc; ++i) named << QString::fromLocal8Bit(argv[i]);
        programs = named;
    }
    // Each program's run is paired with a run of the floor, and the ratio is the median of those
    // pairs: a machine that slows down or speeds up for a while then moves both. The floor goes
    // first in every other pair, so that neither side always runs second.
    std::map<QString, std::vector<double>> ms, timeRatio, peakRatio;
    startOnce(QStringLiteral("floor")); // warm caches
    for (const QString& which : programs) startOnce(which);
    for (int i = 0; i < runs; ++i) {
        for (const QString& which : programs) {
            Run floor, r;
            if (i % 2 == 0) {
                floor = startOnce(QStringLiteral("floor"));
                r = startOnce(which);
            } else {
                r = startOnce(which);
                floor = startOnce(QStringLiteral("floor"));
            }
            for (const auto& [name, run] : {std::pair{QStringLiteral("floor"), floor}, {which, r}})
                if (run.ms < 0) {
                    std::fprintf(stderr, "%s did not paint\n", qPrintable(name));
                    return 1;
                }
            ms[QStringLiteral("floor")].push_back(floor.ms);
            ms[which].push_back(r.ms);
            timeRatio[which].push_back(r.ms / floor.ms);
            peakRatio[which].push_back(r.peakKiB / floor.peakKiB);
        }
    }
    std::printf("first painted frame, median of %d runs each; floor %.1f ms\n", runs,
                median(ms[QStringLiteral("floor")]));
    double worstTime = 0, worstPeak = 0;
    for (const QString& p : programs) {
        const double t = median(timeRatio[p]), m = median(peakRatio[p]);
        // The middle half of the pairs' time ratios shows how much the machine moved them.
        std::printf("%-12s %6.1f ms  time %.2fx (middle half %.2f-%.2f)  peak memory %.2fx\n",
                    qPrintable(p), median(ms[p]), t, quantile(timeRatio[p], 0.25),
                    quantile(timeRatio[p], 0.75), m);
        worstTime = std::max(worstTime, t);
        worstPeak = std::max(worstPeak, m);
    }
    std::printf("worst: time %.2fx, peak memory %.2fx (goal: both within 1.15x)\n", worstTime,
                worstPeak);
    return 0;
}
