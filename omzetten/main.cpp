/*
 * Runs TForm1 through the shared runner with its name, a settings text and ladder.
 */
#include "ladder.h"
#include "program.h"
#include "window.h"

int main(int argc, char** argv) {
    return frame::runExerciseProgram<omzetten::TForm1>(
        argc, argv, {QStringLiteral("Omzetten"), QStringLiteral("Gram=on"), omzetten::ladder()});
}
