#pragma once
// The keys of the suite: one key for each action of a button or picture, the same key in every
// program, and the key that moves the focus between the parts of a window. They are additions:
// without them every window works as it always did. Function keys, so that they never meet the
// digits and commas typed in an answer field, and a line edit never takes them for itself.

#include <QList>
#include <QString>
#include <Qt>
#include <vector>

namespace frame {

enum class KeyAction {
    Info,  // the info picture: the info panel
    Check, // CONTROLEER, Controleer, "?"; where the check shows while held, held with the key
    Next,  // the next sheet, task or exercise (VOLGENDE OEFENING, Volgende Opgave, OK)
    Start, // START of the timed run
    Reset, // RESET of the timed run
    Print, // the printer picture: the print dialog
    Stop,  // the stop picture: closes the program
};

struct ActionKey {
    KeyAction action;
    Qt::Key key;
    const char16_t* keyName;
    const char16_t* meaning; // Dutch, as --help lists it
};

// The one table of action keys, in the order --help lists them.
const QList<ActionKey>& actionKeys();
Qt::Key keyFor(KeyAction action);

// Moves the focus to the next part of the window (with Shift: the previous one).
inline constexpr Qt::Key kPartKey = Qt::Key_F6;

// A key of a program's own, beside the keys every program has (its record's keys).
struct ProgramKey {
    QString keys{}; // as the help shows them ("Spatie")
    QString does{}; // what they do there, after the program's name ("mode 5: kiest ...")
};

struct ProgramKeys {
    QString program;
    QList<ProgramKey> keys;
};

// The own keys of every program that has some, in the suite's order: the same as their records'
// keys. The list is made by the build (rekenen_program_list over the programs declared with
// KEYS); a target that reads it links `rekenen_program_keys`.
const std::vector<ProgramKeys>& programKeys();

// The keys as --help lists them, one per line, indented as its options: every program's the
// same, then each program's own, by the program's name.
QString keysHelpText(const std::vector<ProgramKeys>& programs = {});

} // namespace frame
