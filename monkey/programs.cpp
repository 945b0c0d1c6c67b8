#include "programs.h"

#include "breuken/window.h"
#include "delen/window.h"
#include "oefeningenmenu.h"
#include "omzetten/window.h"
#include "splitsen/window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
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

std::unique_ptr<QWidget> makeMenu(Fakes& f) {
    return std::make_unique<rekenen::TForm1>(
        rekenen::Installation::beside(f.installDir(), f.desktopDir()), f.starter);
}

// Only programs of the installation folder are started, and the desktop copy is whole.
QString menuInvariant(QWidget&, const Fakes& f) {
    const QString folder = f.installDir() + u'/';
    for (const QString& path : f.starter.started)
        if (!path.startsWith(folder) || path.size() == folder.size() ||
            path.indexOf(u'/', folder.size()) >= 0)
            return u"started %1, which is not a program of %2"_s.arg(path, folder);
    QFile setup(folder + u"Setup"_s), copy(QDir(f.desktopDir()).filePath(u"Rekenen"_s));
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
