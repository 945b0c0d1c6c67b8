// Faults the random-event runs found, each as a plain case that shows it.
#include "monkey.h"

#include "controls.h"
#include "randompupil.h"

#include <QApplication>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace monkey;

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class RegressionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A window closed and deleted while the pupil edits a settings field: the field loses the
    // focus as the window goes, and no handler of the half-destroyed window may run for it.
    void aWindowDeletedDuringAnEditRunsNoHandler_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("first"); // what shows the settings fields, if anything
        for (const ProgramRow& row : programRows())
            QTest::newRow(qPrintable(row.record->name)) << row.record->name << row.settingsShownBy;
    }
    void aWindowDeletedDuringAnEditRunsNoHandler() {
        QFETCH(QString, program);
        QFETCH(QString, first);
        Fakes fakes(1);
        std::unique_ptr<QWidget> w = findProgram(program)->make(fakes);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Pupil pupil;
        if (!first.isEmpty()) pupil.click(w->findChild<QWidget*>(first));
        frame::SettingsField* field = nullptr;
        for (auto* f : w->findChildren<frame::SettingsField*>())
            if (!field && f->isVisible() && f->isEnabled()) field = f;
        QVERIFY(field);
        pupil.click(field);
        pupil.type(u"7"_s);
        QCOMPARE(QApplication::focusWidget(), field);
        w.reset();
        settle();
    }

    // The faults a program's row of the random pupil brings, each shown by a case of its own.
    void programFaultsStayMended_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("index");
        for (const ProgramRow& row : programRows())
            for (int i = 0; i < row.regressions.size(); ++i)
                QTest::addRow("%s: %s", qPrintable(row.record->name),
                              qPrintable(row.regressions[i].name))
                    << row.record->name << i;
    }
    void programFaultsStayMended() {
        QFETCH(QString, program);
        QFETCH(int, index);
        for (const ProgramRow& row : programRows())
            if (row.record->name == program) row.regressions[index].test();
    }
};

QObject* makeRegressionTest() {
    return new RegressionTest;
}

#include "regression_test.moc"
