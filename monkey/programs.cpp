#include "programs.h"

#include "breuken/window.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "numbers.h"
#include "oefeningenmenu.h"
#include "omzetten/window.h"
#include "splitsen/window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace monkey {

bool FakePrinter::choosePrinter(QPrinter&, QWidget*) {
    ++dialogs;
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 16) % 3 != 0; // confirmed two times out of three
}

bool FakePrinter::printDocument(QPrinter&, const QString& pageText) {
    ++documents;
    lastDocument = pageText;
    return true;
}

Fakes::Fakes(std::uint32_t seed)
    : clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0))), random(seed), printer(seed) {
    QDir(folder.path()).mkpath(u"install"_s);
    QDir(folder.path()).mkpath(u"desktop"_s);
    // The installed start file that the menu copies to the desktop.
    QFile setup(QDir(installDir()).filePath(u"Setup"_s));
    if (setup.open(QIODevice::WriteOnly)) setup.write(QByteArray("setup\0\x01\xff", 9));
    // Some programs of the suite are installed, the others are not: the menu offers only these.
    for (const QString& name : {u"Optellen"_s, u"Delen"_s, u"Splitsen"_s, u"Kloklezen"_s}) {
        QFile program(QDir(installDir()).filePath(name));
        if (program.open(QIODevice::WriteOnly)) program.write("#!/bin/sh\n");
        program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QString Fakes::installDir() const {
    return folder.filePath(u"install"_s);
}

QString Fakes::desktopDir() const {
    return folder.filePath(u"desktop"_s);
}

namespace {

// The worksheet programs: the shared frame with the run's clock and random source, and the fake
// printer behind the printer image.
template <class Window> std::unique_ptr<QWidget> sheetWindow(Fakes& f) {
    auto w = std::make_unique<Window>(frame::Services{&f.clock, &f.random});
    if constexpr (requires { w->printing.setPrinterPort(&f.printer); })
        w->printing.setPrinterPort(&f.printer);
    return w;
}

// Every row shows a dividend and a divisor whose quotient can be worked out.
QString delenInvariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<delen::TForm1&>(window);
    for (int k = 1; k <= delen::TForm1::kRows; ++k) {
        const auto& row = w.rows[k - 1];
        if (delen::ExpectedQuotientText(row.term1->text(), row.term2->text()).isEmpty())
            return u"row %1 shows %2 : %3, which has no quotient"_s.arg(k).arg(row.term1->text(),
                                                                               row.term2->text());
    }
    return {};
}

QString delenAnswer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<delen::TForm1&>(window);
    for (const auto& row : w.rows)
        if (row.result == focus)
            return delen::ExpectedQuotientText(row.term1->text(), row.term2->text());
    return {};
}

// Every row shows a fraction of a number, written as rows write numbers, with a denominator of
// at least 2 in size, and the answer it expects is the exact one of what it shows; so does every
// exercise of the last print run.
QString breukenInvariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<breuken::TForm1&>(window);
    const auto exercise = [](const QString& t, const QString& n, const QString& g,
                             const QString& expected) -> QString {
        const auto f = breuken::ReadFraction(t, n, g);
        if (!f) return u"shows %1 / %2 van %3, which is not an exercise"_s.arg(t, n, g);
        if (std::llabs(f->denominator) < 2000 || std::llabs(f->numerator) < 1000 ||
            std::llabs(f->number) < 2000)
            return u"shows %1 / %2 van %3, below the smallest exercise"_s.arg(t, n, g);
        const QString exact = breuken::ExpectedAnswerText(*f);
        if (expected != exact)
            return u"%1 / %2 van %3 expects %4 instead of %5"_s.arg(t, n, g, expected, exact);
        return {};
    };
    for (int k = 1; k <= breuken::TForm1::kRows; ++k) {
        const auto& row = w.rows[k - 1];
        const QString wrong = exercise(row.teller->text(), row.noemer->text(), row.getal->text(),
                                       w.ExpectedAnswerText[k - 1]);
        if (!wrong.isEmpty()) return u"row %1 "_s.arg(k) + wrong;
    }
    if (w.WorksheetRows[0].NumeratorText.isEmpty()) return {}; // nothing printed yet
    for (const breuken::WorksheetRow& r : w.WorksheetRows) {
        const QString wrong =
            exercise(r.NumeratorText, r.DenominatorText, r.NumberText, r.SolutionText);
        if (!wrong.isEmpty()) return u"printed exercise "_s + wrong;
    }
    return {};
}

