#include "program.h"
#include "texts.h"
#include "window.h"

int main(int argc, char** argv) {
    // The desktop shows the application title; the window keeps its own caption.
    frame::ProgramStart start(QStringLiteral("Splitsen"), QStringLiteral("MaxSplitsgetal=10"));
    start.applicationTitle = splitsen::kApplicationTitle;
    return frame::runExerciseProgram<splitsen::TForm1>(argc, argv, start);
}
