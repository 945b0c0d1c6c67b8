/*
 * Starts the Breuken exercise program with its window, name, preset example and ladder.
 */
#include "ladder.h"
#include "program.h"
#include "window.h"

int main(int argc, char** argv) {
    return frame::runExerciseProgram<breuken::TForm1>(
        argc, argv,
        {QStringLiteral("Breuken"), QStringLiteral("GeheleGetallen=off"), breuken::ladder()});
}
