#pragma once
// What a program of the suite is, written once in the program's own folder (`<program>/program.h`)
// and read by everything else: its main(), the tests, the random pupil and the benches. Nothing
// outside the folder writes out a program's name, settings groups, ladder or window again.

#include "adaptive.h"
#include "keys.h"
#include "options.h"
#include "services.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace frame {

// Written with designated initializers in the program's program.cpp; every member has a default,
// so a record names only what it has.
struct ProgramRecord {
    QString name{};          // the program's name ("Delen"): its file, its levels, its messages
    QString caption{};       // the window's caption, with the version ("Delen v.7.01 (QVK)")
    QString presetExample{}; // the example preset of --help ("Term2=5")
    Ladder ladder{};         // the rungs of --adaptive, easiest first
    // The groups of the window whose controls the command line presets and locks.
    QStringList settingsGroups{QStringLiteral("Instellingen")};
    QString applicationTitle{}; // where it differs from the name, the title the desktop shows
    QSize clientSize{};         // the window's fixed size, from which the zoom is fitted
    // A new window, not yet shown; tests pass their own clock and random source.
    std::function<std::unique_ptr<QWidget>(Services)> makeWindow{};
    QList<ProgramKey> keys{}; // the program's own keys: keys.h lists every program's in --help

    // The start menu's own; an exercise program leaves them as they are.
    OptionSet optionSet = OptionSet::Program; // the options its command line reads
    bool frameless = false;  // the window has no desktop frame: the zoom leaves no room for one
    bool sharedFonts = true; // prepareApplication (startup.h): the menu draws its own pictures
    std::function<void()> withoutInstalledIcon{}; // where no installed icon is found
    // Where set, makes the window instead of makeWindow, from the options a program that starts
    // others passes on to them (CommandLine::passedOn).
    std::function<std::unique_ptr<QWidget>(const QStringList& passedOn)> makeStartingWindow{};
    // Without a window manager (a virtual screen) nothing else makes the window active.
    bool activateWhenShown = false;
};

// The window maker of a record: `.makeWindow = frame::makeWindowOf<TForm1>`.
template <class Window> std::unique_ptr<QWidget> makeWindowOf(Services services) {
    return std::make_unique<Window>(services);
}

// Every exercise program of the build, in the suite's order. The list is made by the build
// (rekenen_program_list), from the programs' own records; a target that reads it links
// `rekenen_programs`.
const std::vector<const ProgramRecord*>& programs();

} // namespace frame