QString breukenAnswer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<breuken::TForm1&>(window);
    for (int k = 1; k <= breuken::TForm1::kRows; ++k)
        if (w.rows[k - 1].result == focus) return w.ExpectedAnswerText[k - 1];
    return {};
}

// Every row's stored answer belongs to the task it shows, and the tasks follow the settings: ticked
// measures and allowed prefixes only, a smaller target in simple mode, values up to the maximum;
// a measure is always ticked and centi and deci always ticked and out of reach.
QString omzettenInvariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<omzetten::TForm1&>(window);
    if (!w.Meter->isChecked() && !w.Gram->isChecked() && !w.Liter->isChecked())
        return u"no measure is ticked"_s;
    for (int k : {omzetten::kCenti, omzetten::kDeci}) {
        const QCheckBox* box = w.prefixBoxes[k - 1];
        if (!box->isChecked() || box->isEnabled())
            return u"%1 is %2 and %3"_s.arg(box->objectName(),
                                            box->isChecked() ? u"ticked"_s : u"unticked"_s,
                                            box->isEnabled() ? u"enabled"_s : u"disabled"_s);
    }
    const omzetten::ConversionSettings s = w.settings();
    for (int k = 1; k <= omzetten::TForm1::kRows; ++k) {
        const auto& row = w.rows[k - 1];
        const QString task = row.teller->text(), target = row.doel->text();
        const QString expected = omzetten::ExpectedAnswerOfTask(task, target);
        if (expected.isEmpty() || expected != w.ExpectedAnswerText[k - 1])
            return u"row %1 shows %2 to %3 and expects \"%4\""_s.arg(k).arg(
                task, target, w.ExpectedAnswerText[k - 1]);
        int from = 0, to = 0, measure = 0, same = 0;
        omzetten::readUnit(task.section(u"  "_s, 1), from, measure);
        omzetten::readUnit(target, to, same);
        if (!s.allows(from) || !s.allows(to) || from == to || !s.usesMeasure(measure) ||
            (s.simple && to > from))
            return u"row %1 shows %2 to %3, which the settings do not allow"_s.arg(k).arg(task,
                                                                                          target);
        const int largest = std::max(s.maxValue, 1);
        if (!w.MaxWaarde->hasFocus() &&
            task.section(u"  "_s, 0, 0).section(u',', 0, 0).toLongLong() > largest)
            return u"row %1 shows %2 with a maximum of %3"_s.arg(k).arg(task).arg(largest);
    }
    return {};
}

QString omzettenAnswer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<omzetten::TForm1&>(window);
    for (int k = 1; k <= omzetten::TForm1::kRows; ++k)
        if (w.rows[k - 1].result == focus) return w.ExpectedAnswerText[k - 1];
    return {};
}

std::unique_ptr<QWidget> makeSplitsen(Fakes& f) {
    return std::make_unique<splitsen::TForm1>(&f.random);
}

// The exercise shown is the one drawn, the two parts make the number, and the exercise number
// counts the exercises answered since the series began.
QString splitsenInvariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<splitsen::TForm1&>(window);
    const splitsen::Exercise& e = w.exercise;
    if (w.Splitsgetal->text() != QString::number(e.SplitNumber) ||
        w.LinkerSplitsgetal->text() != QString::number(e.LeftPart))
        return u"shows %1 = %2 + ? for the exercise %3 = %4 + %5"_s.arg(w.Splitsgetal->text())
            .arg(w.LinkerSplitsgetal->text())
            .arg(e.SplitNumber)
            .arg(e.LeftPart)
            .arg(e.ExpectedRightPart);
    if (e.LeftPart < 0 || e.LeftPart + e.ExpectedRightPart != e.SplitNumber)
        return u"the parts %1 and %2 do not make %3"_s.arg(e.LeftPart)
            .arg(e.ExpectedRightPart)
            .arg(e.SplitNumber);
    if (w.Reeksteller->text() != QString::number(w.PointsMax + 1))
        return u"exercise number %1 after %2 exercises"_s.arg(w.Reeksteller->text())
            .arg(w.PointsMax);
    return {};
}

