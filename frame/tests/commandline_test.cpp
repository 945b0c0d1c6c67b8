// The command line against every program's window: a preset shows on the first sheet or task and
// stays on the next one, and a locked window keeps its settings out of the pupil's reach through
// START, the time-out and RESET.
#include "breuken/window.h"
#include "commandline.h"
#include "countdown.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "omzetten/window.h"
#include "splitsen/window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// One program as the tests drive it.
struct Program {
    QString name;
    std::function<std::unique_ptr<QWidget>(frame::Services)> make;
    QStringList groups;
    QStringList presets;                    // the --set values
    std::function<QString(QWidget&)> shows; // empty when the window shows the presets
    std::function<void(QWidget&)> next;     // the next sheet or task
    bool timed = true;
    std::function<void(QWidget&)> beginExercise = {}; // what comes before START
};

template <class W> W& as(QWidget& w) {
    return static_cast<W&>(w);
}

QString rangeError(const QString& what, int value, int largest) {
    if (value >= 1 && value <= largest) return {};
    return u"%1 %2 is not within 1 to %3"_s.arg(what).arg(value).arg(largest);
}

void clickButton(QWidget& w, const QString& name) {
    auto* b = w.findChild<QPushButton*>(name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY2(b->isVisible(), qPrintable(name + u" is hidden"_s));
    QTest::mouseClick(b, Qt::LeftButton);
}

void checkAndNext(QWidget& w) {
    clickButton(w, u"Kontroleer"_s);
    clickButton(w, u"VolgendeOefening"_s);
}

QList<Program> programs() {
    return {
        {u"Delen"_s,
         [](frame::Services s) { return std::make_unique<delen::TForm1>(s); },
         frame::defaultSettingsGroups(),
         // The digits after the comma are clamped to 3, as when a pupil types 7.
         {u"Term2=3"_s, u"GeheleGetallen=off"_s, u"CijfersNaDeKomma=7"_s},
         [](QWidget& window) -> QString {
             auto& w = as<delen::TForm1>(window);
             if (w.CijfersNaDeKomma->text() != u"3"_s) return u"digits not clamped to 3"_s;
             if (w.GeheleGetallen->isChecked()) return u"whole numbers still ticked"_s;
             for (const auto& row : w.rows) {
                 const double divisor =
                     std::abs(QString(row.term2->text()).replace(u',', u'.').toDouble());
                 if (divisor <= 0 || divisor > 3) return u"divisor %1"_s.arg(row.term2->text());
             }
             return {};
         },
         checkAndNext},
        {u"Breuken"_s,
         [](frame::Services s) { return std::make_unique<breuken::TForm1>(s); },
         frame::defaultSettingsGroups(),
         {u"MaxNoemer=4"_s},
         [](QWidget& window) -> QString {
             auto& w = as<breuken::TForm1>(window);
             for (const auto& row : w.rows)
                 if (const QString e = rangeError(u"denominator"_s, row.noemer->text().toInt(), 4);
                     !e.isEmpty())
                     return e;
             return {};
         },
         checkAndNext},
        {u"Omzetten"_s,
         [](frame::Services s) { return std::make_unique<omzetten::TForm1>(s); },
         frame::defaultSettingsGroups(),
         // Meter can go once gram is ticked, as for a pupil clicking in this order.
         {u"Gram=on"_s, u"Meter=off"_s},
         [](QWidget& window) -> QString {
             auto& w = as<omzetten::TForm1>(window);
             if (w.Meter->isChecked() || !w.Gram->isChecked()) return u"meter or gram wrong"_s;
             for (const auto& row : w.rows)
                 if (!row.doel->text().endsWith(u"gram"_s))
                     return u"target unit %1 is not of the gram"_s.arg(row.doel->text());
             return {};
         },
         checkAndNext},
        {u"Honderdveld"_s,
         [](frame::Services s) { return std::make_unique<honderdveld::TForm1>(s); },
         frame::defaultSettingsGroups(),
         {u"Level=3"_s},
         [](QWidget& window) -> QString {
             auto& w = as<honderdveld::TForm1>(window);
             return w.mode() == 3 ? QString() : u"mode %1"_s.arg(w.mode());
         },
         [](QWidget& w) { clickButton(w, u"VolgendeOpgave"_s); }},
        {u"Kloklezen"_s,
         [](frame::Services s) { return std::make_unique<kloklezen::TForm1>(s); },
         kloklezen::kSettingsGroups,
         // Straight into setting the clock, quarter hours, in the style "UU : MM : SS".
         {u"Romeins=on"_s, u"VierentwintigUren=on"_s, u"DigitaalAnaloog=on"_s,
          u"KwartierenAan=on"_s, u"Notitie3=on"_s},
         [](QWidget& window) -> QString {
             auto& w = as<kloklezen::TForm1>(window);
             if (w.Dial->marks()[0]->text() != u"XII"_s)
                 return u"the twelve shows %1"_s.arg(w.Dial->marks()[0]->text());
             if (w.twelveHour()) return u"a twelve-hour clock"_s;
             const auto text = [&w](const QString& name) {
                 if (auto* l = w.findChild<QLabel*>(name)) return l->text();
                 if (auto* e = w.findChild<QLineEdit*>(name)) return e->text();
                 return w.findChild<QPlainTextEdit*>(name)->toPlainText();
             };
             if (!w.findChild<QWidget*>(u"ADOefening"_s)->isVisible())
                 return w.findChild<QWidget*>(u"KeuzePaneel"_s)->isVisible()
                            ? QString()
                            : u"neither the choice panel nor the exercise"_s;
             if (text(u"Memo1"_s) != u"Oefen: Digitaal -> analoog\nEnkel kwartieren"_s)
                 return u"the exercise is %1"_s.arg(text(u"Memo1"_s));
             if (text(u"UurLabel"_s) != u":"_s) return u"not the style UU:MM:SS"_s;
             if (text(u"MinInvoerVeld"_s).toInt() % 15 != 0)
                 return u"minute %1 is no quarter"_s.arg(text(u"MinInvoerVeld"_s));
             return {};
         },
         [](QWidget& w) { clickButton(w, u"ADOkKnop"_s); },
         true,
         // The preset direction opens the window on the choice panel.
         [](QWidget& w) { clickButton(w, u"KeuzePaneelOkKnop"_s); }},
        {u"Splitsen"_s,
         [](frame::Services s) { return std::make_unique<splitsen::TForm1>(s.random); },
         {u"GroupBox1"_s},
         {u"MaxSplitsgetal=10"_s, u"OnderliggendeGetallen=on"_s},
         [](QWidget& window) -> QString {
             auto& w = as<splitsen::TForm1>(window);
             return rangeError(u"number to split"_s, w.Splitsgetal->text().toInt(), 10);
         },
         [](QWidget& w) {
             QTest::keyClicks(as<splitsen::TForm1>(w).RechterSplitsgetal, u"1"_s);
             clickButton(w, u"VolgendeOefening"_s);
         },
         false},
    };
}

const Program& program(const QString& name) {
    static const QList<Program> all = programs();
    for (const Program& p : all)
        if (p.name == name) return p;
    qFatal("no program %s", qPrintable(name));
}

// A program's window made, given its command line and shown, as its main() does.
struct Run {
    frame::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    frame::FixedSeedRandom random{7};
    std::unique_ptr<QWidget> w;

    bool open(const Program& p, QStringList arguments) {
        arguments.prepend(p.name);
        std::vector<QByteArray> bytes;
        for (const QString& a : arguments) bytes.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& b : bytes) argv.push_back(b.data());
        const frame::CommandLine commandLine(int(argv.size()), argv.data(), p.name);
        if (commandLine.finished()) return false;
        w = p.make(frame::Services{&clock, &random});
        if (commandLine.applyTo(*w, p.groups)) return false;
        w->show();
        return QTest::qWaitForWindowActive(w.get());
    }

    void timeOut() {
        auto* countdown = w->findChild<frame::Countdown*>();
        QVERIFY(countdown && countdown->TimerRunning);
        clock.advanceMs(61 * 1000);
        countdown->tick();
    }
};

