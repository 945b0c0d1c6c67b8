/*
 * Runs a program's start in separate steps: the command line read before the application object
 * exists, the work done before it, the window's start-up and its show. runProgram chains them in
 * that order and ends early wherever the command line or applyTo gives a status. The one
 * CommandLine is shared by every step, so it must outlive each of them.
 */
#include "runprogram.h"

#include "commandline.h"
#include "identity.h"
#include "look.h"
#include "scaledaccessible.h"
#include "startup.h"

#include <QApplication>
#include <QWidget>

namespace frame {

CommandLine readCommandLine(int argc, char** argv, const ProgramRecord& program) {
    return CommandLine(argc, argv, program.name, program.optionSet, program.presetExample,
                       programKeys());
}

void beforeApplication(const ProgramRecord& program) {
    if (program.sharedFonts) startReadingFontConfiguration();
}

StartedWindow startWindow(CommandLine& commandLine, const ProgramRecord& program,
                          const QString& programDir) {
    // This comes before any window is made, because fitZoom sets Qt's global scale factor, which
    // every window takes when it is built.
    if (commandLine.zoomNeedsScreen()) commandLine.fitZoom(program.clientSize, program.frameless);
    if (program.sharedFonts) prepareApplication(*qApp);
    // The callback runs only when neither an installed icon nor a themed one was found.
    if (!setProgramIdentity(program.name, programDir) && program.withoutInstalledIcon)
        program.withoutInstalledIcon();
    if (!program.applicationTitle.isEmpty())
        QApplication::setApplicationName(program.applicationTitle);
    reportDrawnAccessibleGeometry(); // before the first widget: they report from the start
    StartedWindow started;
    if (program.makeStartingWindow) {
        // The menu: it has no settings, and what it passes on is its command line's.
        started.window = program.makeStartingWindow(commandLine.passedOn());
        return started;
    }
    started.window = program.makeWindow({});
    // With a status set, the caller ends instead of showing the window, which is then destroyed
    // along with `started`.
    started.status = commandLine.applyTo(*started.window, program.settingsGroups, program.ladder);
    return started;
}

void showWindow(QWidget& window, const ProgramRecord& program) {
    window.show();
    if (program.activateWhenShown) window.activateWindow();
}

int runProgram(int argc, char** argv, const ProgramRecord& program) {
    CommandLine commandLine = readCommandLine(argc, argv, program);
    if (commandLine.finished()) return commandLine.end();
    beforeApplication(program);
    QApplication app(argc, argv);
    StartedWindow started = startWindow(commandLine, program);
    // Here the application object already exists, so a refusal dialog from end() uses it rather
    // than making its own.
    if (started.status) return commandLine.end(started.status);
    showWindow(*started.window, program);
    return app.exec();
}

} // namespace frame