QString splitsenAnswer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<splitsen::TForm1&>(window);
    if (focus != w.RechterSplitsgetal) return {};
    return QString::number(w.exercise.ExpectedRightPart);
}

std::unique_ptr<QWidget> makeKloklezen(Fakes& f) {
    return std::make_unique<kloklezen::TForm1>(frame::Services{&f.clock, &f.random});
}

// Every hand line stands where its stored value puts it (red only while picked up), the knobs
// show only while the pupil sets the clock, the score is the one kept, the digital clock shows the
// time of the clock, and nothing ticks on the start screen but the live clock.
QString kloklezenInvariant(QWidget& window, const Fakes& f) {
    using kloklezen::Hand;
    auto& w = static_cast<kloklezen::TForm1&>(window);
    const struct {
        Hand hand;
        const kloklezen::TForm1::HandLine& line;
        int value;
        const char16_t* name;
    } hands[] = {{Hand::Second, w.SecondTip, w.HandSecond, u"second"},
                 {Hand::Minute, w.MinuteTip, w.HandMinute, u"minute"},
                 {Hand::Hour, w.HourTip, w.HandHour, u"hour"}};
    for (const auto& h : hands) {
        if (h.value < 0 || h.value > (h.hand == Hand::Hour ? 11 : 59))
            return u"the %1 hand holds %2"_s.arg(QString::fromUtf16(h.name)).arg(h.value);
        if (!h.line.drawn) {
            if (h.hand != Hand::Second || w.SecondenAan->isChecked())
                return u"the %1 hand is not drawn"_s.arg(QString::fromUtf16(h.name));
            continue;
        }
        const double angle = kloklezen::handAngle(
            h.hand, h.value, h.hand == Hand::Hour && w.WijzerCorrectie->isChecked(), w.HandMinute);
        const QPoint tip = kloklezen::pointAt(
            w.geometry, angle, kloklezen::tipDistance(h.hand, w.geometry.ClockRadius));
        if (h.line.tip != tip)
            return u"the %1 hand is drawn at (%2, %3) for the value %4"_s
                .arg(QString::fromUtf16(h.name))
                .arg(h.line.tip.x())
                .arg(h.line.tip.y())
                .arg(h.value);
        const bool red = w.HandSelected && w.SelectedHand == h.hand;
        if (h.line.colour != (red ? QColor(Qt::red) : QColor(Qt::black)))
            return u"the %1 hand is drawn in %2"_s.arg(QString::fromUtf16(h.name),
                                                       h.line.colour.name());
    }
    for (QWidget* knob :
         {static_cast<QWidget*>(w.UurWijzerKnop), static_cast<QWidget*>(w.MinutenWijzerKnop),
          static_cast<QWidget*>(w.SecondenWijzerKnop)})
        if (knob->isVisibleTo(&w) && (w.ExerciseMode != 1 || w.KeuzePaneel->isVisibleTo(&w) ||
                                      !w.ADOefening->isVisibleTo(&w)))
            return u"%1 is shown outside the digital-to-analog exercise"_s.arg(knob->objectName());
    if (w.HandSelected && w.ExerciseMode == 2)
        return u"a hand is picked up in the analog-to-digital exercise"_s;
    if (w.score.PointsEarned > w.score.PointsMax)
        return u"%1 points of at most %2"_s.arg(w.score.PointsEarned).arg(w.score.PointsMax);
    if (w.Panel2->Label6->text() != QString::number(w.score.PointsEarned) ||
        w.Panel2->Label8->text() != QString::number(w.score.PointsMax))
        return u"the score panel shows %1 OP %2"_s.arg(w.Panel2->Label6->text(),
                                                       w.Panel2->Label8->text());
    const QString digital = kloklezen::digitalClockText(f.clock.now().time(), w.twelveHour());
    if (w.DigiKlok->text() != digital)
        return u"the digital clock shows %1 at %2"_s.arg(w.DigiKlok->text(), digital);
    if (w.ExerciseMode == 0) {
        if (w.countdown->TimerRunning || w.countdown->Timer1->isActive())
            return u"the countdown is left running on the start screen"_s;
        if (w.Timer3->isActive()) return u"the hands run toward a task on the start screen"_s;
        if (w.KlokVenster->isVisibleTo(&w) || w.OKKnop1->isVisibleTo(&w))
            return u"the countdown or RESET is left on the start screen"_s;
    }
    if (w.Startknop->isVisibleTo(&w) && w.countdown->TimerRunning)
        return u"START is shown while the countdown runs"_s;
    if (!w.Timer2->isActive()) return u"the live clock stopped"_s;
    return {};
}

