// Runs the regression tests, the random-event runs and the extreme settings in one program.
// Test functions named on the command line run in the class that has them.
#include "look.h"
#include "monkey.h"
#include "startup.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>
#include <memory>

QObject* makeMonkeyTest();
QObject* makeRegressionTest();

using namespace Qt::Literals::StringLiterals;

namespace {

bool hasFunction(const QObject& test, const QString& argument) {
    const QByteArray name = argument.section(u':', 0, 0).toLatin1();
    const QMetaObject* meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // A long random-event run (a soak of many thousand events) must not be ended by Qt Test's
    // five-minute limit per test function: the watchdog ends a step that hangs instead.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArrayLiteral("86400000"));
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    // Windows are closed and made again during a run; that must not end anything.
    QApplication::setQuitOnLastWindowClosed(false);
    // The pupil's clicks stand a second apart by their timestamps, but a line edit or text box
    // times a triple click on the real clock: a click soon after a double click would select all
    // or not by how fast the machine runs. With no interval there is never a triple click, and a
    // seed replays the same run.
    QApplication::setDoubleClickInterval(0);
    monkey::Watchdog::instance();

    const QStringList arguments = QCoreApplication::arguments();
    int failures = 0;
    for (auto make : {makeRegressionTest, makeMonkeyTest}) {
        std::unique_ptr<QObject> test(make());
        QStringList mine{arguments.first()};
        bool named = false, anyMine = false;
        for (int i = 1; i < arguments.size(); ++i) {
            const QString& a = arguments[i];
            static const QStringList takesValue{u"-o"_s,        u"-maxwarnings"_s, u"-eventdelay"_s,
                                                u"-keydelay"_s, u"-mousedelay"_s,  u"-seed"_s,
                                                u"-repeat"_s,   u"-platform"_s};
            const bool function = !a.startsWith(u'-') && !takesValue.contains(arguments[i - 1]);
            named |= function;
            if (function && !hasFunction(*test, a)) continue;
            anyMine |= function;
            mine << a;
        }
        if (named && !anyMine) continue;
        failures += QTest::qExec(test.get(), mine);
    }
    return failures == 0 ? 0 : 1;
}
