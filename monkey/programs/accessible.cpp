#include "entries.h"

using namespace Qt::Literals::StringLiterals;

namespace monkey {

// Every program's window as --accessible makes it: the look switched on before the window is
// made, for as long as the run lasts (the Tab order, the signs beside a verdict and the help bar
// read it while the pupil plays).
std::vector<Program> accessiblePrograms() {
    std::vector<Program> all;
    for (Program p : {delenProgram(), breukenProgram(), omzettenProgram(), splitsenProgram(),
                      kloklezenProgram(), honderdveldProgram(), rekenenProgram()}) {
        p.name += u"-toegankelijk"_s;
        p.make = [make = p.make](Fakes& f) {
            f.useAccessibleLook();
            return make(f);
        };
        p.optionVariant = true;
        all.push_back(std::move(p));
    }
    return all;
}

} // namespace monkey
