// The command line against every program's window: a preset shows on the first sheet or task and
// stays on the next one, and a locked window keeps its settings out of the pupil's reach through
// START, the time-out and RESET.
#include "commandline.h"
#include "commandlinerun.h"
#include "controls.h"
#include "countdown.h"
#include "look.h"
#include "pupil.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

using frame::test::clickButton;
using frame::test::Pupil;
using frame::test::Run;
using frame::test::setArguments;

const frame::ProgramRecord& record(const Pupil& p) {
    return *p.program;
}

// Every settings control is disabled and holds its locked value.
QString lockHolds(QWidget& w, const Pupil& p, const QList<frame::Preset>& locked) {
    const QList<QWidget*> controls = frame::settingsControls(w, p.program->settingsGroups);
    if (controls.size() != locked.size()) return u"the settings changed in number"_s;
    for (int i = 0; i < controls.size(); ++i) {
        QWidget* c = controls[i];
        if (c->isEnabled()) return c->objectName() + u" is enabled"_s;
        QString value;
        if (auto* field = qobject_cast<frame::SettingsField*>(c))
            value = field->text();
        else
            value = static_cast<QAbstractButton*>(c)->isChecked() ? u"on"_s : u"off"_s;
        if (value != locked[i].value)
            return u"%1 holds %2, locked at %3"_s.arg(c->objectName(), value, locked[i].value);
    }
    return {};
}

