// Kloklezen's choice panel on the command line: its sets of radio buttons, its captions in
// words, and its exercise under the lock.
#include "commandlinerun.h"
#include "program.h"
#include "pupil.h"
#include "window.h"

#include <QCheckBox>
#include <QHash>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kloklezen;
using frame::test::clickButton;
using frame::test::indicatorFill;
using frame::test::Run;
using frame::test::setArguments;
using kloklezen::test::pupil;

class KloklezenCommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Kloklezen has two sets of radio buttons: one of each can be preset, not two of one.
    void twoRadioButtonsOfOneSetAreRefused() {
        Run run;
        run.make(program());
        const QList<frame::Setting> settings =
            frame::describeSettings(*run.w, program().settingsGroups);
        const auto check = [&](const QList<frame::Preset>& presets) {
            return frame::checkPresets(settings, presets, u"Kloklezen"_s);
        };
        QCOMPARE(check({{u"VierentwintigUren"_s, u"on"_s}, {u"Romeins"_s, u"on"_s}}), QString());
        QVERIFY(check({{u"Punten"_s, u"on"_s}, {u"Romeins"_s, u"on"_s}})
                    .startsWith(u"Kloklezen: Punten"_s));
        QVERIFY(!check({{u"TwaalfUren"_s, u"on"_s}, {u"VierentwintigUren"_s, u"on"_s}}).isEmpty());
    }

    // Under the lock the pupil starts and stops Kloklezen's exercise, but its kind holds: the
    // other direction's start button, the time sets and the notation styles no longer respond,
    // and every locked radio button looks it, as a locked check box does.
    void aLockedClockExerciseStartsAndStopsButKeepsItsKind() {
        const frame::test::Pupil& p = pupil();
        Run run;
        QVERIFY(run.open(program(), setArguments(p.presets) << u"--lock"_s));
        QWidget& w = *run.w;
        const auto control = [&w](const QString& name) {
            QWidget* c = w.findChild<QWidget*>(name);
            if (!c) qFatal("no %s", qPrintable(name));
            return c;
        };
        for (const QString& name : {u"UrenAan"_s, u"KwartierenAan"_s, u"Notitie1"_s, u"Notitie3"_s,
                                    u"TwaalfUren"_s, u"Romeins"_s}) {
            QVERIFY2(!control(name)->isEnabled(), qPrintable(name));
            QCOMPARE(control(name)->palette().color(QPalette::Disabled, QPalette::WindowText),
                     QColor(192, 192, 192));
        }
        // Nor is an empty circle brighter than the empty square of a locked check box.
        const QColor lockedBox = indicatorFill(control(u"VraagtekenAan"_s));
        QVERIFY(lockedBox != QColor(Qt::white));
        for (auto* r : w.findChildren<QRadioButton*>())
            if (r->isVisible() && !r->isChecked()) QCOMPARE(indicatorFill(r), lockedBox);
        for (int round = 0; round < 2; ++round) {
            QVERIFY(control(u"KeuzePaneel"_s)->isVisible());
            QTest::mouseClick(control(u"UrenAan"_s), Qt::LeftButton);
            QTest::mouseClick(control(u"Notitie1"_s), Qt::LeftButton);
            clickButton(w, u"KeuzePaneelOkKnop"_s);
            QCOMPARE(p.showsPresets(w), QString());
            clickButton(w, u"ADStopKnop"_s);
            QVERIFY(control(u"KeuzePaneel"_s)->isHidden());
            QVERIFY(!control(u"AnaloogDigitaal"_s)->isEnabled());
            QTest::mouseClick(control(u"AnaloogDigitaal"_s), Qt::LeftButton);
            QVERIFY(control(u"KeuzePaneel"_s)->isHidden());
            QVERIFY(control(u"DigitaalAnaloog"_s)->isEnabled());
            QTest::mouseClick(control(u"DigitaalAnaloog"_s), Qt::LeftButton);
        }
        // Without the lock the same radio button, disabled only while the exercise runs, keeps its
        // white caption.
        Run free;
        QVERIFY(free.open(program(), {}));
        QCOMPARE(free.w->findChild<QWidget*>(u"TwaalfUren"_s)
                     ->palette()
                     .color(QPalette::Disabled, QPalette::WindowText),
                 QColor(Qt::white));
        auto* hours = free.w->findChild<QRadioButton*>(u"VierentwintigUren"_s);
        QVERIFY(!hours->isChecked());
        QCOMPARE(indicatorFill(hours), QColor(Qt::white));
        // Both directions can be started with nothing preset, locked or not.
        Run lockedOnly;
        QVERIFY(lockedOnly.open(program(), {u"--lock"_s}));
        for (const QString& name : {u"DigitaalAnaloog"_s, u"AnaloogDigitaal"_s})
            QVERIFY(lockedOnly.w->findChild<QWidget*>(name)->isEnabled());
    }

    // A list of the settings names what the choice panel's buttons set, where their captions do
    // not: the direction and each notation style with its row.
    void theClockChoicesAreListedInWords() {
        Run run;
        run.make(program());
        QHash<QString, QString> captions;
        for (const frame::Setting& s : frame::describeSettings(*run.w, program().settingsGroups))
            captions.insert(s.name, s.caption);
        QCOMPARE(captions.value(u"DigitaalAnaloog"_s), u"Start Oefening Digitaal -> analoog"_s);
        QCOMPARE(captions.value(u"KwartierenAan"_s), u"Enkel kwartieren"_s);
        QCOMPARE(captions.value(u"Notitie4"_s), u"Notitiestijl 4: UU uur MM min. SS sec."_s);
        QCOMPARE(captions.value(u"Notitie5"_s), u"Notitiestijl 5: UU . MM . SS uur"_s);
        QVERIFY(captions.contains(u"SecondenAan"_s));
    }
};

QTEST_MAIN(KloklezenCommandLineTest)
#include "commandline_test.moc"
