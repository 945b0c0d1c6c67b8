#pragma once
// The whole of an exercise program's main(): its command line, the application object, its
// identity on the desktop, the window with the presets and the lock applied, and the event loop.

#include "commandline.h"
#include "identity.h"
#include "look.h"
#include "scaledaccessible.h"
#include "startup.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <utility>

namespace frame {

struct ProgramStart {
    ProgramStart(QString name, QString presetExample, Ladder ladder = {})
        : name(std::move(name)), presetExample(std::move(presetExample)),
          ladder(std::move(ladder)) {}
    QString name;          // the program's name ("Delen")
    QString presetExample; // the example preset of --help ("Term2=10")
    Ladder ladder;         // the rungs of --adaptive, easiest first
    QStringList settingsGroups = defaultSettingsGroups();
    QString applicationTitle; // where it differs from the name, the title the desktop shows
};

template <class Window> int runExerciseProgram(int argc, char** argv, const ProgramStart& start) {
    CommandLine commandLine(argc, argv, start.name, OptionSet::Program, start.presetExample);
    if (commandLine.finished()) return commandLine.end();
    startReadingFontConfiguration();
    QApplication app(argc, argv);
    if (commandLine.zoomNeedsScreen()) commandLine.fitZoom(Window::kClientSize);
    prepareApplication(app);
    setProgramIdentity(start.name);
    if (!start.applicationTitle.isEmpty()) QApplication::setApplicationName(start.applicationTitle);
    reportDrawnAccessibleGeometry(); // before the first widget: they report from the start
    Window window;
    if (const auto status = commandLine.applyTo(window, start.settingsGroups, start.ladder))
        return commandLine.end(status);
    window.show();
    return app.exec();
}

} // namespace frame
