#pragma once
// What the random pupil knows of an exercise program beyond its record, written in the program's
// own folder (`<program>/tests/randompupil.cpp`, `<program>::randomPupil()`) and listed by the
// build: the runs, their variants (locked, adaptive, remembering, accessible) and the tests of the
// invariants are made here from the records and these rows, and name no program.

#include "monkey/programs.h"
#include "programrecord.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace monkey {

class Pupil;

// A state a test puts a newly opened window in, and what the invariants say of it.
struct InvariantCase {
    QString name{};
    std::function<void(QWidget& window, Pupil& pupil, Fakes& fakes)> change{};
    QString complaint{}; // a part of the complaint; empty: the state is sound
};

// A fault the random runs found, as a plain case that shows it, written with Qt Test's macros.
struct Regression {
    QString name{};
    std::function<void()> test{};
};

struct ProgramRow {
    const frame::ProgramRecord* record = nullptr;
    // Extra invariant of this program: empty when it holds, otherwise what is wrong.
    std::function<QString(QWidget& window, const Fakes&)> invariant{};
    // The right answer for the focused control, or empty when the program cannot tell.
    std::function<QString(QWidget& window, QWidget* focus)> answer{};
    // The presets (Name=value) of the row that starts the program with --lock. Where there is a
    // timer it is preset too: RESET sets it to 0, and the lock puts it back.
    QStringList lockedPresets{};
    // The control a pupil clicks to show the settings fields, where the window opens without them.
    QString settingsShownBy{};
    QList<InvariantCase> invariantCases{};
    QList<Regression> regressions{};
};

// Every exercise program's row, in the suite's order, made by the build (rekenen_program_list).
const std::vector<ProgramRow>& programRows();

} // namespace monkey
