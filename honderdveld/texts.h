/*
 * Holds the Dutch texts the exercise window shows, all as constants read once at start-up.
 * kControlTexts pairs each control's object name with its tooltip and its help-bar text; the
 * window applies the whole list in one pass, and an empty tooltip or help text is kept as an empty
 * string. The cells share one help text that is not fixed, so cellHelp supplies it from the
 * current mode each time the help bar asks for it. kModeMeanings gives the mode field its list of
 * valid values, 0 to 5, each with a description for the teacher.
 */
#pragma once
// Every text Honderdveld shows: captions, hints (tooltips) and help-bar texts, by control name.
// "\r" starts a new line in the help bar.

#include "helpbar.h"

#include <QList>
#include <QString>
#include <utility>

namespace honderdveld {

using frame::ControlText;

// Window title, handed to the exercise-window setup together with the client size.
inline const QString kCaption = QStringLiteral("Honderdveld v.1 (QVK)");

// Tooltips and fixed help texts. The cells' help text depends on the mode (cellHelp below).
inline const QVector<ControlText> kControlTexts = {
    {u"Label6", u"Aantal behaalde punten", u"Dit is het totaal aantal behaalde punten."},
    {u"Label8", u"Maximum aantal punten", u"Het maximum aantal punten."},
    {u"StopKnop", u"Stop het programma.", u"\rHet programma beëindigen."},
    {u"TimerMinuten", u"Indien de timer moet gebruikt worden, hier het aantal minuten invullen.",
     u"Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\rAls "
     u"deze waarde groter is dan \"0\", verschijnt boven de oefening een startknop om de timer "
     u"starten.\rAls de timer afgelopen is, verschijnt een venster met de uitslag van de "
     u"oefening.\rGebruik de resetknop om het programma te herstellen."},
    {u"Label4", u"",
     u"Als de timer gebruikt word, hier het aantal minuten invullen, waarna een \"startknop\" "
     u"verschijnt."},
    {u"Image1", u"Info over het Programma.", u"Info."},
    {u"ResetKnop", u"Programma herstellen", u"Het programma terug herstellen."},
    {u"Startknop", u"Starten van de timer-oefening", u"De timer-oefening starten."},
    {u"TimerVenster", u"Aftelklok", u"De aftelklok van de timer-oefening."},
    {u"Label1", u"Dit is het type van de oefening.",
     u"Elke mode vertegenwoordigd een andere aanpak van de oefening."},
    {u"Level", u"Dit is het type van de oefening.",
     u"Elke mode vertegenwoordigd een andere aanpak van de oefening."},
    {u"VolgendeOpgave", u"Ga naar de volgende oefening en pas de punten aan.",
     u"Deze knop past de punten aan en maakt een nieuwe opgave."},
    {u"Controleer", u"Controle van de oplossing.",
     u"Deze knop ingeduwd houden om de oplossing te controleren.\rRood = fout\rGroen = juist."},
    {u"Opgave", u"",
     u"Dit is de opgave.\rU dient de juiste oplossing aan te duiden in het honderdveld, door het "
     u"overeenkomend vakje aan te klikken (het vakje wordt dan wit)."},
    {u"Optellen", u"",
     u"Als deze optie is aangevinkt, zal deze bewerking ook gebruikt worden in de opgave."},
    {u"Aftrekken", u"",
     u"Als deze optie is aangevinkt, zal deze bewerking ook gebruikt worden in de opgave."},
    {u"Vermenigvuldigen", u"",
     u"Als deze optie is aangevinkt, zal deze bewerking ook gebruikt worden in de opgave."},
    {u"Delen", u"",
     u"Als deze optie is aangevinkt, zal deze bewerking ook gebruikt worden in de opgave."},
    {u"Help", u"Context-gevoelig help-menu.", u""},
};

// The help text of every cell, by mode.
inline QString cellHelp(int mode) {
    // Mode 5 opens no cells for typing: the pupil picks the cell of the sum's answer, so its help
    // speaks of making a cell white.
    if (mode == 5)
        return QStringLiteral("Maak in het honderdveld het juiste vakje (de oplossing) wit.");
    // Mode 4 opens a single cell, hence the singular text.
    if (mode == 4) return QStringLiteral("Vul het witte vakje in met het juiste getal.");
    // Modes 0 to 3 open ten cells; any other value also lands here, e.g. cellHelp(2) or
    // cellHelp(7) both give this plural text.
    return QStringLiteral("Vul de witte vakjes in met het juiste getal.");
}

// Captions.
inline const QString kSettingsCaption = QStringLiteral("Instellingen");
// Also the accessible name of the mode field; the stated range matches the preset range 0 to 5 set
// on that field.
inline const QString kLevelCaption = QStringLiteral("Mode (0 -> 5) :");
// Also the accessible name of the minutes field, whose label is right-aligned just left of it.
inline const QString kTimerCaption = QStringLiteral("Timer (minuten) :");
// What each mode asks of the pupil, in words for the teacher (the list of settings).
inline const QList<std::pair<int, QString>> kModeMeanings = {
    {0, QStringLiteral("tien vakjes invullen, met de kolom- en de rijnummers erbij")},
    {1, QStringLiteral("tien vakjes invullen, met alleen de rijnummers erbij")},
    {2, QStringLiteral("tien vakjes invullen, met alleen de kolomnummers erbij")},
    {3, QStringLiteral("tien vakjes invullen, zonder nummers")},
    {4, QStringLiteral("één vakje invullen, zonder nummers")},
    {5, QStringLiteral("een som uitrekenen en het vakje van de uitkomst aanklikken")},
};
// Captions of the four operation boxes, drawn left of each box; the boxes are right-aligned, so
// each caption's width decides where its box lands.
inline const QString kAddCaption = QStringLiteral("Optellen :");
inline const QString kSubtractCaption = QStringLiteral("Aftrekken : "); // with its trailing blank
inline const QString kMultiplyCaption = QStringLiteral("Vermenigvuldigen :");
inline const QString kDivideCaption = QStringLiteral("Delen :");
// Drawn by a button that wraps its caption, so the two words may break over two lines.
inline const QString kNextCaption = QStringLiteral("Volgende Opgave");
inline const QString kCheckCaption = QStringLiteral("Controleer");
// Shown in the countdown before a timed run starts and again after it is reset.
inline const QString kStartTimerText = QStringLiteral("00:00:00");

// The info panel.
inline const QString kInfoIntro = QStringLiteral("Een product van :");
// Also the accessible name of the program icon in the info panel.
inline const QString kInfoTitle = QStringLiteral("Honderveld v.1");
// Placed in a fixed box of 470 by 44 pixels in the info panel.
inline const QString kInfoDescription =
    QStringLiteral("Een programma om te oefenen met het honderdveld (5 verschillende modi)");

} // namespace honderdveld
