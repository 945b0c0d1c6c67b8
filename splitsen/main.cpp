#include "identity.h"
#include "look.h"
#include "texts.h"
#include "window.h"

#include <QApplication>

int main(int argc, char** argv) {
    frame::startReadingFontConfiguration();
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    frame::setProgramIdentity(QStringLiteral("Splitsen"));
    // The application title names the program to the desktop; the window keeps its own caption.
    QApplication::setApplicationName(splitsen::kApplicationTitle);
    splitsen::TForm1 window;
    window.show();
    return app.exec();
}
