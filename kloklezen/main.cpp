#include "ladder.h"
#include "program.h"
#include "texts.h"
#include "window.h"

int main(int argc, char** argv) {
    // The desktop shows the application title; the window keeps its own caption.
    frame::ProgramStart start(QStringLiteral("Kloklezen"), QStringLiteral("Romeins=on"));
    start.applicationTitle = kloklezen::kApplicationTitle;
    start.ladder = kloklezen::ladder();
    start.settingsGroups = kloklezen::kSettingsGroups; // the choice panel is preset and locked too
    return frame::runExerciseProgram<kloklezen::TForm1>(argc, argv, start);
}
