#include "commandline.h"
#include "identity.h"
#include "look.h"
#include "window.h"

#include <QApplication>

int main(int argc, char** argv) {
    const frame::CommandLine commandLine(argc, argv, QStringLiteral("Breuken"),
                                         frame::OptionSet::Program,
                                         QStringLiteral("GeheleGetallen=off"));
    if (commandLine.finished()) return commandLine.exitStatus();
    frame::startReadingFontConfiguration();
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    frame::setProgramIdentity(QStringLiteral("Breuken"));
    breuken::TForm1 window;
    if (const auto status = commandLine.applyTo(window)) return *status;
    window.show();
    return app.exec();
}
