#pragma once
// How a pupil plays a program's window, written once in the program's own folder
// (`<program>/tests/pupil.cpp`) and read by the shared window tests: how to begin, give a right or
// a wrong answer, check, go on and hand in, by the mouse or by keys alone, and what a shared table
// needs to know of the window that it cannot read from the window itself. The build lists every
// program's pupil in frame::test::pupils().

#include "checkboxes.h"
#include "openedwindow.h"
#include "programrecord.h"
#include "signs.h"
#include "verdictshown.h"

#include <QAccessible>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace frame::test {

struct Pupil {
    const ProgramRecord* program = nullptr;

    // From start-up to where the settings with the timer's minutes show (in most windows there).
    std::function<void(QWidget&)> toSettings = [](QWidget&) {};
    // From start-up to the first exercise.
    std::function<void(QWidget&)> begin = [](QWidget&) {};
    // Answers everything on screen right (one sheet or one task), without handing it in.
    std::function<void(QWidget&)> answerRight = [](QWidget&) {};
    // Answers the work on screen (right or wrong) and hands it in, until one unit is scored.
    std::function<void(QWidget&, bool right)> unit = [](QWidget&, bool) {};
    // One unit of work answered all wrong and checked, then corrected, checked again and handed
    // in: the marks of the second check are all right.
    std::function<void(QWidget&)> correctedUnit = [](QWidget&) {};

    // By keys alone, from the focus the window gives at start-up. Each way of doing some work a
    // pupil would lose (answers, marks, points), named by what follows the program's name in a
    // table row ("" for the first).
    struct KeyWork {
        QString name;
        std::function<void(OpenedWindow&)> does;
    };
    QList<KeyWork> keyWork;
    // A task answered by keys, ready for the next key (F3); a worksheet answers and checks.
    std::function<void(OpenedWindow&)> answerTaskByKeys = [](OpenedWindow&) {};
    // The series after one answered task and the next key; empty in a worksheet window.
    QString seriesAfterNext;
    // The colour a held check shows on the window (a right answer: `checkRight`); none in a
    // worksheet window.
    std::function<std::function<QColor()>(OpenedWindow&)> checkShown;
    std::function<QColor()> checkRight;
    // What the pupil does at start-up before a key whose control is hidden, and whether the next
    // key's control is hidden then.
    std::function<void(OpenedWindow&)> beforeHiddenKey = [](OpenedWindow&) {};
    bool nextHiddenAtStart = true;

    // The timed run's controls by their layout names, and what the countdown shows right after
    // START; none in a window without the timed mode.
    struct Timer {
        QString reset = QStringLiteral("OKKnop1");
        QString countdown = QStringLiteral("KlokVenster");
        QString shownAtStart{};
    };
    std::optional<Timer> timer;
    int sheetRows = 0; // the rows of a sheet in a worksheet window

    // The numeric settings fields: the name, the first text and the series a new whole number
    // starts with, and what a restored entry does besides.
    struct NumberField {
        QString name;
        QString initial;
        QString freshSeries;
        bool enterValidates = true;   // Enter checks the entry (not where it is a panel's OK)
        bool restartsOnEnter = false; // a restored entry with Enter starts a new series
        bool restartsOnLeave = false; // a restored entry starts a new series however left
        bool oneCharacter = false;    // one character only: no comma number to type
    };
    QList<NumberField> numberFields;
    // A new whole number for a field, as typed (blanks around it are removed) and as then shown.
    QString newNumberTyped;
    QString newNumberShown;
    // Something to lose (points or a later sheet); a click on a control that takes the focus from
    // a settings field; the exercise on screen, as text.
    std::function<void(OpenedWindow&)> playOn = [](OpenedWindow&) {};
    std::function<void(OpenedWindow&)> leaveField = [](OpenedWindow&) {};
    std::function<QString(OpenedWindow&)> exerciseShown = [](OpenedWindow&) { return QString(); };

    // The help bar: a control's text, as the program must show it ("\r" is a line break), then
    // the mouse on an empty place of an area, which clears the bar or not.
    struct HelpRow {
        QString control;
        QString help;
        QString area;
        QPoint at;
        bool clears = true;
    };
    QList<HelpRow> helpRows;
    // The window's further states with help texts of their own: each shown in turn, with `look`
    // run there.
    std::function<void(OpenedWindow&, const std::function<void()>& look)> helpStates =
        [](OpenedWindow&, const std::function<void()>&) {};

