// Shows one window and exits as soon as its first frame has been painted, printing
// "painted <ms> <KiB>": the time since the moment in STARTUP_T0_NS (steady clock, set by the
// bench just before it starts the probe) and the peak memory of the process.
// "startup_probe floor" shows the floor every program is measured against: a window of Delen's
// size with one label and one edit. "startup_probe <program>" shows that program's main window,
// made as its main.cpp makes it, with its icon found as where it is installed.
#include "breuken/window.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "identity.h"
#include "kloklezen/texts.h"
#include "kloklezen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "rekenen/installation.h"
#include "rekenen/oefeningenmenu.h"
#include "rekenen/pictures.h"
#include "rekenen/processstarter.h"
#include "splitsen/texts.h"
#include "splitsen/window.h"
#include "startup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <sys/resource.h>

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

// The icons laid out below this folder as they are installed (see bench/CMakeLists.txt).
bool setIdentity(const QString& program) {
    return frame::setProgramIdentity(program, QStringLiteral(PROBE_PROGRAM_DIR));
}

std::unique_ptr<QWidget> floorWindow(QApplication&) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(887, 647);
    new QLabel(QStringLiteral("Delen"), window.get());
    (new QLineEdit(window.get()))->move(0, 40);
    return window;
}

// One line per program: what its main.cpp does before showing the window.
const std::map<std::string, std::function<std::unique_ptr<QWidget>(QApplication&)>>& programs() {
    static rekenen::DetachedProcessStarter starter;
    static const std::map<std::string, std::function<std::unique_ptr<QWidget>(QApplication&)>>
        table = {
            {"floor", floorWindow},
            {"delen",
             [](QApplication& app) {
                 frame::prepareApplication(app);
                 setIdentity(QStringLiteral("Delen"));
                 return std::make_unique<delen::TForm1>();
             }},
            {"honderdveld",
             [](QApplication& app) {
                 frame::prepareApplication(app);
                 setIdentity(QStringLiteral("Honderdveld"));
                 return std::make_unique<honderdveld::TForm1>();
             }},
            {"breuken",
             [](QApplication& app) {
                 frame::prepareApplication(app);
                 setIdentity(QStringLiteral("Breuken"));
                 return std::make_unique<breuken::TForm1>();
             }},
            {"omzetten",
             [](QApplication& app) {
                 frame::prepareApplication(app);
                 setIdentity(QStringLiteral("Omzetten"));
                 return std::make_unique<omzetten::TForm1>();
             }},
            {"splitsen",
             [](QApplication& app) {
                 frame::prepareApplication(app);
                 setIdentity(QStringLiteral("Splitsen"));
                 QApplication::setApplicationName(splitsen::kApplicationTitle);
                 return std::make_unique<splitsen::TForm1>();
             }},
            {"kloklezen",
             [](QApplication& app) {
                 frame::prepareApplication(app);
                 setIdentity(QStringLiteral("Kloklezen"));
                 QApplication::setApplicationName(kloklezen::kApplicationTitle);
                 auto window = std::make_unique<kloklezen::TForm1>();
                 frame::centreOnScreen(window.get());
                 return window;
             }},
            {"rekenen",
             [](QApplication&) {
                 QApplication::setApplicationName(QStringLiteral("Rekenen"));
                 if (!setIdentity(QStringLiteral("Rekenen")))
                     QApplication::setWindowIcon(rekenen::logoIcon());
                 return std::make_unique<rekenen::TForm1>(rekenen::Installation::current(),
                                                          starter);
             }},
        };
    return table;
}
} // namespace

int main(int argc, char** argv) {
    // As the exercise programs' main.cpp do before their application object.
    const std::string name = argc > 1 ? argv[1] : "";
    if (name != "floor" && name != "rekenen") frame::startReadingFontConfiguration();
    QApplication app(argc, argv);
    if (argc < 2 || !programs().count(argv[1])) {
        std::fprintf(stderr, "usage: startup_probe <name>; names:");
        for (const auto& [name, make] : programs()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::unique_ptr<QWidget> window = programs().at(argv[1])(app);
    FirstPaint watcher(window.get());
    window->show();
    if (argv[1] == std::string("rekenen")) window->activateWindow();
    return app.exec();
}
