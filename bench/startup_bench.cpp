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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    QStringList programs = {QStringLiteral("delen"),       QStringLiteral("breuken"),
                            QStringLiteral("omzetten"),    QStringLiteral("splitsen"),
                            QStringLiteral("honderdveld"), QStringLiteral("kloklezen"),
                            QStringLiteral("rekenen")};
    if (argc > 2) {
        QStringList named;
        for (int i = 2; i < argc; ++i) named << QString::fromLocal8Bit(argv[i]);
        programs = named;
    }
    // Each program's run is paired with a run of the floor just before it, and the ratio is the
    // median of those pairs: a machine that slows down or speeds up for a while then moves both.
    std::map<QString, std::vector<double>> ms, timeRatio, peakRatio;
    startOnce(QStringLiteral("floor")); // warm caches
    for (const QString& which : programs) startOnce(which);
    for (int i = 0; i < runs; ++i) {
        for (const QString& which : programs) {
            const Run floor = startOnce(QStringLiteral("floor"));
            const Run r = startOnce(which);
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
        std::printf("%-12s %6.1f ms  time %.2fx  peak memory %.2fx\n", qPrintable(p), median(ms[p]),
                    t, m);
        worstTime = std::max(worstTime, t);
        worstPeak = std::max(worstPeak, m);
    }
    std::printf("worst: time %.2fx, peak memory %.2fx (goal: both within 1.15x)\n", worstTime,
                worstPeak);
    return 0;
}