    // The accessible look. The window's states besides the start, the result screen and the info
    // panel (answers checked, a panel of choices), `contrast(state)` run in each.
    using Contrast = std::function<void(const char* state)>;
    std::function<void(OpenedWindow&, const Contrast& contrast)> lookStates =
        [](OpenedWindow&, const Contrast&) {};
    // Verifies that the settings controls and pictures are in the Tab order, and what follows the
    // keyboard.
    std::function<void(OpenedWindow&)> accessibleReach = [](OpenedWindow&) {};
    // What a control paints its text on where it draws its own face (an invalid colour elsewhere).
    std::function<QColor(const QWidget&)> ownBackground = [](const QWidget&) { return QColor(); };

    // The command line. Presets (--set values) and what tells that the window shows them (empty
    // when it does); the next sheet or task; what comes before START once they are applied.
    QStringList presets;
    std::function<QString(QWidget&)> showsPresets = [](QWidget&) { return QString(); };
    std::function<void(QWidget&)> next = [](QWidget&) {};
    std::function<void(QWidget&)> beginPreset = [](QWidget&) {};
    // Presets in the teacher's words (aan/uit, ja/nee) and the buttons they then leave checked or
    // not.
    QStringList presetsInWords;
    QList<std::pair<QString, bool>> checkedByWords;
    // Each numeric setting with the smallest and largest value a preset may give it.
    struct Range {
        QString name;
        int minimum;
        int maximum;
    };
    QList<Range> presetRanges;
    // Presets the window would undo or clamp, refused with these words after "<program>: ", or
    // accepted (no words) and shown.
    struct PresetCase {
        QString name;
        QStringList presets;
        QString refusal;
    };
    QList<PresetCase> presetCases;
    QStringList disabledAtStart;      // settings controls the window starts with disabled
    bool lockLookTestedApart = false; // the look of the locked settings has a test of its own

    // The sign boxes where the window has them (none elsewhere), and the signs the tasks are then
    // made with.
    std::function<const SignBoxes&(QWidget&)> signBoxes;
    std::function<Signs(QWidget&)> signs;

    // Worksheet printing, where the window has the printer image: the exercises a printed sheet
    // holds and the A4 pages each sheet fills in 12-point type; the text of one printed sheet
    // of the last print run (the exercises, or with `solutions` the solutions); whether a
    // worksheet was made; screen row 1's exercise, and the last printed one written the same way,
    // with its answer.
    struct Printed {
        int exercises = 0;
        int pages = 0;
        std::function<QString(QWidget&, const QString& title, bool solutions)> page;
        std::function<bool(QWidget&)> worksheetMade;
        std::function<QString(QWidget&)> row1;
        std::function<QString(QWidget&)> lastPrinted;
        std::function<QString(QWidget&)> lastSolution;
    };
    std::optional<Printed> printed;

    // What assistive technology hears. The clickable pictures and labels by layout name; the
    // labels that show a value, and what a pupil does so that each of them shows a new one.
    QStringList pictures;
    QStringList valueLabels;
    std::function<void(OpenedWindow&)> playHeard = [](OpenedWindow&) {};
    // In a worksheet window, the row's parts (after "Oef<row>") whose numbers an answer field's
    // description holds, in order; none where the program's own check covers it.
    QStringList answerDescribedBy;
    // One control in one state of the window (from its start), and the description heard of it.
    struct HeardRow {
        QString name;
        std::function<QWidget*(OpenedWindow&)> state;
        QString description;
    };
    QList<HeardRow> heardRows;
    // The program's own checks of what is heard, each from the window's start; `updates` tells
    // what assistive technology was sent since it was last cleared.
    struct SentUpdates {
        std::function<void()> clear;
        std::function<bool(const QObject*, QAccessible::Event)> sent;
    };
    struct HeardCheck {
        QString name;
        std::function<void(OpenedWindow&, const SentUpdates& updates)> check;
    };
    QList<HeardCheck> heardChecks;
    // The controls of the window that show a verdict after a check.
    QList<VerdictControl> verdictControls;
};

// Every program's pupil, in the order of frame::programs(). Made by the build.
const std::vector<const Pupil*>& pupils();

// The pupil of the program with this name.
inline const Pupil& pupil(const QString& name) {
    for (const Pupil* p : pupils())
        if (p->program->name == name) return *p;
    qFatal("no pupil for %s", qPrintable(name));
}

// Clicks the window's visible button of this name.
inline void clickButton(QWidget& w, const QString& name) {
    auto* b = w.findChild<QPushButton*>(name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY2(b->isVisible(), qPrintable(name + QStringLiteral(" is hidden")));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Presses a check button and lets it go, as the pupil does with the mouse.
inline void holdCheck(QWidget* button) {
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

} // namespace frame::test

namespace frame::test {

// The pupil of a worksheet window (built on the frame's sheet window) of `sheetRows` rows: every
// row answered with the sheet's right answer, or "x"; CONTROLEER checks and the next sheet hands
// in.
Pupil sheetPupil(const ProgramRecord& program, int sheetRows);

} // namespace frame::test
