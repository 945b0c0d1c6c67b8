#include "commandline.h"
#include "identity.h"
#include "look.h"
#include "texts.h"
#include "window.h"

#include <QApplication>

int main(int argc, char** argv) {
    const frame::CommandLine commandLine(argc, argv, QStringLiteral("Kloklezen"),
                                         frame::OptionSet::Program, QStringLiteral("Romeins=on"));
    if (commandLine.finished()) return commandLine.exitStatus();
    frame::startReadingFontConfiguration();
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    frame::setProgramIdentity(QStringLiteral("Kloklezen"));
    QApplication::setApplicationName(kloklezen::kApplicationTitle);
    kloklezen::TForm1 window;
    frame::centreOnScreen(&window);
    if (const auto status = commandLine.applyTo(window)) return *status;
    window.show();
    return app.exec();
}
