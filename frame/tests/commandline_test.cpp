// The command line against every program's window: a preset shows on the first sheet or task and
// stays on the next one, and a locked window keeps its settings out of the pupil's reach through
// START, the time-out and RESET.
#include "breuken/window.h"
#include "commandline.h"
#include "controls.h"
#include "countdown.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "splitsen/window.h"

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
         // The digits after the comma are a field that the box shows.
         {u"Term2=3"_s, u"CijfersNaDeKomma=2"_s, u"GeheleGetallen=off"_s},
         [](QWidget& window) -> QString {
             auto& w = as<delen::TForm1>(window);
             if (w.CijfersNaDeKomma->text() != u"2"_s) return u"digits not preset"_s;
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
         // Meter can go once gram is ticked, whichever comes first on the command line.
         {u"Meter=off"_s, u"Gram=on"_s},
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
         [](frame::Services s) { return std::make_unique<splitsen::TForm1>(s); },
         frame::defaultSettingsGroups(),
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

// The colour in the middle of a radio button's circle or a check box's square, as drawn.
QColor indicatorFill(QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect box = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    return button->grab().toImage().pixelColor(box.center());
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

    // "neemt on of off (aan of uit)": a teacher's Dutch words set the boxes and radio buttons.
    void aanUitAndJaNeeSetTheBoxes() {
        Run delen;
        QVERIFY(delen.open(::program(u"Delen"_s),
                           setArguments({u"GeheleGetallen=uit"_s, u"Negatief=aan"_s})));
        QCOMPARE(delen.w->findChild<QCheckBox*>(u"GeheleGetallen"_s)->isChecked(), false);
        QCOMPARE(delen.w->findChild<QAbstractButton*>(u"Negatief"_s)->isChecked(), true);
        QCOMPARE(delen.w->findChild<QAbstractButton*>(u"Positief"_s)->isChecked(), false);
        Run klok;
        QVERIFY(klok.open(::program(u"Kloklezen"_s),
                          setArguments({u"VierentwintigUren=ja"_s, u"Romeins=JA"_s})));
        QCOMPARE(klok.w->findChild<QRadioButton*>(u"VierentwintigUren"_s)->isChecked(), true);
        QCOMPARE(klok.w->findChild<QRadioButton*>(u"Romeins"_s)->isChecked(), true);
    }

    // A launcher's refused preset, started from the desktop: the message in a small Dutch
    // dialog, until it is closed.
    void aRefusalShowsItsMessageInADialog() {
        const QString message =
            u"Delen: Positief (Positief) is een vinkje en neemt on of off "
            u"(aan of uit), niet 'misschien'.\nZie 'Delen --list-settings'.\n"_s;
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
        frame::showRefusal(u"Delen"_s, message, 0, nullptr);
        QCOMPARE(text, message.trimmed());
        QCOMPARE(title, u"Delen kan niet starten"_s);
        QCOMPARE(buttons, QStringList{u"Sluiten"_s});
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

    // Every numeric field takes, as a preset, the values its program's exercises can use: no
    // maximum below what generation needs to draw from, no mode or digit count the program does
    // not have.
    void everyFieldTakesTheRangeItsExercisesCanUse() {
        const QHash<QString, std::pair<int, int>> expected{
            {u"Delen Term1"_s, {1, 999999}},
            {u"Delen Term2"_s, {1, 999999}},
            {u"Delen MaxQuotient"_s, {0, 999999}}, // 0: no limit
            {u"Delen CijfersNaDeKomma"_s, {0, 3}},
            {u"Delen TimerMinuten"_s, {0, 999}},
            {u"Breuken MaxTeller"_s, {1, 999999}},
            {u"Breuken MaxNoemer"_s, {2, 999999}},
            {u"Breuken MaxGetal"_s, {4, 2147483647}},
            {u"Breuken CijfersNaDeKomma"_s, {0, 3}},
            {u"Breuken TimerMinuten"_s, {0, 999}},
            {u"Omzetten MaxWaarde"_s, {1, 999999}},
            {u"Omzetten TimerMinuten"_s, {0, 999999}},
            {u"Honderdveld Level"_s, {0, 5}},
            {u"Honderdveld TimerMinuten"_s, {0, 999}},
            {u"Kloklezen TimerMinuten"_s, {0, 999}},
            {u"Splitsen MaxSplitsgetal"_s, {1, 999999}},
        };
        int fields = 0;
        for (const Program& p : programs()) {
            Run run;
            run.w = p.make(frame::Services{&run.clock, &run.random});
            for (const frame::Setting& s : frame::describeSettings(*run.w, p.groups)) {
                if (s.kind != frame::Setting::Kind::Number) continue;
                const QString key = p.name + u' ' + s.name;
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
        const auto row = [](const char* name, const QString& program, const QStringList& presets,
                            const QString& refusal) {
            QTest::newRow(name) << program << presets << refusal;
        };
        row("a mode above 5", u"Honderdveld"_s, {u"Level=6"_s},
            u"Level (Mode (0 -> 5)) is een getalveld en neemt een geheel getal van 0 tot en met 5, "
            u"niet '6'."_s);
        row("mode 5", u"Honderdveld"_s, {u"Level=5"_s}, {});
        row("no number to split", u"Splitsen"_s, {u"MaxSplitsgetal=0"_s},
            u"MaxSplitsgetal (Te splitsen getal max. = 999999) is een getalveld en neemt een "
            u"geheel getal van 1 tot en met 999999, niet '0'."_s);
        row("digits above 3", u"Delen"_s, {u"CijfersNaDeKomma=7"_s},
            u"CijfersNaDeKomma (Cijfers na de komma  (max.3)) is een getalveld en neemt een "
            u"geheel getal van 0 tot en met 3, niet '7'."_s);
        row("a denominator below 2", u"Breuken"_s, {u"MaxNoemer=1"_s},
            u"MaxNoemer (Max. Noemer) is een getalveld en neemt een geheel getal van 2 tot en met "
            u"999999, niet '1'."_s);
        row("no value to convert", u"Omzetten"_s, {u"MaxWaarde=0"_s},
            u"MaxWaarde (Max. Waarde) is een getalveld en neemt een geheel getal van 1 tot en met "
            u"999999, niet '0'."_s);
        row("two signs", u"Delen"_s, {u"Positief=on"_s, u"Negatief=on"_s},
            u"Positief (Enkel positief) en Negatief (Enkel negatief) zijn keuzes uit dezelfde "
            u"groep"_s);
        row("the one sign off", u"Breuken"_s, {u"Positief=off"_s},
            u"Positief (Enkel positief) kan niet uit: van Positief / Negatief / PositiefNegatief "
            u"staat er altijd één aan."_s);
        row("another sign", u"Breuken"_s, {u"Positief=off"_s, u"PositiefNegatief=on"_s}, {});
        row("the one measure off", u"Omzetten"_s, {u"Meter=off"_s},
            u"Meter (Meter) kan niet uit: van Meter / Gram / Liter staat er altijd minstens één "
            u"aan."_s);
        row("another measure", u"Omzetten"_s, {u"Meter=off"_s, u"Liter=on"_s}, {});
        row("the one operation off", u"Honderdveld"_s, {u"Optellen=off"_s},
            u"Optellen (Optellen) kan niet uit: van Optellen / Aftrekken / Vermenigvuldigen / "
            u"Delen staat er altijd minstens één aan."_s);
        row("other operations", u"Honderdveld"_s,
            {u"Level=5"_s, u"Optellen=off"_s, u"Delen=on"_s, u"Aftrekken=on"_s}, {});
    }
    void presetsTheWindowWouldUndoAreRefused() {
        QFETCH(QString, program);
        QFETCH(QStringList, presets);
        QFETCH(QString, refusal);
        const Program& p = ::program(program);
        QList<frame::Preset> values;
        for (const QString& preset : presets)
            values.append({preset.section(u'=', 0, 0), preset.section(u'=', 1)});
        Run run;
        run.w = p.make(frame::Services{&run.clock, &run.random});
        const QString refused =
            frame::checkPresets(frame::describeSettings(*run.w, p.groups), values, program);
        if (!refusal.isEmpty()) {
            QVERIFY2(refused.startsWith(program + u": "_s + refusal), qPrintable(refused));
            return;
        }
        QCOMPARE(refused, QString());
        Run started;
        QVERIFY(started.open(p, setArguments(presets)));
        const QList<frame::Preset> shown = valuesOf(*started.w, p);
        for (const frame::Preset& v : values)
            QVERIFY2(shown.contains(v), qPrintable(v.name + u" is not "_s + v.value));
    }

    // Under --lock every settings control, and every shortcut that sets them, is drawn as the
    // disabled control it is, unlike when the pupil can use it. (Kloklezen's choice panel has its
    // own test.)
    void lockedControlsLookLocked_data() {
        QTest::addColumn<QString>("program");
        for (const Program& p : programs())
            if (p.name != u"Kloklezen"_s) QTest::newRow(qPrintable(p.name)) << p.name;
    }
    void lockedControlsLookLocked() {
        QFETCH(QString, program);
        const Program& p = ::program(program);
        Run free, locked;
        QVERIFY(free.open(p, setArguments(p.presets)));
        QVERIFY(locked.open(p, setArguments(p.presets) << u"--lock"_s));
        QList<QWidget*> controls = frame::settingsControls(*free.w, p.groups);
        // The shortcuts in the settings groups, named or made as settings groups.
        for (QWidget* group : free.w->findChildren<QWidget*>())
            if (frame::isSettingsGroup(group) || p.groups.contains(group->objectName()))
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
        auto* hours = free.w->findChild<QRadioButton*>(u"VierentwintigUren"_s);
        QVERIFY(!hours->isChecked());
        QCOMPARE(indicatorFill(hours), QColor(Qt::white));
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
