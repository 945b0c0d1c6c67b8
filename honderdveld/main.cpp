/*
 * Starts Honderdveld through the suite's shared exercise runner with its name, preset example and
 * ladder.
 */
#include "ladder.h"
#include "program.h"
#include "window.h"

int main(int argc, char** argv) {
    return frame::runExerciseProgram<honderdveld::TForm1>(
        argc, argv,
        {QStringLiteral("Honderdveld"), QStringLiteral("Level=3"), honderdveld::ladder()});
}
