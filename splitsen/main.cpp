#include "commandline.h"
#include "identity.h"
#include "look.h"
#include "texts.h"
#include "window.h"

#include <QApplication>

int main(int argc, char** argv) {
    const frame::CommandLine commandLine(argc, argv, QStringLiteral("Splitsen"),
                                         frame::OptionSet::Program,
                                         QStringLiteral("MaxSplitsgetal=10"));
    if (commandLine.finished()) return commandLine.exitStatus();
    frame::startReadingFontConfiguration();
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    frame::setProgramIdentity(QStringLiteral("Splitsen"));
    // The application title names the program to the desktop; the window keeps its own caption.
    QApplication::setApplicationName(splitsen::kApplicationTitle);
    splitsen::TForm1 window;
    // Its settings group is GroupBox1.
    if (const auto status = commandLine.applyTo(window, {QStringLiteral("GroupBox1")}))
        return *status;
    window.show();
    return app.exec();
}
