// Rekenen: the start menu of the suite.
#include "installation.h"
#include "oefeningenmenu.h"
#include "processstarter.h"

#include <QApplication>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Rekenen"_s);
    QGuiApplication::setDesktopFileName(u"rekenen"_s);
    rekenen::DetachedProcessStarter starter;
    rekenen::TForm1 window(rekenen::Installation::current(), starter);
    window.show();
    return QApplication::exec();
}
