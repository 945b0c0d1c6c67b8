#include "identity.h"
#include "look.h"
#include "window.h"

#include <QApplication>

int main(int argc, char** argv) {
    frame::startReadingFontConfiguration();
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    frame::setProgramIdentity(QStringLiteral("Delen"));
    delen::TForm1 window;
    window.show();
    return app.exec();
}