QList<frame::Preset> valuesOf(QWidget& w, const Pupil& p) {
    QList<frame::Preset> values;
    for (const frame::Setting& s : frame::describeSettings(w, p.program->settingsGroups))
        values.append({s.name, s.value});
    return values;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    static void eachProgram() {
        QTest::addColumn<QString>("program");
        for (const Pupil* p : frame::test::pupils())
            QTest::newRow(qPrintable(p->program->name)) << p->program->name;
    }

private Q_SLOTS:
    void presetShowsOnTheFirstSheetAndTheNext_data() { eachProgram(); }
    void presetShowsOnTheFirstSheetAndTheNext() {
        QFETCH(QString, program);
        const Pupil& p = frame::test::pupil(program);
        Run run;
        QVERIFY(run.open(record(p), setArguments(p.presets)));
        p.beginPreset(*run.w);
        QCOMPARE(p.showsPresets(*run.w), QString());
        p.next(*run.w);
        QCOMPARE(p.showsPresets(*run.w), QString());
        p.next(*run.w);
        QCOMPARE(p.showsPresets(*run.w), QString());
    }

    // "neemt on of off (aan of uit)": a teacher's Dutch words set the boxes and radio buttons.
    void aanUitAndJaNeeSetTheBoxes_data() {
        QTest::addColumn<QString>("program");
        for (const Pupil* p : frame::test::pupils())
            if (!p->presetsInWords.isEmpty())
                QTest::newRow(qPrintable(p->program->name)) << p->program->name;
    }
    void aanUitAndJaNeeSetTheBoxes() {
        QFETCH(QString, program);
        const Pupil& p = frame::test::pupil(program);
        Run run;
        QVERIFY(run.open(record(p), setArguments(p.presetsInWords)));
        for (const auto& [name, checked] : p.checkedByWords)
            QCOMPARE(run.w->findChild<QAbstractButton*>(name)->isChecked(), checked);
    }

    // A launcher's refused preset, started from the desktop: the message in a small Dutch
    // dialog, until it is closed.
    // In the first program.
    void aRefusalShowsItsMessageInADialog() {
        const QString name = frame::programs().front()->name;
        const QString message =
            u"%1: Positief (Positief) is een vinkje en neemt on of off "
            u"(aan of uit), niet 'misschien'.\nZie '%1 --list-settings'.\n"_s.arg(name);
        QString text, title;
        QStringList buttons;
        QTimer poll;
        poll.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            poll.stop();
            text = box->text();
            title = box->windowTitle();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            box->buttons().first()->click();
        });
        poll.start(20);
        frame::showRefusal(name, message, 0, nullptr);
        QCOMPARE(text, message.trimmed());
        QCOMPARE(title, name + u" kan niet starten"_s);
        QCOMPARE(buttons, QStringList{u"Sluiten"_s});
    }

    // Every numeric field takes, as a preset, the values its program's exercises can use: no
    // maximum below what generation needs to draw from, no mode or digit count the program does
    // not have.
    void everyFieldTakesTheRangeItsExercisesCanUse() {
        QHash<QString, std::pair<int, int>> expected;
        for (const Pupil* p : frame::test::pupils())
            for (const Pupil::Range& r : p->presetRanges)
                expected.insert(p->program->name + u' ' + r.name, {r.minimum, r.maximum});
        int fields = 0;
        for (const Pupil* p : frame::test::pupils()) {
            Run run;
            run.make(record(*p));
            for (const frame::Setting& s :
                 frame::describeSettings(*run.w, p->program->settingsGroups)) {
                if (s.kind != frame::Setting::Kind::Number) continue;
                const QString key = p->program->name + u' ' + s.name;
                QVERIFY2(expected.contains(key), qPrintable(key));
                QCOMPARE(std::pair(s.minimum, s.maximum), expected.value(key));
                ++fields;
            }
        }
        QCOMPARE(fields, expected.size());
    }

    // What a pupil's path would take but undo or clamp is refused; what it takes as it is shows.
    void presetsTheWindowWouldUndoAreRefused_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        for (const Pupil* p : frame::test::pupils())
            for (const Pupil::PresetCase& c : p->presetCases)
                QTest::newRow(qPrintable(c.name)) << p->program->name << c.presets << c.refusal;
    }
    void presetsTheWindowWouldUndoAreRefused() {
        QFETCH(QString, program);
        QFETCH(QStringList, presets);
        QFETCH(QString, refusal);
        const Pupil& p = frame::test::pupil(program);
        QList<frame::Preset> values;
        for (const QString& preset : presets)
            values.append({preset.section(u'=', 0, 0), preset.section(u'=', 1)});
        Run run;
        run.make(record(p));
        const QString refused = frame::checkPresets(
            frame::describeSettings(*run.w, p.program->settingsGroups), values, program);
        if (!refusal.isEmpty()) {
            QVERIFY2(refused.startsWith(program + u": "_s + refusal), qPrintable(refused));
            return;
        }
        QCOMPARE(refused, QString());
        Run started;
        QVERIFY(started.open(record(p), setArguments(presets)));
        const QList<frame::Preset> shown = valuesOf(*started.w, p);
        for (const frame::Preset& v : values)
            QVERIFY2(shown.contains(v), qPrintable(v.name + u" is not "_s + v.value));
    }

    // Under --lock every settings control, and every shortcut that sets them, is drawn as the
    // disabled control it is, unlike when the pupil can use it. (A window with a panel of choices
    // has its own test.)
    void lockedControlsLookLocked_data() {
        QTest::addColumn<QString>("program");
        for (const Pupil* p : frame::test::pupils())
            if (!p->lockLookTestedApart)
                QTest::newRow(qPrintable(p->program->name)) << p->program->name;
    }
    void lockedControlsLookLocked() {
        QFETCH(QString, program);
        const Pupil& p = frame::test::pupil(program);
        Run free, locked;
        QVERIFY(free.open(record(p), setArguments(p.presets)));
        QVERIFY(locked.open(record(p), setArguments(p.presets) << u"--lock"_s));
        const QStringList& groups = p.program->settingsGroups;
        QList<QWidget*> controls = frame::settingsControls(*free.w, groups);
        // The shortcuts in the settings groups, named or made as settings groups.
        for (QWidget* group : free.w->findChildren<QWidget*>())
            if (frame::isSettingsGroup(group) || groups.contains(group->objectName()))
                for (auto* shortcut : group->findChildren<frame::ClickableLabel*>())
                    if (!controls.contains(shortcut)) controls << shortcut;
        QStringList alike;
        int compared = 0;
        for (QWidget* c : controls) {
            auto* same = locked.w->findChild<QWidget*>(c->objectName());
            QVERIFY(same);
            if (!c->isVisible() || !c->isEnabled()) continue; // a fixed box looks fixed anyway
            QVERIFY(!same->isEnabled());
            ++compared;
            if (c->grab().toImage() == same->grab().toImage()) alike << c->objectName();
        }
        QVERIFY(compared > 0);
        QCOMPARE(alike.join(u", "_s), QString());
    }

    // Without a preset, the first sheet is as without a command line: the defaults.
    void withoutOptionsTheDefaultsStay_data() { eachProgram(); }
    void withoutOptionsTheDefaultsStay() {
        QFETCH(QString, program);
        const Pupil& p = frame::test::pupil(program);
        Run plain, withNothing;
        plain.make(record(p));
        QVERIFY(withNothing.open(record(p), {}));
        QCOMPARE(valuesOf(*withNothing.w, p), valuesOf(*plain.w, p));
        for (QWidget* c : frame::settingsControls(*withNothing.w, p.program->settingsGroups))
            QCOMPARE(c->isEnabled(), !p.disabledAtStart.contains(c->objectName()));
    }

    void lockKeepsTheSettingsThroughStartTimeOutAndReset_data() { eachProgram(); }
    void lockKeepsTheSettingsThroughStartTimeOutAndReset() {
        QFETCH(QString, program);
        const Pupil& p = frame::test::pupil(program);
        const bool timed = p.timer.has_value();
        QStringList presets = p.presets;
        if (timed) presets << u"TimerMinuten=1"_s;
        Run run;
        QVERIFY(run.open(record(p), setArguments(presets) << u"--lock"_s));
        QWidget& w = *run.w;
        const QList<frame::Preset> locked = valuesOf(w, p);
        QCOMPARE(lockHolds(w, p, locked), QString());
        QCOMPARE(p.showsPresets(w), QString());

        // A click on a locked field neither empties it nor lets the pupil type.
        auto* field = w.findChild<frame::SettingsField*>(timed ? u"TimerMinuten"_s
                                                               : p.numberFields.front().name);
        if (field->isVisible()) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClicks(field, u"9"_s);
        }
        QCOMPARE(lockHolds(w, p, locked), QString());
        if (!timed) return;

        p.beginPreset(w);
        for (int round = 0; round < 2; ++round) {
            clickButton(w, u"Startknop"_s);
            QCOMPARE(lockHolds(w, p, locked), QString());
            run.timeOut();
            QVERIFY(w.findChild<QWidget*>(u"Panel3"_s)->isVisible());
            QCOMPARE(lockHolds(w, p, locked), QString());
            auto* reset = w.findChild<QPushButton*>(p.timer->reset);
            QVERIFY(reset);
            QTest::mouseClick(reset, Qt::LeftButton);
            // The timer comes back as preset, so that the next timed run can start.
            QTRY_COMPARE(lockHolds(w, p, locked), QString());
            QTRY_VERIFY(w.findChild<QPushButton*>(u"Startknop"_s)->isVisible());
            QCOMPARE(p.showsPresets(w), QString());
        }
    }
};

QTEST_MAIN(CommandLineTest)
#include "commandline_test.moc"