// The time the clock shows, typed as the notation asks.
QString kloklezenAnswer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<kloklezen::TForm1&>(window);
    if (w.ExerciseMode != 2) return {};
    if (focus == w.UurInvoerVeld)
        return QString::number(kloklezen::expectedTypedHour(w.task.TaskHour, w.twelveHour()));
    if (focus == w.MinInvoerVeld) return QString::number(w.task.TaskMinute);
    if (focus == w.SecInvoerVeld) return QString::number(w.task.TaskSecond);
    return {};
}

std::unique_ptr<QWidget> makeHonderdveld(Fakes& f) {
    return std::make_unique<honderdveld::TForm1>(frame::Services{&f.clock, &f.random});
}

// The mode field holds a mode whenever it is not being typed in, and the board is that mode's:
// modes 0..3 ten opened cells, one in each row, mode 4 one, each enabled and all others closed
// and disabled; mode 5 at most one chosen cell, disabled, all others enabled, with its sum shown.
// Colours of a check only while the check is held or on the result screen. The score never
// above its maximum; the settings locked exactly while the countdown shows.
QString honderdveldInvariant(QWidget& window, const Fakes&) {
    using namespace honderdveld;
    auto& w = static_cast<TForm1&>(window);
    if (w.focusWidget() != w.Level) {
        const auto level = frame::ParseInteger(w.Level->text());
        if (!level || !isMode(*level) || *level != w.mode())
            return u"Level shows \"%1\" in mode %2"_s.arg(w.Level->text()).arg(w.mode());
    }
    const int mode = w.mode();
    if (!isMode(mode)) return u"mode %1"_s.arg(mode);
    const QColor navy(0, 0, 128), white(255, 255, 255), lime(0, 255, 0), red(255, 0, 0);
    const bool checkShown = w.checkHeld() || w.Panel3->isVisibleTo(&w);
    int open = 0;
    std::array<int, 10> perRow{};
    for (int k = 1; k <= kCells; ++k) {
        const QColor c = w.cellBackground(k);
        const bool enabled = w.Edit[k]->isEnabled();
        if (c != navy && c != white && !((c == lime || c == red) && checkShown))
            return u"cell %1 is %2 with no check shown"_s.arg(k).arg(c.name());
        if (c == navy) {
            if (enabled != (mode == 5))
                return u"closed cell %1 %2 in mode %3"_s.arg(k)
                    .arg(enabled ? u"enabled"_s : u"disabled"_s)
                    .arg(mode);
            continue;
        }
        ++open;
        ++perRow[rowOf(k)];
        if (enabled == (mode == 5))
            return u"opened cell %1 %2 in mode %3"_s.arg(k)
                .arg(enabled ? u"enabled"_s : u"disabled"_s)
                .arg(mode);
    }
    if (mode <= 3 && (open != 10 || *std::min_element(perRow.begin(), perRow.end()) != 1))
        return u"%1 cells opened in mode %2, not one in each row"_s.arg(open).arg(mode);
    if ((mode == 4 && open != 1) || (mode == 5 && open > 1))
        return u"%1 cells opened in mode %2"_s.arg(open).arg(mode);
    if (w.Opgave->isVisibleTo(&w) != (mode == 5))
        return u"the sum is %1 in mode %2"_s
            .arg(w.Opgave->isVisibleTo(&w) ? u"shown"_s : u"hidden"_s)
            .arg(mode);
    if (w.Functies->isVisibleTo(&w) && mode != 5)
        return u"the operations are shown in mode %1"_s.arg(mode);
    if (mode == 5) {
        const QStringList parts = w.Opgave->text().split(u' ');
        const int a = parts.value(0).toInt(), b = parts.value(2).toInt();
        const QString op = parts.value(1);
        const int answer = op == u"+"                           ? a + b
                           : op == u"-"                         ? a - b
                           : op == u"x"                         ? a * b
                           : op == u":" && b != 0 && a % b == 0 ? a / b
                                                                : -1;
        if (parts.size() != 3 || answer != w.ExpectedAnswer || answer < 1 || answer > kCells)
            return u"the sum \"%1\" with the answer %2"_s.arg(w.Opgave->text())
                .arg(w.ExpectedAnswer);
    }
    if (!w.Optellen->isChecked() && !w.Aftrekken->isChecked() && !w.Vermenigvuldigen->isChecked() &&
        !w.Delen->isChecked())
        return u"no operation checked"_s;
    if (w.score.PointsEarned > w.score.PointsMax || w.score.PointsEarned < 0)
        return u"%1 points of %2"_s.arg(w.score.PointsEarned).arg(w.score.PointsMax);
    if (w.Panel2->Label6->text() != QString::number(w.score.PointsEarned) ||
        w.Panel2->Label8->text() != QString::number(w.score.PointsMax))
        return u"the score panel shows %1 OP %2"_s.arg(w.Panel2->Label6->text(),
                                                       w.Panel2->Label8->text());
    if (w.Instellingen->isEnabledTo(&w) == w.TimerVenster->isVisibleTo(&w))
        return u"the settings are %1 while the countdown is %2"_s.arg(
            w.Instellingen->isEnabledTo(&w) ? u"enabled"_s : u"disabled"_s,
            w.TimerVenster->isVisibleTo(&w) ? u"shown"_s : u"hidden"_s);
    if (w.countdown->TimerRunning &&
        (!w.TimerVenster->isVisibleTo(&w) || w.Panel3->isVisibleTo(&w)))
        return u"the countdown runs without its clock, or under the result"_s;
    if (w.Panel3->isVisibleTo(&w) && !w.ResetKnop->isVisibleTo(&w))
        return u"the result screen without RESET"_s;
    return {};
}

