#include "program.h"
#include "window.h"

int main(int argc, char** argv) {
    return frame::runExerciseProgram<delen::TForm1>(
        argc, argv, {QStringLiteral("Delen"), QStringLiteral("Term2=5")});
}
