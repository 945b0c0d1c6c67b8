#pragma once
// The whole of a program's main(), from its record: its command line, the application object,
// its identity on the desktop, the window with the presets and the lock applied, and the event
// loop. The exercise programs and the start menu start the same way; the start-up probe takes
// the same steps, apart, to watch the window between them.

#include "programrecord.h"

#include <QString>
#include <memory>
#include <optional>

class QWidget;

namespace frame {

class CommandLine;

int runProgram(int argc, char** argv, const ProgramRecord& program);

// The command line of a program, as runProgram reads it: its options, its help with every
// program's own keys.
CommandLine readCommandLine(int argc, char** argv, const ProgramRecord& program);

// Called first thing, before the application object is made.
void beforeApplication(const ProgramRecord& program);

// The steps between the application object and the window's first show: the zoom fitted, the
// application prepared, the program's identity (its icon looked for in `programDir`, the running
// program's folder unless given), the window made, the presets and the lock applied. Gives the
// status too where the program ends here (the version, the list of settings, a refusal).
struct StartedWindow {
    std::unique_ptr<QWidget> window;
    std::optional<int> status;
};
StartedWindow startWindow(CommandLine& commandLine, const ProgramRecord& program,
                          const QString& programDir = {});

// Shows the window as the program's start does.
void showWindow(QWidget& window, const ProgramRecord& program);

} // namespace frame
