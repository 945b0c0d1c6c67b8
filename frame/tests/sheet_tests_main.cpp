// Runs every window test class of a worksheet program in one program: each program's tests
// provide the four makers.
#include "look.h"
#include "startup.h"

#include <QApplication>
#include <QTest>
#include <memory>

QObject* makeWindowTest();
QObject* makeSettingsTest();
QObject* makeCountdownTest();
QObject* makeTextsTest();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    int failures = 0;
    for (auto make : {makeWindowTest, makeSettingsTest, makeCountdownTest, makeTextsTest}) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
