#pragma once
// The windows the random-event runs drive, one entry each in programs(): a name, a factory that
// makes the window with the run's fakes, and optionally an invariant of that program and a way to
// type a right answer (so that runs also reach points earned). The entries are made from the
// programs' records and their rows of the random pupil (randompupil.h), with the variants that
// start a program with options (variants.h), and the start menu's.

#include "clock.h"
#include "printer.h"
#include "processstarter.h"
#include "random.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace monkey {

// Records the programs the start menu asks to start instead of starting them.
class RecordingStarter : public rekenen::ProcessStarter {
public:
    void start(const QString& programPath) override { started.append(programPath); }
    QStringList started;
    // How many of them the invariant has seen: each is looked at once, so that a long run does
    // not slow down as the list grows.
    mutable qsizetype checked = 0;
};

// Answers the printer dialog at random (confirmed or cancelled) and prints nothing, keeping only
// the texts of the documents that would have been printed.
class FakePrinter : public frame::PrinterPort {
public:
    explicit FakePrinter(std::uint32_t seed) : state_(seed | 1u) {}
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;
    bool printDocument(QPrinter& printer, const QString& pageText) override;
    int dialogs = 0;
    int documents = 0;
    QString lastDocument;

private:
    std::uint32_t state_;
};

// Everything a window of one run is made with. Nothing real is started, printed or waited for:
// time is a hand-moved clock, chance a fixed sequence, and files go to a temporary folder.
struct Fakes {
    explicit Fakes(std::uint32_t seed);
    frame::ManualClock clock;
    frame::FixedSeedRandom random;
    FakePrinter printer;
    RecordingStarter starter;
    QTemporaryDir folder; // the menu's installation and desktop folders live here
    QString installDir() const;
    QString desktopDir() const;
    // A row's option that holds for the whole process while its window lives: the accessible
    // look, and the user's data folder (where --remember keeps its file) moved into `folder`.
    // Each is switched on once and undone when the run ends.
    void useAccessibleLook();
    QString useDataFolder(); // the data folder
    ~Fakes();

private:
    bool look_ = false;
    std::optional<QByteArray> dataHome_; // the environment's value, to put back
};

struct Program {
    QString name;
    // A new window, not yet shown, made with the fakes (which outlive it).
    std::function<std::unique_ptr<QWidget>(Fakes&)> make;
    // Extra invariant of this program: empty when it holds, otherwise what is wrong.
    std::function<QString(QWidget& window, const Fakes&)> invariant = {};
    // The right answer for the focused control, or empty when the program cannot tell.
    std::function<QString(QWidget& window, QWidget* focus)> answer = {};
    // A run of an option's variant has to show what the option adds, not the program again (its
    // own rows play that): it is played from fewer seeds, with fewer events each.
    bool optionVariant = false;
};

const std::vector<Program>& programs();
const Program* findProgram(const QString& name);

} // namespace monkey
