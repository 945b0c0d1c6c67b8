#pragma once
// Each program's line of programs(), made in the program's own file in this folder: its name, how
// a run makes its window, and what the run knows of it (an invariant, a right answer).

#include "monkey/programs.h"
#include "services.h"

#include <memory>
#include <vector>

namespace monkey {

Program delenProgram();
Program breukenProgram();
Program omzettenProgram();
Program splitsenProgram();
Program kloklezenProgram();
Program honderdveldProgram();
Program rekenenProgram();
// Each exercise program again, started with presets and --lock.
std::vector<Program> lockedPrograms();
// Each exercise program again, started with --adaptive.
std::vector<Program> adaptivePrograms();
// Each exercise program again, started with --adaptive --remember: its levels file is real, in a
// data folder of the run's own.
std::vector<Program> rememberingPrograms();
// Every program again, started with --accessible.
std::vector<Program> accessiblePrograms();

// The worksheet programs: the shared frame with the run's clock and random source, and the fake
// printer behind the printer image.
template <class Window> std::unique_ptr<QWidget> sheetWindow(Fakes& f) {
    auto w = std::make_unique<Window>(frame::Services{&f.clock, &f.random});
    if constexpr (requires { w->printing.setPrinterPort(&f.printer); })
        w->printing.setPrinterPort(&f.printer);
    return w;
}

} // namespace monkey
