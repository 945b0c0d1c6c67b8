// Shows one window and exits as soon as its first frame has been painted, printing
// "painted <ms> <KiB>": the time since the moment in STARTUP_T0_NS (steady clock, set by the
// bench just before it starts the probe) and the peak memory of the process.
// "startup_probe floor" shows the floor every program is measured against: a window of Delen's
// size with one label and one edit. "startup_probe <program>" (its name in lower case) shows that
// program's main window, started through its record as its main() starts it, with its icon found
// as where it is installed. "startup_probe --list" prints the names, one per line.
#include "commandline.h"
#include "rekenen/program.h"
#include "runprogram.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {
// Quits the application once the window's first paint has been flushed: the paint event reaches
// the window before its children, so the report waits for the event loop. It watches the whole
// application and is installed last, so its report comes before any work that a program leaves
// for after its first frame.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == window_ && e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                const char* t0 = std::getenv("STARTUP_T0_NS");
                const double ms =
                    t0 ? (std::chrono::nanoseconds(now).count() - std::atoll(t0)) / 1e6 : 0.0;
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("painted %.3f %ld\n", ms, usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QWidget* window_;
    bool done_ = false;
};

std::unique_ptr<QWidget> floorWindow() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(887, 647);
    new QLabel(QStringLiteral("Delen"), window.get());
    (new QLineEdit(window.get()))->move(0, 40);
    return window;
}

// Every exercise program and then the menu, in the suite's order, by name in lower case.
std::vector<std::pair<std::string, const frame::ProgramRecord*>> records() {
    std::vector<std::pair<std::string, const frame::ProgramRecord*>> byName;
    std::vector<const frame::ProgramRecord*> all = frame::programs();
    all.push_back(&rekenen::program());
    for (const frame::ProgramRecord* record : all)
        byName.emplace_back(record->name.toLower().toStdString(), record);
    return byName;
}
} // namespace

int main(int argc, char** argv) {
    const std::string name = argc > 1 ? argv[1] : "";
    const auto all = records();
    if (name == "--list") {
        for (const auto& [program, record] : all) std::printf("%s\n", program.c_str());
        return 0;
    }
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    if (name != "floor" && found == all.end()) {
        std::fprintf(stderr, "usage: startup_probe floor|--list|<name>; names:");
        for (const auto& [program, record] : all) std::fprintf(stderr, " %s", program.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (name == "floor") {
        QApplication app(argc, argv);
        std::unique_ptr<QWidget> window = floorWindow();
        FirstPaint watcher(window.get());
        window->show();
        return app.exec();
    }
    // The program's own start, without its options: the probe's name is no option of it.
    const frame::ProgramRecord& record = *found->second;
    int startArgc = 1;
    frame::CommandLine commandLine = frame::readCommandLine(startArgc, argv, record);
    if (commandLine.finished()) return commandLine.end();
    frame::beforeApplication(record);
    QApplication app(argc, argv);
    // The icons laid out below this folder as they are installed (see bench/CMakeLists.txt).
    frame::StartedWindow started =
        frame::startWindow(commandLine, record, QStringLiteral(PROBE_PROGRAM_DIR));
    if (started.status) return *started.status;
    FirstPaint watcher(started.window.get());
    frame::showWindow(*started.window, record);
    return app.exec();
}
