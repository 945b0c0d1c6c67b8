#include "runprogram.h"

#include "commandline.h"
#include "identity.h"
#include "look.h"
#include "scaledaccessible.h"
#include "startup.h"

#include <QApplication>
#include <QWidget>

namespace frame {

int runProgram(int argc, char** argv, const ProgramRecord& program) {
    CommandLine commandLine(argc, argv, program.name, OptionSet::Program, program.presetExample);
    if (commandLine.finished()) return commandLine.end();
    startReadingFontConfiguration();
    QApplication app(argc, argv);
    if (commandLine.zoomNeedsScreen()) commandLine.fitZoom(program.clientSize);
    prepareApplication(app);
    setProgramIdentity(program.name);
    if (!program.applicationTitle.isEmpty())
        QApplication::setApplicationName(program.applicationTitle);
    reportDrawnAccessibleGeometry(); // before the first widget: they report from the start
    const std::unique_ptr<QWidget> window = program.makeWindow({});
    if (const auto status = commandLine.applyTo(*window, program.settingsGroups, program.ladder))
        return commandLine.end(status);
    window->show();
    return app.exec();
}

} // namespace frame
