#include "programs.h"

#include "delen/window.h"
#include "oefeningenmenu.h"
#include "splitsen/window.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    for (const QString& path : f.starter.started) {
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
