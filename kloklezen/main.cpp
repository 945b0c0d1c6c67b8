#include "program.h"
#include "texts.h"
#include "window.h"

int main(int argc, char** argv) {
    // The desktop shows the application title; the window keeps its own caption.
    frame::ProgramStart start(QStringLiteral("Kloklezen"), QStringLiteral("Romeins=on"));
    start.applicationTitle = kloklezen::kApplicationTitle;
    start.settingsGroups = kloklezen::kSettingsGroups;
    start.centred = true;
    return frame::runExerciseProgram<kloklezen::TForm1>(argc, argv, start);
}
