#pragma once
// Every text Kloklezen shows: captions, hints (tooltips) and help-bar texts, by control name.
// "\r" starts a new line in the help bar. Texts that change with the exercise direction are kept
// apart and chosen by the window.

#include "helpbar.h"

#include <QString>
#include <QVector>

namespace kloklezen {

using frame::ControlText;

inline const QString kCaption = QStringLiteral("Kloklezen v.2.1 (QVK)");
// The name the desktop knows the program by; the window keeps its own caption.
inline const QString kApplicationTitle = QStringLiteral("Kloklezen");

// The memo's help text, also written by its text area.
inline constexpr const char16_t* kMemoHelp = u"Info in verband met de instellingen.";

// Tooltips and fixed help texts. The entry fields' and knobs' help texts depend on the direction
// (below); the entry fields show their tooltips only in the analog-to-digital direction.
inline const QVector<ControlText> kControlTexts = {
    {u"Label6", u"Aantal behaalde punten", u"Dit is het totaal aantal behaalde punten."},
    {u"Label8", u"Maximum aantal punten", u"Het maximum aantal punten."},
    {u"Image4", u"Stop het programma.", u"\rHet programma beëindigen."},
    {u"Image1", u"Info over het Programma.", u"Info."},
    {u"Label4", u"",
     u"Al de timer gebruikt word, hier het aantal minuten invullen, waarna een \"startknop\" "
     u"verschijnt."},
    {u"TimerMinuten", u"Indien de timer moet gebruikt worden, hier het aantal minuten invullen.",
     u"Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld "
     u"worden.\rAls deze waarde groter is dan \"0\", verschijnt boven de oefening een startknop "
     u"om de timer starten.\rAls de timer afgelopen is, verschijnt een venster met de uitslag "
     u"van de oefening.\rGebruik de resetknop om het programma te herstellen."},
    {u"SecondenAan", u"Secondenwijzer in/uit schakelen", u"Secondenwijzer in/uit schakelen."},
    {u"WijzerCorrectie",
     u"Uurwijzerstand corrigeren volgens aantal  minuten , of op exacte  uurpositie houden",
     u"Uitgevinkt blijft de uurwijzer op het exacte uur staan.\rAangevinkt wordt de stand van "
     u"de uurwijzer gecorrigeerd volgens het aantal minuten."},
    {u"VraagtekenAan",
     u"De mogelijkheid in/uit schakelen om  via het vraagteken te weten of de oplossing juist is",
     u"Aangevinkt, verschijnt tijdens de oefening een knop met een vraagteken. Als je hierop "
     u"duwt, dan krijg je te zien of de opdracht goed is ingevuld.\rGroen = goed "
     u"ingevuld.\rRood = fout ingevuld."},
    {u"TwaalfUren", u"Hier kies je voor een 12-uren klok",
     u"Aangevinkt wordt gewerkt met een 12-uren klok."},
    {u"VierentwintigUren", u"Hier kies je voor een 24-uren klok",
     u"Aangevinkt wordt gewerkt met een 24-uren klok."},
    {u"Cijfers", u"Uurwerk met gewone  cijfers",
     u"Aangevinkt worden de uren aangegeven met gewone cijfers."},
    {u"Punten", u"Uurwerk zonder cijfers", u"Aangevinkt worden de uren aangegeven zonder cijfers."},
    {u"Romeins", u"Uurwerk met romeinse cijfers",
     u"Aangevinkt worden de uren aangegeven met Romeinse cijfers."},
    {u"Help", u"Context-gevoelig help-menu.", u""},
    {u"Startknop", u"Starten van de timer-oefening", u"De timer-oefening starten."},
    {u"OKKnop1", u"Programma herstellen", u"Het programma terug herstellen."},
    {u"KlokVenster", u"Aftelklok", u"De aftelklok van de timer-oefening."},
    {u"DigitaalAnaloog", u"Start Oefening Digitaal -> Analoog omzetten.",
     u"Omzetten van digitaal naar analoog."},
    {u"AnaloogDigitaal", u"Start Oefening Analoog -> Digitaal omzetten.",
     u"Omzetten van analoog naar digitaal."},
    {u"DigiKlok", u"Digitale klok", u"Digitale klok."},
    {u"UrenAan", u"Enkel oefenen met gehele uren.",
     u"Deze keuze nemen voor het oefenen met gehele uren."},
    {u"HalveUrenAan", u"Enkel oefenen met halve uren.",
     u"Deze keuze nemen voor het oefenen met halve uren."},
    {u"KwartierenAan", u"Enkel oefenen met kwartieren.",
     u"Deze keuze nemen voor het oefenen met kwartieren."},
    {u"MinutenAan", u"Oefenen met alle tijden.",
     u"Deze keuze nemen voor het oefenen met alle tijden (uren,minuten,seconden)."},
    {u"Notitie%1", u"Kies de notitiestijl",
     u"De notitiestijl is de wijze waarop de invoer moet gebeuren."},
    {u"KeuzePaneelTerugKnop", u"Terug naar het start-menu", u"Terug naar het startmenu."},
    {u"KeuzePaneelOkKnop", u"Start de oefening",
     u"Start de oefening met de ingestelde parameters."},
    {u"Memo1", u"", kMemoHelp},
    {u"ADKnop1", u"Terugkeren naar het instellingen- menu",
     u"Terugkeren naar het menu om de instellingen voor de oefening aan te passen."},
    {u"ADControleKnop", u"Druk hier om te zien of je de opgave correct hebt ingevuld",
     u"Deze knop ingedrukt houden om te zien of je de opgave juist hebt ingevuld.\rAchtergrond "
     u"\"groen\" = goed.\rAchtergrond  \"rood\" = fout."},
    {u"ADOkKnop", u"Ga naar de volgende opgave",
     u"Via deze knop ga je naar de volgende opgave en de punten worden aangepast."},
    {u"ADStopKnop", u"Stoppen met de huidige oefening",
     u"Deze knop stopt de huidige oefening, maar... de behaalde punten blijven zichtbaar."},
    {u"VoorMiddagNaMiddag",
     u"Voormiddag is 00:00:00 tot 11:59:59 en namiddag = 12:00:00 tot 23:59:59", u""},
};

// Areas whose help text is empty: moving over them clears the help bar.
inline const QVector<const char16_t*> kClearingAreas = {
    u"Instellingen", u"Panel2", u"ADOefening", u"Panel5", u"KeuzePaneel", u"Panel6", u"Panel7",
    u"Wijzerplaat", // the window's surface under the clock
};

// The entry fields' tooltips, shown only in the analog-to-digital direction.
inline const QString kHourFieldHint = QStringLiteral("Vul hier het juiste uur in");
inline const QString kMinuteFieldHint = QStringLiteral("Vul hier de juiste minuten in.");
inline const QString kSecondFieldHint = QStringLiteral("Vul hier de juiste Seconden in.");

// The knobs' tooltip (the same on all three).
inline const QString kKnobHint = QStringLiteral("Klik hierop om de uurwijzer te verplaatsen.");
// The marks' tooltip (two spaces before "klok").
inline const QString kMarkHint = QStringLiteral("Verdeelschaal van de  klok");

// Help texts that depend on the direction: analog to digital, digital to analog.
struct DirectionHelp {
    QString analogToDigital;
    QString digitalToAnalog;
};
inline const DirectionHelp kHourFieldHelp{
    QStringLiteral("Hier moet het juiste uur van de opdracht worden ingevuld."),
    QStringLiteral("De uurwijzer moet op dit uur geplaatst worden.")};
inline const DirectionHelp kMinuteFieldHelp{
    QStringLiteral("Hier moet het juist aantal minuten van de opdracht worden ingevuld."),
    QStringLiteral("De minutenwijzer moet op dit aantal minuten geplaatst worden.")};
inline const DirectionHelp kSecondFieldHelp{
    QStringLiteral("Hier moet het juist aantal seconden van de opdracht worden ingevuld."),
    QStringLiteral("De secondenwijzer moet op dit aantal seconden geplaatst worden.")};
inline const DirectionHelp kKnobHelp{
    QStringLiteral("De Klok is de opdracht\rVul de stand van uurwijzer/minutenwijzer/"
                   "secondenwijzer in, in de daarvoor voorziene velden."),
    QStringLiteral("Om de wijzers te verplaatsen :\r1) Een muisklik op het cirkeltje selecteert "
                   "de betreffende wijzer (de wijzer wordt rood).\r2) Wijs met de muiscursor het "
                   "gewenste punt (op de klokverdeling) aan (de wijzer richt zich hierop)\r3) Klik "
                   "op dit punt om de wijzer vast te zetten.")};
// Over the morning/afternoon label: its explanation on the 24-hour clock in the analog-to-digital
// direction, a single blank otherwise.
inline const QString kMorningAfternoonHelp =
    QStringLiteral("Dit is een indicatie die enkel te zien is tijdens het werken met een 24u- "
                   "klok.\rVoormiddag = 00:00:00 tot 11:59:59.\rNamiddag = 12:00:00 tot 23:59:59.");
inline const QString kBlankHelp = QStringLiteral(" ");

// Captions.
inline const QString kGroupCaption = QStringLiteral("Instellingen");
inline const QString kTimerCaption = QStringLiteral("Timer (minuten) :");
inline const QString kSecondsCaption = QStringLiteral("SecondenWijzer");
inline const QString kCorrectionCaption = QStringLiteral("Uurwijzercorrectie");
inline const QString kQuestionMarkCaption = QStringLiteral("Vraagteken ");
inline const QString kTwelveCaption = QStringLiteral("12-uren klok ");
inline const QString kTwentyFourCaption = QStringLiteral("24-uren klok");
inline const QString kDigitsCaption = QStringLiteral("Cijfers");
inline const QString kNoDigitsCaption = QStringLiteral("Geen cijfers");
inline const QString kRomanCaption = QStringLiteral("Romeins");
inline const QString kDigitalToAnalogCaption = QStringLiteral("Start Oefening Digitaal -> analoog");
inline const QString kAnalogToDigitalCaption = QStringLiteral("Start Oefening Analoog -> digitaal");
inline const QString kChoiceTitle = QStringLiteral("Kies Instellingen");
inline const QString kHoursCaption = QStringLiteral("Enkel uren");
inline const QString kHalfHoursCaption = QStringLiteral("Enkel halve uren");
inline const QString kQuartersCaption = QStringLiteral("Enkel kwartieren");
inline const QString kAllTimesCaption = QStringLiteral("Uren+Minuten+Seconden");
inline const QString kBackCaption = QStringLiteral("Terug");
inline const QString kOkCaption = QStringLiteral("OK");
inline const QString kOtherSettingsCaption = QStringLiteral("Andere instellingen");
inline const QString kQuestionCaption = QStringLiteral("?");
inline const QString kStopCaption = QStringLiteral("Stop Oefening");
inline const QString kDigiKlokStart = QStringLiteral("00");
inline const QString kMemoAnalogToDigital = QStringLiteral("Oefen: Analoog -> digitaal");
inline const QString kMemoDigitalToAnalog = QStringLiteral("Oefen: Digitaal -> analoog");

// The pieces of each notation style's row on the choice panel after its "UU" button; "MM" and
// "SS" are written like "UU", the rest are plain labels.
inline const QVector<QVector<const char16_t*>> kNotationRows = {
    {u"uur"},
    {u"uur", u"MM", u"min."},
    {u":", u"MM", u":", u"SS"},
    {u"uur", u"MM", u"min.", u"SS", u"sec."},
    {u".", u"MM", u".", u"SS", u"uur"},
};

// The info panel.
inline const QString kInfoIntro = QStringLiteral("Een product van :");
inline const QString kInfoTitle = QStringLiteral("Kloklezen v.2.1");
inline const QString kInfoDescription =
    QStringLiteral("Een programma om de klok te leren lezen , zowel analoog als digitaal. Er kan "
                   "geoefend worden met het omzetten van digitaal naar analoog, en analoog naar "
                   "digitaal.");

} // namespace kloklezen
