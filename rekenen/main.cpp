// Rekenen: the start menu of the suite.
#include "commandline.h"
#include "identity.h"
#include "installation.h"
#include "oefeningenmenu.h"
#include "pictures.h"
#include "processstarter.h"
#include "scaledaccessible.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    frame::CommandLine commandLine(argc, argv, u"Rekenen"_s, frame::OptionSet::Menu);
    if (commandLine.finished()) return commandLine.end();
    // The programs it starts find the desktop's own scale factor, as this one did: the zoom is
    // set in the application, not in the environment.
    QApplication app(argc, argv);
    if (commandLine.zoomNeedsScreen())
        commandLine.fitZoom(rekenen::TForm1::kClientSize, /*frameless=*/true);
    QApplication::setApplicationName(u"Rekenen"_s);
    // The installed icon; where the menu runs uninstalled, the logo it is drawn from.
    if (!frame::setProgramIdentity(u"Rekenen"_s)) QApplication::setWindowIcon(rekenen::logoIcon());
    // The programs it starts get its --zoom, and nothing else.
    rekenen::DetachedProcessStarter starter(commandLine.passedOn());
    frame::reportDrawnAccessibleGeometry(); // before the first widget
    rekenen::TForm1 window(rekenen::Installation::current(), starter);
    window.show();
    // Without a window manager (a virtual screen) nothing would make the menu active, and its
    // first activation is what makes the desktop item.
    window.activateWindow();
    return QApplication::exec();
}