// The number of the focused cell, where typing it is the task.
QString honderdveldAnswer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<honderdveld::TForm1&>(window);
    auto* cell = qobject_cast<honderdveld::Cell*>(focus);
    if (!cell || w.mode() == 5) return {};
    return QString::number(cell->number);
}

std::unique_ptr<QWidget> makeMenu(Fakes& f) {
    return std::make_unique<rekenen::TForm1>(
        rekenen::Installation::beside(f.installDir(), f.desktopDir()), f.starter);
}

// Only programs of the installation folder are started, and the desktop copy is whole.
QString menuInvariant(QWidget&, const Fakes& f) {
    const QString folder = f.installDir() + u'/';
    for (; f.starter.checked < f.starter.started.size(); ++f.starter.checked) {
        const QString& path = f.starter.started[f.starter.checked];
        if (!path.startsWith(folder) || path.size() == folder.size() ||
            path.indexOf(u'/', folder.size()) >= 0)
            return u"started %1, which is not a program of %2"_s.arg(path, folder);
        if (!QFileInfo(path).isExecutable())
            return u"started %1, which is not installed"_s.arg(path);
    }
    QFile setup(folder + u"Setup"_s), copy(QDir(f.desktopDir()).filePath(u"Rekenen.desktop"_s));
    if (!setup.open(QIODevice::ReadOnly) || !copy.open(QIODevice::ReadOnly))
        return u"no desktop copy"_s;
    if (copy.readAll() != setup.readAll()) return u"the desktop copy differs from Setup"_s;
    if (QDir(f.desktopDir()).entryList(QDir::Files | QDir::Hidden).size() != 1)
        return u"the desktop holds more than the copy: %1"_s.arg(
            QDir(f.desktopDir()).entryList(QDir::Files | QDir::Hidden).join(u", "_s));
    return {};
}

} // namespace

const std::vector<Program>& programs() {
    static const std::vector<Program> table = {
        {u"Delen"_s, sheetWindow<delen::TForm1>, delenInvariant, delenAnswer},
        {u"Breuken"_s, sheetWindow<breuken::TForm1>, breukenInvariant, breukenAnswer},
        {u"Omzetten"_s, sheetWindow<omzetten::TForm1>, omzettenInvariant, omzettenAnswer},
        {u"Splitsen"_s, makeSplitsen, splitsenInvariant, splitsenAnswer},
        {u"Kloklezen"_s, makeKloklezen, kloklezenInvariant, kloklezenAnswer},
        {u"Honderdveld"_s, makeHonderdveld, honderdveldInvariant, honderdveldAnswer},
        {u"Rekenen"_s, makeMenu, menuInvariant},
    };
    return table;
}

const Program* findProgram(const QString& name) {
    for (const Program& p : programs())
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

} // namespace monkey
