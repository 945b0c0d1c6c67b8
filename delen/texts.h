/*
 * Holds Delen's fixed Dutch texts as inline constants and two small functions, so every file that
 * includes the header shares one copy of each. window.cpp is the only reader shown. It sets
 * kCaption as the window title and hands kControlTexts whole to applyControlTexts with the row
 * count. It places the settings captions while building the settings group, puts headerText above
 * the ten rows and builds the info panel from the last three texts. The entry names are the same
 * strings window.cpp gives its controls as names, such as "Term1", or "Oef%1Result" filled through
 * arg(k).
 */
#pragma once
// Every text Delen shows: captions, hints (tooltips) and help-bar texts, by control name.
// "%1" in a name stands for the row number 1 to 10. "\r" starts a new line in the help bar.

#include "helpbar.h"
#include "panels.h"

#include <QString>
#include <QVector>

namespace delen {

using frame::ControlText;

// The constructor in window.cpp uses this as the window title; the info panel shows kInfoTitle
// instead.
inline const QString kCaption = QStringLiteral("Delen v.7.01 (QVK)");

// Each entry is a control name, a short hint and a longer help-bar text, in that order. An empty
// string gives the control no such text: Image1, Help and the row terms have no help text, and the
// three sign options have no hint. For row 3, "Oef%1Result" becomes "Oef3Result" through arg(k);
// the row's mark label, "Oef%1Kontrol", has no entry.
inline const QVector<ControlText> kControlTexts = {
    {u"Reeksteller", u"Dit is het nummer van de oefening in een reeks oefeningen.",
     u"Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\rEen \"REEKS\" oefeningen "
     u"bestaat uit een serie \"GELIJKE\" oefeningen.\rEr wordt steeds een nieuwe \"REEKS\" "
     u"opgestart na een wijziging in de \"instellingen.\""},
    {u"Image4", u"Stop het programma.", u"\rHet programma beëindigen."},
    {u"Image3", u"Aanmaken en printen van een schriftelijke opgave.",
     u"\rEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te maken en "
     u"te "
     u"printen.\r\rEerst zal een dialogvenster verschijnen waarin u de titel van de oefening kan "
     u"invullen en waarin u, indien gewenst, kan aanvinken dat u ook een extra blad wil printen "
     u"mét de oplossing inbegrepen."},
    {u"Image1", u"Info over het Programma.", u""},
    {u"Term1", u"Enter hier de grootste waarde voor het deeltal.",
     u"Dit is de hoogste waarde voor het deeltal in de huidige oefening.\r(standaard is dit 10)."},
    {u"Term2", u"Enter hier de grootste waarde voor de deler.",
     u"Dit is de hoogste waarde voor de deler in de huidige oefening.\r(standaard is dit 10)."},
    {u"MaxQuotient", u"Het max quotiënt van de deling.",
     u"Dit is het quotiënt dat niet mag overschreden worden.\rIs deze waarde \"0\", dan staat er "
     u"geen limiet op het quotiënt.\rHet instellen van een maximum quotiënt is heel praktisch bij "
     u"het oefenen in delingen voor de beginneling"},
    {u"TimerMinuten",
     u"Indien de timer gebruikt moet worden, moet hier het aantal minuten ingevuld worden.",
     u"Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\rAls "
     u"deze waarde groter is dan \"0\" zal boven de oefening een startknop verschijnen. Een "
     u"muisklik op deze startknop zal de timer starten.\rAls de timer afgelopen is, verschijnt een "
     u"venster met de uitslag van de oefening (aantal gemaakte oefeningen, aantal juiste "
     u"oplossingen, percentage juiste oplossingen)\rHet programma komt terug in oorspronkelijke "
     u"staat na het gebruik van de resetknop die boven dit venster staat."},
    {u"Positief", u"",
     u"Enkel positief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit positieve "
     u"getallen.\r(\"positief\" is de standaard-instelling.)"},
    {u"Negatief", u"",
     u"Enkel negatief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit negatieve "
     u"getallen.\r(\"positief\" is de standaard-instelling.)"},
    {u"PositiefNegatief", u"",
     u"Positief én negatief :\rAls deze optie aktief is, dan bestaat de oefening uit negatieve én "
     u"positieve getallen.\r(\"positief\" is de standaard-instelling.)"},
    {u"GeheleGetallen",
     u"Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma.",
     u"Gehele getallen \"aangevinkt\":\rDe oefening bestaat enkel uit gehele getallen (dit is de "
     u"standaard-instelling).\r\rGehele getallen \"uitgevinkt\":\rDe oefening bestaat uit getallen "
     u"met cijfers nà de komma, afhankelijk van het aantal cijfers nà de komma dat is ingesteld in "
     u"\"cijfers na de komma\"."},
    {u"CijfersNaDeKomma", u"Het aantal toegelaten cijfers nà de komma.",
     u"Hier word het gewenste aantal cijfers ingevuld dat in de oefening nà de komma mag staan."},
    {u"DeeltalGroterDanDeler", u"Aangevinkt zal het deeltal altijd groter zijn dan de deler.",
     u"\"aangevinkt\":\rHet deeltal zal altijd groter zijn dan de deler (dit is de "
     u"standaard-instelling).\r\r\"uitgevinkt\":\rHet deeltal mag ook kleiner zijn dan de deler."},
    {u"VolgendeOefening", u"Klik hier voor de volgende oefening in de reeks.",
     u"\rEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening "
     u"creëren voor de huidige \"REEKS\"."},
    {u"Kontroleer", u"Controleer uw oefening op fouten.",
     u"\rEen muisklik op deze knop zal de ingevoerde oplossingen controleren op juistheid.\rDit "
     u"zal "
     u"resulteren in een \"GOED\" of \"FOUT\" naast de ingevoerde oplossing, én in een aanpassing "
     u"van de behaalde punten voor de huidige \"REEKS\"."},
    {u"Label6", u"Aantal behaalde punten in huidige reeks.",
     u"Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\"."},
    {u"Label8", u"Maximum aantal punten in huidige reeks.",
     u"Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\"."},
    {u"Help", u"Context-gevoelig help-menu.", u""},
    {u"Oef%1Term1", u"Deeltal", u""},
    {u"Oef%1Term2", u"Deler", u""},
    {u"Oef%1Result", u"Uw oplossing (indien nodig, tot 3 cijfers na de komma)",
     u"Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als \"FOUT\" worden "
     u"aanzien.\rIndien nodig, tot 3 cijfers na de komma doorrekenen."},
};

// Captions of the settings group.
inline const QString kTerm1Caption = QStringLiteral("Max. Deeltal :");
// Like kTerm1Caption and kMaxQuotientCaption, this is placed by addCaptionLeftOf to the left of
// its settings field, in white.
inline const QString kTerm2Caption = QStringLiteral("Max. Deler :");
inline const QString kMaxQuotientCaption = QStringLiteral("Max. Quotiënt :");
// Passed to addSignBoxes in this order with the next two captions, from top to bottom, matching
// the Positief, Negatief, PositiefNegatief order of the help entries.
inline const QString kPositiefCaption = QStringLiteral("Enkel positief");
inline const QString kNegatiefCaption = QStringLiteral("Enkel negatief");
inline const QString kPositiefNegatiefCaption = QStringLiteral("Positief én negatief");
// Caption of DeeltalGroterDanDeler, which is visible only while Gehele getallen is unticked.
inline const QString kDeeltalGroterCaption = QStringLiteral("Deeltal > deler :");
inline const QString kGeheleGetallenCaption = QStringLiteral("Gehele getallen :");
// The "(max.3)" agrees with window.cpp, which gives CijfersNaDeKomma the range 0 to 3 and puts
// back "3" for any larger value typed.
inline const QString kNaDeKommaCaption = QStringLiteral("Cijfers na de komma  (max.3) :");

// Header above the rows: the column names with 12, 23, 33 and 28 spaces between them.
inline QString headerText() {
    // These fixed counts are all that ties each name to its column. The row controls sit at x =
    // 50, 196, 337 and 549 in buildRows, so moving one of them or changing the header's font means
    // changing the counts.
    return QStringLiteral("Nr.") + QString(12, u' ') + QStringLiteral("Deeltal") +
           QString(23, u' ') + QStringLiteral("Deler") + QString(33, u' ') +
           QStringLiteral("Quotiënt") + QString(28, u' ') + QStringLiteral("Test");
}

// The info panel.
inline const QString kInfoTitle = QStringLiteral("Delen v.7.01");
// Shown in Label45, a 527 by 120 box at (16, 99) in the info panel, in yellow.
inline const QString kInfoDescription = QStringLiteral(
    "Flexibel Programma voor het oefenen in het delen van getallen. Het programma is in te stellen "
    "van heel eenvoudig tot heel moeilijk, en bevat de mogelijkheid om een schriftelijke opgave "
    "aan "
    "te maken en te printen. Er is ook een timer aanwezig die het mogelijk maakt om te rekenen in "
    "wedstrijdverband (zoveel mogelijk juiste oefeningen maken binnen een vastgestelde tijd).");
// Unlike the other texts this one comes from frame::decimalsWarning; buildInfo shows it in Label2,
// white on black, below the description.
inline QString infoWarning() {
    return frame::decimalsWarning();
}

} // namespace delen