QStringList setArguments(const QStringList& presets) {
    QStringList arguments;
    for (const QString& p : presets) arguments << u"--set"_s << p;
    return arguments;
}

// Every settings control is disabled and holds its locked value.
QString lockHolds(QWidget& w, const Program& p, const QList<frame::Preset>& locked) {
    const QList<QWidget*> controls = frame::settingsControls(w, p.groups);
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

QList<frame::Preset> valuesOf(QWidget& w, const Program& p) {
    QList<frame::Preset> values;
    for (const frame::Setting& s : frame::describeSettings(w, p.groups))
        values.append({s.name, s.value});
    return values;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

    static void eachProgram() {
        QTest::addColumn<QString>("program");
        for (const Program& p : programs()) QTest::newRow(qPrintable(p.name)) << p.name;
    }

private Q_SLOTS:
    void presetShowsOnTheFirstSheetAndTheNext_data() { eachProgram(); }
    void presetShowsOnTheFirstSheetAndTheNext() {
        QFETCH(QString, program);
        const Program& p = ::program(program);
        Run run;
        QVERIFY(run.open(p, setArguments(p.presets)));
        if (p.beginExercise) p.beginExercise(*run.w);
        QCOMPARE(p.shows(*run.w), QString());
        p.next(*run.w);
        QCOMPARE(p.shows(*run.w), QString());
        p.next(*run.w);
        QCOMPARE(p.shows(*run.w), QString());
    }

    // Kloklezen has two sets of radio buttons: one of each can be preset, not two of one.
    void twoRadioButtonsOfOneSetAreRefused() {
        const Program& p = ::program(u"Kloklezen"_s);
        Run run;
        run.w = p.make(frame::Services{&run.clock, &run.random});
        const QList<frame::Setting> settings = frame::describeSettings(*run.w, p.groups);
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
        const Program& p = ::program(u"Kloklezen"_s);
        Run run;
        QVERIFY(run.open(p, setArguments(p.presets) << u"--lock"_s));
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
        for (int round = 0; round < 2; ++round) {
            QVERIFY(control(u"KeuzePaneel"_s)->isVisible());
            QTest::mouseClick(control(u"UrenAan"_s), Qt::LeftButton);
            QTest::mouseClick(control(u"Notitie1"_s), Qt::LeftButton);
            clickButton(w, u"KeuzePaneelOkKnop"_s);
            QCOMPARE(p.shows(w), QString());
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
        QVERIFY(free.open(p, {}));
        QCOMPARE(free.w->findChild<QWidget*>(u"TwaalfUren"_s)
                     ->palette()
                     .color(QPalette::Disabled, QPalette::WindowText),
                 QColor(Qt::white));
        // Both directions can be started with nothing preset, locked or not.
        Run lockedOnly;
        QVERIFY(lockedOnly.open(p, {u"--lock"_s}));
        for (const QString& name : {u"DigitaalAnaloog"_s, u"AnaloogDigitaal"_s})
            QVERIFY(lockedOnly.w->findChild<QWidget*>(name)->isEnabled());
    }

    // A list of the settings names what the choice panel's buttons set, where their captions do
    // not: the direction and each notation style with its row.
    void theClockChoicesAreListedInWords() {
        const Program& p = ::program(u"Kloklezen"_s);
        Run run;
        run.w = p.make(frame::Services{&run.clock, &run.random});
        QHash<QString, QString> captions;
        for (const frame::Setting& s : frame::describeSettings(*run.w, p.groups))
            captions.insert(s.name, s.caption);
        QCOMPARE(captions.value(u"DigitaalAnaloog"_s), u"Start Oefening Digitaal -> analoog"_s);
        QCOMPARE(captions.value(u"KwartierenAan"_s), u"Enkel kwartieren"_s);
        QCOMPARE(captions.value(u"Notitie4"_s), u"Notitiestijl 4: UU uur MM min. SS sec."_s);
        QCOMPARE(captions.value(u"Notitie5"_s), u"Notitiestijl 5: UU . MM . SS uur"_s);
        QVERIFY(captions.contains(u"SecondenAan"_s));
    }

    // Without a preset, the first sheet is as without a command line: the defaults.
    void withoutOptionsTheDefaultsStay_data() { eachProgram(); }
    void withoutOptionsTheDefaultsStay() {
        QFETCH(QString, program);
        const Program& p = ::program(program);
        Run plain, withNothing;
        plain.w = p.make(frame::Services{&plain.clock, &plain.random});
        QVERIFY(withNothing.open(p, {}));
        QCOMPARE(valuesOf(*withNothing.w, p), valuesOf(*plain.w, p));
        for (QWidget* c : frame::settingsControls(*withNothing.w, p.groups))
            QCOMPARE(c->isEnabled(), c->objectName() != u"Centi"_s && c->objectName() != u"Deci"_s);
    }

    void lockKeepsTheSettingsThroughStartTimeOutAndReset_data() { eachProgram(); }
    void lockKeepsTheSettingsThroughStartTimeOutAndReset() {
        QFETCH(QString, program);
        const Program& p = ::program(program);
        QStringList presets = p.presets;
        if (p.timed) presets << u"TimerMinuten=1"_s;
        Run run;
        QVERIFY(run.open(p, setArguments(presets) << u"--lock"_s));
        QWidget& w = *run.w;
        const QList<frame::Preset> locked = valuesOf(w, p);
        QCOMPARE(lockHolds(w, p, locked), QString());
        QCOMPARE(p.shows(w), QString());

        // A click on a locked field neither empties it nor lets the pupil type.
        auto* field =
            w.findChild<frame::SettingsField*>(p.timed ? u"TimerMinuten"_s : u"MaxSplitsgetal"_s);
        if (field->isVisible()) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClicks(field, u"9"_s);
        }
        QCOMPARE(lockHolds(w, p, locked), QString());
        if (!p.timed) return;

        if (p.beginExercise) p.beginExercise(w);
        for (int round = 0; round < 2; ++round) {
            clickButton(w, u"Startknop"_s);
            QCOMPARE(lockHolds(w, p, locked), QString());
            run.timeOut();
            QVERIFY(w.findChild<QWidget*>(u"Panel3"_s)->isVisible());
            QCOMPARE(lockHolds(w, p, locked), QString());
            auto* reset = w.findChild<QPushButton*>(u"OKKnop1"_s);
            if (!reset) reset = w.findChild<QPushButton*>(u"ResetKnop"_s);
            QVERIFY(reset);
            QTest::mouseClick(reset, Qt::LeftButton);
            // The timer comes back as preset, so that the next timed run can start.
            QTRY_COMPARE(lockHolds(w, p, locked), QString());
            QTRY_VERIFY(w.findChild<QPushButton*>(u"Startknop"_s)->isVisible());
            QCOMPARE(p.shows(w), QString());
        }
    }
};

QTEST_MAIN(CommandLineTest)
#include "commandline_test.moc"
