#pragma once
// The command line of every program of the suite, as plain values: what was asked for (help,
// version, the list of settings, presets, lock, zoom), the checks of a preset against the settings
// a window has, and every text the command line prints, in Dutch. Option names are English, as is
// usual on the desktop. Without any option a program behaves exactly as it does without a command
// line: the options only add.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace frame {

// The exit status of a program whose command line or preset was refused.
inline constexpr int kRefusedStatus = 2;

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
    std::optional<double> zoom;
    QString zoomText; // the factor as given, passed on by the menu
    QList<Preset> presets;
    QString error;
};

// Which options a program reads: the exercise programs all of them, the menu only --help,
// --version and --zoom (it has no settings).
enum class OptionSet { Program, Menu };

// Reads the arguments (the program's path first, as argv gives them). The options Qt reads
// itself (-platform, -style, ...) are left to Qt.
Options parseOptions(const QStringList& arguments, const QString& program, OptionSet set);

// The arguments with the options Qt reads itself taken out (the program's path stays first).
QStringList withoutQtOptions(const QStringList& arguments);

// A settings control of a window, as the command line sees it.
struct Setting {
    enum class Kind {
        Number,   // a numeric field: a whole number of at most maxLength characters
        CheckBox, // on or off
        Radio,    // on (choosing one of a set)
        Fixed,    // shown but out of the pupil's reach: cannot be preset
    };
    QString name; // the layout name (objectName)
    Kind kind = Kind::Number;
    QString caption; // what the window shows beside it
    QString value;   // the default: the field's text, or "on"/"off"
    int maxLength = 0;
    QString group; // a radio button: the set it chooses from (only one of them can be on)
};

// What a setting accepts, as --list-settings and the refusals say it.
QString acceptsText(const Setting& setting);

// The presets checked against the window's settings, all before any is applied: an unknown name,
// a name given twice, a value the control cannot take, or two radio buttons of one set both on
// refuses the whole preset. Returns the
// message, or empty when every preset is accepted.
QString checkPresets(const QList<Setting>& settings, const QList<Preset>& presets,
                     const QString& program);

// The texts the command line prints.
QString helpText(const QString& program, OptionSet set, const QString& example);
QString versionText(const QString& program);
QString settingsListText(const QString& program, const QList<Setting>& settings);

// The suite's version, from the build ("1.0").
QString suiteVersion();

} // namespace frame
