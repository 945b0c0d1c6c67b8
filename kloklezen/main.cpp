#include "identity.h"
#include "look.h"
#include "texts.h"
#include "window.h"

#include <QApplication>

int main(int argc, char** argv) {
    frame::startReadingFontConfiguration();
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    frame::setProgramIdentity(QStringLiteral("Kloklezen"));
    QApplication::setApplicationName(kloklezen::kApplicationTitle);
    kloklezen::TForm1 window;
    frame::centreOnScreen(&window);
    window.show();
    return app.exec();
}
