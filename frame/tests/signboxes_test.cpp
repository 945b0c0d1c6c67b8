// The sign boxes, once against each window that has them: where they sit, how they start, and that
// a click or a tick from code leaves exactly one box ticked, starts a new series and sets the
// option that generation reads.
#include "look.h"
#include "openedwindow.h"
#include "pupil.h"
#include "sheetwindow.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

using frame::test::OpenedWindow;

namespace {

const frame::SignBoxes& signBoxes(const OpenedWindow& w) {
    QFETCH(QString, program);
    return frame::test::pupil(program).signBoxes(*w.window());
}
// The option generation reads.
frame::Signs settingsSigns(const OpenedWindow& w) {
    QFETCH(QString, program);
    return frame::test::pupil(program).signs(*w.window());
}

// The programs whose windows have the sign boxes (worksheet windows).
QStringList programsWithSignBoxes() {
    QStringList names;
    for (const frame::test::Pupil* p : frame::test::pupils())
        if (p->signBoxes) names << p->program->name;
    return names;
}

QString label(frame::SheetWindow* w, const QString& name) {
    return w->findChild<QLabel*>(name)->text();
}

} // namespace

class SignBoxesTest : public QObject {
    Q_OBJECT
    OpenedWindow opened;
    frame::SheetWindow* w = nullptr;

    void addPrograms() {
        QTest::addColumn<QString>("program");
        for (const QString& program : programsWithSignBoxes())
            QTest::newRow(qPrintable(program)) << program;
    }
    // Opens the window of the test row's program.
    bool open() {
        QFETCH(QString, program);
        w = nullptr;
        if (!opened.open(*frame::test::pupil(program).program)) return false;
        w = opened.as<frame::SheetWindow>();
        return true;
    }
    // Checks the sheet and goes on to the next one: the series holds two sheets.
    void startASecondSheet() {
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QTest::mouseClick(w->VolgendeOefening, Qt::LeftButton);
        QCOMPARE(label(w, QStringLiteral("Reeksteller")), QStringLiteral("2"));
    }
    void verifyNewSeries() {
        QCOMPARE(label(w, QStringLiteral("Reeksteller")), QStringLiteral("1"));
        QCOMPARE(label(w, QStringLiteral("Label8")), QString::number(w->rowCount()));
    }
    void verifyTicked(int only) {
        const auto boxes = signBoxes(opened).boxes();
        for (int b = 0; b < 3; ++b) QCOMPARE(boxes[b]->isChecked(), b == only);
    }

private Q_SLOTS:
    void cleanup() {
        w = nullptr;
        opened.close();
    }

    void boxesStartOnPositiefInsideTheirFrame_data() { addPrograms(); }
    void boxesStartOnPositiefInsideTheirFrame() {
        QVERIFY(open());
        auto* frame = w->Instellingen->findChild<QGroupBox*>(QStringLiteral("RadioGroup1"));
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), QRect(246, 0, 197, 115));
        QVERIFY(frame->title().isEmpty());
        const QPoint places[] = {{277, 22}, {276, 54}, {276, 83}};
        const auto boxes = signBoxes(opened).boxes();
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(boxes[b]->parentWidget(), w->Instellingen);
            QCOMPARE(boxes[b]->pos(), places[b]);
            QVERIFY(frame->geometry().contains(boxes[b]->geometry()));
        }
        verifyTicked(0);
        QCOMPARE(settingsSigns(opened), frame::Signs::Positive);
    }

    // From every starting state, a click leaves exactly one box ticked and starts a new series.
    void aClickLeavesExactlyOneBoxTicked_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("start");   // which box is ticked first
        QTest::addColumn<int>("clicked"); // which box the pupil clicks
        QTest::addColumn<int>("result");  // which box is ticked in the end
        const char* names[] = {"Positief", "Negatief", "PositiefNegatief"};
        for (const QString& program : programsWithSignBoxes())
            for (int start = 0; start < 3; ++start)
                for (int clicked = 0; clicked < 3; ++clicked)
                    QTest::addRow("%s, %s ticked, click %s", qPrintable(program), names[start],
                                  names[clicked])
                        << program << start << clicked << (start == clicked ? 0 : clicked);
    }
    void aClickLeavesExactlyOneBoxTicked() {
        QFETCH(int, start);
        QFETCH(int, clicked);
        QFETCH(int, result);
        QVERIFY(open());
        const auto boxes = signBoxes(opened).boxes();
        if (start != 0) QTest::mouseClick(boxes[start], Qt::LeftButton);
        verifyTicked(start);
        startASecondSheet();
        QTest::mouseClick(boxes[clicked], Qt::LeftButton);
        verifyTicked(result);
        verifyNewSeries();
        const frame::Signs option[] = {frame::Signs::Positive, frame::Signs::Negative,
                                       frame::Signs::Mixed};
        QCOMPARE(settingsSigns(opened), option[result]);
    }

    // A box ticked or unticked by the program runs the same rule as a click.
    void tickingFromCodeRunsTheRule_data() { addPrograms(); }
    void tickingFromCodeRunsTheRule() {
        QVERIFY(open());
        const frame::SignBoxes& boxes = signBoxes(opened);
        startASecondSheet();
        boxes.PositiefNegatief->setChecked(true);
        verifyTicked(2);
        verifyNewSeries();
        startASecondSheet();
        boxes.PositiefNegatief->setChecked(false);
        verifyTicked(0);
        verifyNewSeries();
        QCOMPARE(settingsSigns(opened), frame::Signs::Positive);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    SignBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "signboxes_test.moc"
