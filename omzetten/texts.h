/*
 * Holds every fixed Dutch text of the Omzetten window as constants, which window.cpp reads when it
 * builds its controls. kControlTexts gives each control, found by its object name, a tooltip and a
 * help-bar text. window.cpp passes that table, together with the row count, to applyControlTexts
 * after all controls exist. The other constants are the window caption, the captions of the
 * settings group and the title and description in the info panel.
 */
#pragma once
// Every text Omzetten shows: captions, hints (tooltips) and help-bar texts, by control name.
// "%1" in a name stands for the row number 1 to 10. "\r" starts a new line in the help bar.

#include "helpbar.h"

#include <QString>
#include <QVector>

namespace omzetten {

using frame::ControlText;

// Window title; the window test expects exactly this text.
inline const QString kCaption = QStringLiteral("Omzetten v.1 (QVK)");

// Each entry is object name, tooltip and help-bar text, in that order, and several have an empty
// tooltip or help text, such as Image1 and Label3. A name must equal the objectName that
// window.cpp gives the control. For example, Oef%1Result is each row's AnswerEdit, Label3 is the
// Alles kiezen shortcut, and Startknop and OKKnop1 are the timer buttons.
inline const QVector<ControlText> kControlTexts = {
    {u"Reeksteller", u"Dit is het nummer van de oefening in een reeks oefeningen.",
     u"Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\rEen \"REEKS\" oefeningen "
     u"bestaat uit een serie \"GELIJKE\" oefeningen.\rEr wordt steeds een nieuwe \"REEKS\" "
     u"opgestart na een wijziging in de \"instellingen.\""},
    {u"Image4", u"Stop het programma.", u"\rHet programma beëindigen."},
    {u"Image3", u"Aanmaken en printen van een schriftelijke opgave.",
     u"\rEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te maken en "
     u"te printen.\r\rEerst zal een dialogvenster verschijnen waarin u de titel van de oefening "
     u"kan invullen en waarin u, indien gewenst, kan aanvinken dat u ook een extra blad wil "
     u"printen mét de oplossing inbegrepen."},
    {u"Image1", u"Info over het Programma.", u""},
    {u"MaxWaarde", u"Enter hier de grootste waarde voor de opgave.",
     u"Dit is de hoogste waarde voor de opgave.\r(standaard is dit 1)."},
    {u"TimerMinuten", u"Indien de timer gebruikt word, dient u hier het aantal minuten te zetten.",
     u"Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\rAls "
     u"deze waarde groter is dan \"0\" zal boven de oefening een startknop verschijnen. Een "
     u"muisklik op deze startknop zal de timer starten.\rAls de timer afgelopen is, verschijnt een "
     u"venster met de uitslag van de oefening (aantal gemaakte oefeningen, aantal juiste "
     u"oplossingen, percentage juiste oplossingen)\rHet programma komt terug in oorspronkelijke "
     u"staat na het gebruik van de resetknop die boven dit venster staat."},
    {u"Eenvoudig", u"Aangevinkt wordt enkel naar kleinere maateenheden omgezet.",
     u"\rAangevinkt zal het programma er voor zorgen dat er enkel moet omgezet worden naar een "
     u"kleinere eenheid, zodat geen kommagetallen dienen ingevoerd te worden."},
    {u"OpgaveMetKomma", u"aangevinkt mogen er ook kommagetallen in de opgave zitten.",
     u"\rAangvinkt worden er ook opgaven gemaakt met max.2 cijfers na de komma."},
    {u"Meter", u"Aangevinkt worden afstandsmaten gebruikt in de oefening.",
     u"Aangevinkt word in de oefening met afstandsmaten gewerkt (meter/kilometer enz.)"},
    {u"Gram", u"Aangevinkt worden gewichtsmaten gebruikt in de oefening.",
     u"Aangevinkt word in de oefening met gewichtsmaten gewerkt (gram/milligram enz.)"},
    {u"Liter", u"Aangevinkt worden inhoudsmaten gebruikt in de oefening.",
     u"Aangevinkt word in de oefening met inhoudsmaten gewerkt (liter/hectoliter enz.)"},
    // The prefix boxes show their own tooltip in the help bar too.
    {u"Femto", u"1 Femto = 0,000.000.000.000.001", u"1 Femto = 0,000.000.000.000.001"},
    {u"Pico", u"1 Pico = 0,000.000.000.001", u"1 Pico = 0,000.000.000.001"},
    {u"Nano", u"1 Nano = 0,000.000.001", u"1 Nano = 0,000.000.001"},
    {u"Micro", u"1 Micro = 0,000.001", u"1 Micro = 0,000.001"},
    {u"Milli", u"1 Milli = 0,001", u"1 Milli = 0,001"},
    {u"Centi", u"1 Centi = 0,01", u"1 Centi = 0,01"},
    {u"Deci", u"1 Deci = 0,1", u"1 Deci = 0,1"},
    {u"Deca", u"1 Deca = 10", u"1 Deca = 10"},
    {u"Hecto", u"1 Hecto = 100", u"1 Hecto = 100"},
    {u"Kilo", u"1 Kilo = 1.000", u"1 Kilo = 1.000"},
    {u"Mega", u"1 Mega = 1.000.000", u"1 Mega = 1.000.000"},
    {u"Giga", u"1 Giga = 1.000.000.000", u"1 Giga = 1.000.000.000"},
    {u"AlleOptiesWissen", u"",
     u"De opties in dit kader worden teruggezet naar de situatie bij de programmastart."},
    {u"Label3", u"", u"Alle opties in dit kader worden aangevinkt."},
    {u"Oef%1Teller", u"Teller.", u"Dit is de om te zetten maateenheid."},
    {u"Oef%1Result", u"Uw oplossing (indien nodig, tot 3 cijfers na de komma)",
     u"Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als \"FOUT\" worden "
     u"aanzien."},
    {u"VolgendeOefening", u"Klik hier voor de volgende oefening in de reeks.",
     u"\rEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening "
     u"creëren voor de huidige \"REEKS\"."},
    {u"Kontroleer", u"Controleer uw oefening op fouten.",
     u"\rEen muisklik op deze knop zal de ingevoerde oplossingen controleren op juistheid.\rDit "
     u"zal resulteren in een \"GOED\" of \"FOUT\" naast de ingevoerde oplossing, én in een "
     u"aanpassing van de behaalde punten voor de huidige \"REEKS\"."},
    {u"Label6", u"Aantal behaalde punten in huidige reeks.",
     u"Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."},
    {u"Label8", u"Maximum aantal punten in huidige reeks.",
     u"Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."},
    {u"Help", u"Context-gevoelig help-menu.", u""},
    {u"Startknop", u"Hier klikken om de timer te starten.", u""},
    {u"OKKnop1", u"Deze knop schakelt de timermodus uit.", u""},
};

// Captions of the settings group.
inline const QString kMaxWaardeCaption = QStringLiteral("Max. Waarde :");
// Caption given to FrameLayout for the timer field, shown by the label named Label4.
inline const QString kTimerCaption = QStringLiteral("Timer-minuten :");
// Caption to the left of the Eenvoudig box; the trailing space is part of the text shown.
inline const QString kEenvoudigCaption = QStringLiteral("Eenvoudig : ");
// Caption to the left of the OpgaveMetKomma box; both spaces are shown as written.
inline const QString kOpgaveMetKommaCaption = QStringLiteral("Opgave met  kommagetal :");
// Caption of the AlleOptiesWissen shortcut, which puts the prefix boxes back to centi and deci
// only.
inline const QString kBeginsituatieCaption = QStringLiteral("Beginsituatie");
// Caption of the Label3 shortcut, which ticks every prefix box.
inline const QString kAllesKiezenCaption = QStringLiteral("Alles kiezen");
// Shown in green by Label27, above the ten rows.
inline const QString kHeaderCaption = QStringLiteral("Test");

// The info panel.
inline const QString kInfoTitle = QStringLiteral("Omzetten v.1");
// Shown in Label45 of the info panel, a box 470 wide, under kInfoTitle in Label44.
inline const QString kInfoDescription = QStringLiteral(
    "Flexibel Programma voor het oefenen in omzetten van maateenheden. Het programma is in te "
    "stellen van heel eenvoudig tot heel moeilijk, en bevat de mogelijkheid om een schriftelijke "
    "opgave aan te maken en te printen. Er is ook een timer aanwezig die het mogelijk maakt om te "
    "rekenen in wedstrijdverband (zoveel mogelijk juiste oefeningen maken binnen een vastgestelde "
    "tijd).");

} // namespace omzetten
