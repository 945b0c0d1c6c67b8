/*
 * Holds the suite's single table of action keys and turns it into the key lines of the help text.
 * keyFor looks an action up by scanning the table. keysHelpText writes the table's rows in table
 * order, then a fixed line for the part key, then every program's own keys sorted by program name,
 * all in one two-column layout.
 */
#include "keys.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace frame {

const QList<ActionKey>& actionKeys() {
    // A function-local static, built on the first call and shared after; its row order is the
    // order the help prints.
    static const QList<ActionKey> keys{
        {KeyAction::Info, Qt::Key_F1, u"F1", u"info (het blauwe infovenster)"},
        {KeyAction::Check, Qt::Key_F2, u"F2",
         u"controleren (CONTROLEER, Controleer, ?); ingedrukt houden\n"
         u"houdt de controle vast"},
        {KeyAction::Next, Qt::Key_F3, u"F3", u"volgende: VOLGENDE OEFENING, Volgende Opgave, OK"},
        {KeyAction::Start, Qt::Key_F4, u"F4", u"START van de timer"},
        {KeyAction::Reset, Qt::Key_F5, u"F5", u"RESET van de timer"},
        {KeyAction::Print, Qt::Key_F7, u"F7", u"afdrukken (de printer)"},
        {KeyAction::Stop, Qt::Key_F8, u"F8", u"stop: sluit het programma"},
    };
    return keys;
}

Qt::Key keyFor(KeyAction action) {
    for (const ActionKey& k : actionKeys())
        if (k.action == action) return k.key;
    // Every KeyAction enumerator has a row, so this is reached only for a value outside the enum.
    return Qt::Key_unknown;
}

QString keysHelpText(const std::vector<ProgramKeys>& programs) {
    // Two leading blanks plus a key column of 22 make 24, so the continuation lines of a meaning
    // start under its first line.
    const QString indent(24, u' ');
    QString t = u"\nToetsen (in elk programma dezelfde):\n"_s;
    auto line = [&](const QString& key, QString meaning) {
        meaning.replace(u"\n"_s, u"\n"_s + indent);
        // leftJustified pads but does not truncate: a key text longer than 22 characters pushes
        // its meaning further right.
        t += u"  "_s + key.leftJustified(22) + meaning + u'\n';
    };
    for (const ActionKey& k : actionKeys())
        line(QString::fromUtf16(k.keyName), QString::fromUtf16(k.meaning));
    line(u"F6, Shift+F6"_s, u"naar het volgende (vorige) deel van het venster: de\n"
                            u"oefening, de instellingen, de rij prentjes; daarin\n"
                            u"gaan Tab en de pijltjes verder en doet Spatie wat\n"
                            u"een klik doet"_s);
    // The programs' own keys by the program's name, as a reader looks them up.
    std::vector<ProgramKeys> byName = programs;
    // Sorted on a copy, so the caller's list keeps its order; std::sort is not stable, so two
    // entries with the same program name may come out in either order.
    std::sort(byName.begin(), byName.end(),
              [](const ProgramKeys& a, const ProgramKeys& b) { return a.program < b.program; });
    for (const ProgramKeys& program : byName)
        for (const ProgramKey& key : program.keys)
            line(key.keys, program.program + u", "_s + key.does);
    return t;
}

} // namespace frame
