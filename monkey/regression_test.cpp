// Faults the random-event runs found, each as a plain case that shows it.
#include "monkey.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace monkey;

class RegressionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
};

QObject* makeRegressionTest() {
    return new RegressionTest;
}

#include "regression_test.moc"
