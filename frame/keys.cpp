#include "keys.h"

using namespace Qt::Literals::StringLiterals;

namespace frame {

const QList<ActionKey>& actionKeys() {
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
    return Qt::Key_unknown;
}

QString keysHelpText() {
    const QString indent(24, u' ');
    QString t = u"\nToetsen (in elk programma dezelfde):\n"_s;
    auto line = [&](const QString& key, QString meaning) {
        meaning.replace(u"\n"_s, u"\n"_s + indent);
        t += u"  "_s + key.leftJustified(22) + meaning + u'\n';
    };
    for (const ActionKey& k : actionKeys())
        line(QString::fromUtf16(k.keyName), QString::fromUtf16(k.meaning));
    line(u"F6, Shift+F6"_s, u"naar het volgende (vorige) deel van het venster: de\n"
                            u"oefening, de instellingen, de rij prentjes; daarin\n"
                            u"gaan Tab en de pijltjes verder en doet Spatie wat\n"
                            u"een klik doet"_s);
    line(u"Spatie"_s, u"Honderdveld, mode 5: kiest het vakje met de focus"_s);
    line(u"U, M, S"_s, u"Kloklezen, klok zetten: neemt de uur-, minuten- of\n"
                       u"secondewijzer op; de pijltjes zetten hem een streepje\n"
                       u"verder, Page Up en Page Down vijf; Spatie of Enter legt\n"
                       u"hem neer"_s);
    return t;
}

} // namespace frame
