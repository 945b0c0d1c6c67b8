#pragma once
// The command line of every program of the suite, as plain values: what was asked for (help,
// version, the list of settings, presets, lock, zoom), the checks of a preset against the settings
// a window has, and every text the command line prints, in Dutch. Option names are English, as is
// usual on the desktop. Without any option a program behaves exactly as it does without a command
// line: the options only add.

#include "keys.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace frame {

// The exit status of a program whose command line or preset was refused.
inline constexpr int kRefusedStatus = 2;

// The exit status of a program started without a screen to show its window on.
inline constexpr int kNoScreenStatus = 1;

// The smallest and largest zoom factor.
inline constexpr double kSmallestZoom = 1.0;
inline constexpr double kLargestZoom = 4.0;

// One preset, `--set NAME=VALUE`.
struct Preset {
    QString name;
    QString value;
    bool operator==(const Preset&) const = default;
};

// What the command line asks for. `error` is the Dutch message of a refused command line (empty
// when it was accepted); the program then prints it and ends with kRefusedStatus.
struct Options {
    bool help = false;
    bool version = false;
    bool listSettings = false;
    bool lock = false;
    bool accessible = false; // --accessible: every control by keyboard, verdicts also in signs
    bool check = false;      // check the command line as a start would, and stop
    std::optional<double> zoom;
    bool zoomFit = false; // --zoom fit: the largest factor at which the window fits its screen
    QString zoomText;     // the factor as given ("1,5", "fit"), passed on by the menu
    QList<Preset> presets;
    bool adaptive = false; // practice at the pupil's own level
    bool remember = false; // with --adaptive: the rung reached is kept for the next start
    bool forget = false;   // deletes the remembered rungs and ends
    QString error;
};

// Which options a program reads: the exercise programs all of them, the menu only --help,
// --version, --check, --zoom and the options of --adaptive, which it passes on (it has no
// settings).
enum class OptionSet { Program, Menu };

// Reads the arguments (the program's path first, as argv gives them). The options Qt reads
// itself (-platform, -style, ...) are left to Qt.
Options parseOptions(const QStringList& arguments, const QString& program, OptionSet set);

// The arguments with the options Qt reads itself taken out (the program's path stays first).
QStringList withoutQtOptions(const QStringList& arguments);

// A settings control of a window, as the command line sees it.
struct Setting {
    enum class Kind {
        Number,   // a numeric field: a whole number from minimum to maximum
        CheckBox, // on or off
        Radio,    // on (choosing one of a set)
        Fixed,    // shown but out of the pupil's reach: cannot be preset
    };
    // How the boxes of one group stand together: a preset the window's own rule would undo, or
    // two boxes on that exclude each other, is refused.
    enum class Together {
        Free,       // no rule
        OneOf,      // exactly one is on: turning one on turns the others off
        AtLeastOne, // the last one on cannot be turned off
    };
    QString name; // the layout name (objectName)
    Kind kind = Kind::Number;
    QString caption;   // what the window shows beside it
    QString value;     // the default: the field's text, or "on"/"off"
    int maxLength = 0; // a number: the characters a pupil can type into the field
    // A number: the values the program's exercises can use, and what some of them mean in words
    // ("geen grens" for 0, say).
    int minimum = 0;
    int maximum = 0;
    QList<std::pair<int, QString>> meanings;
    QString group; // a box or radio button: the set it belongs to (empty: none)
    Together together = Together::Free;
    QStringList groupNames; // the layout names of the whole set, in the window's order
};

// What a setting accepts, in words, as --list-settings and the refusals say it.
QString acceptsText(const Setting& setting);

// The presets checked against the window's settings, all before any is applied: an unknown name,
// a name given twice, a value the control cannot take (for a number: outside the range the
// exercises can use), two boxes or radio buttons on that exclude each other, or a box turned off
// that its group must keep on refuses the whole preset. Returns the message, or empty when every
// preset is accepted.
QString checkPresets(const QList<Setting>& settings, const QList<Preset>& presets,
                     const QString& program);

// What a box preset means: on for "on", "aan" or "ja", off for "off", "uit" or "nee" (in any
// case), nothing for anything else.
std::optional<bool> switchValue(const QString& value);

// The presets with every box's value as "on" or "off", as the window applies them.
QList<Preset> normalizedPresets(const QList<Setting>& settings, const QList<Preset>& presets);

// The name of `names` a misspelt one was most likely meant to be (case aside, a few letters added,
// left out, changed or swapped), or empty when none is close.
QString nearestName(const QString& given, const QStringList& names);

// Whether a refused start also shows its message in a dialog: when it was started from the
// desktop (standard error is no terminal, so the line is seen by no one) and there is a screen,
// but never for --check, which answers on standard error alone.
bool refusalInADialog(bool standardErrorIsTerminal, bool screen, bool check);

// The texts the command line prints. The program's own version is the one its window shows
// ("v.7.01"); the menu has none. A program's help lists the keys, with the programs' own `keys`.
QString helpText(const QString& program, OptionSet set, const QString& example,
                 const std::vector<ProgramKeys>& keys = {});
QString versionText(const QString& program, const QString& programVersion = {});
QString settingsListText(const QString& program, const QList<Setting>& settings);
// What --check prints for a command line that a start would accept.
QString checkedText();
// The one line of a normal start without a screen.
QString noScreenText(const QString& program);
// The one line of a zoom lowered so that the window fits its screen.
QString zoomLoweredText(const QString& program, const QString& asked, double factor);

// The version in a window's caption: "v.7.01" from "Delen v.7.01 (QVK)", or empty.
QString versionInCaption(const QString& caption);

// The largest factor from kSmallestZoom to `largest`, in hundredths, at which a window of
// `window` pixels with a frame of `frame` (both at the desktop's own scale) fits in `available`.
// A window that does not fit even at kSmallestZoom gets kSmallestZoom.
double fittingZoom(QSize window, QSize frame, QSize available, double largest = kLargestZoom);

// --zoom once the screen is measured: the factor the window gets, and the line that says the
// factor asked for was lowered to it (empty when that factor fits, and always for fit).
struct SettledZoom {
    double factor = 1;
    QString line;
};
SettledZoom settleZoom(const QString& program, const Options& options, QSize window, QSize frame,
                       QSize available);

// The suite's version, from the build ("1.0").
QString suiteVersion();

} // namespace frame
