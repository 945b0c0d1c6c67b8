/*
 * Holds Breuken's fixed Dutch texts as inline constants, so every file that includes this header
 * shares one definition of each. In kControlTexts, each control name must equal the object name
 * that window.cpp gives a control, such as "MaxTeller" or the "Oef%1Teller" row labels built from
 * QStringLiteral("Oef%1").arg(k). Renaming a control there therefore means renaming it here too.
 * The caption constants go to the settings controls and row labels as they are built, headerText
 * fills the column heading, and the info constants fill the info panel.
 */
#pragma once
// Every text Breuken shows: captions, hints (tooltips) and help-bar texts, by control name.
// "%1" in a name stands for the row number 1 to 5. "\r" starts a new line in the help bar.

#include "helpbar.h"

#include <QString>
#include <QVector>

namespace breuken {

using frame::ControlText;

// The TForm1 constructor sets this as the window title.
inline const QString kCaption = QStringLiteral("Breuken v.1 (QVK)");

// Each entry holds the name, the hint and the help-bar text, in that order. Some entries leave a
// text empty: Image1, NaDeKomma, Help, Startknop and OKKnop1 have no help text, and
// TellerKleinerDanNoemer has no hint. The defaults these texts name must match buildSettings: "10"
// for the three maximum fields, and ticked for GeheleGetallen and TellerKleinerDanNoemer.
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
    {u"MaxTeller", u"Enter hier de grootste waarde voor de teller.",
     u"Dit is de hoogste waarde voor de teller in de huidige oefening.\r(standaard is dit 10)."},
    {u"MaxNoemer", u"Enter hier de grootste waarde voor de noemer.",
     u"Dit is de hoogste waarde voor de Noemer in de huidige oefening.\r(standaard is dit 10)."},
    {u"MaxGetal", u"Enter hier het grootste getal waaop de breuk word toegepast.",
     u"Dit is de maximum waarde van het getal waarop de breuk word toegepast (standaard is dit "
     u"10)"},
    {u"TimerMinuten",
     u"Indien de timer gebruikt worden, moet hier het aantal minuten ingevuld worden.",
     u"Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld worden.\rAls "
     u"deze waarde groter is dan \"0\" zal boven de oefening een startknop verschijnen. Een "
     u"muisklik op deze startknop zal de timer starten.\rAls de timer afgelopen is, verschijnt een "
     u"venster met de uitslag van de oefening (aantal gemaakte oefeningen, aantal juiste "
     u"oplossingen, percentage juiste oplossingen)\rHet programma komt terug in oorspronkelijke "
     u"staat na het gebruik van de resetknop die boven dit venster staat."},
    {u"NaDeKomma",
     u"Als met cijfers na de komma word gewerkt, hier aangeven hoeveel cijfers na de komma mogen "
     u"komen.",
     u""},
    {u"CijfersNaDeKomma", u"Het aantal toegelaten cijfers nà de komma.",
     u"Hier word het gewenste aantal cijfers ingevuld dat in de oefening nà de komma mag staan."},
    {u"GeheleGetallen",
     u"Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma.",
     u"Gehele getallen \"aangevinkt\":\rDe oefening bestaat enkel uit gehele getallen (dit is de "
     u"standaard-instelling).\r\rGehele getallen \"uitgevinkt\":\rDe oefening bevat ook getallen "
     u"met cijfers nà de komma, afhankelijk van het aantal cijfers nà de komma dat is ingesteld in "
     u"\"cijfers na de komma\"."},
    {u"Positief", u"Aanvinken indien alleen positief mag gewerkt worden.",
     u"Enkel positief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit positieve "
     u"getallen.\r(\"positief\" is de standaard-instelling.)"},
    {u"Negatief", u"Aanvinken indien alleen negatief mag gewerkt worden.",
     u"Enkel negatief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit negatieve "
     u"getallen.\r(\"positief\" is de standaard-instelling.)"},
    {u"PositiefNegatief", u"Aanvinken indien positief én negatief mag gewerkt worden.",
     u"Positief én negatief :\rAls deze optie aktief is, dan bestaat de oefening uit negatieve én "
     u"positieve getallen.\r(\"positief\" is de standaard-instelling.)"},
    {u"Oef%1Teller", u"Teller.", u"Dit is de \"Teller\" van de breuk."},
    {u"Oef%1Noemer", u"Noemer.", u"Dit is de \"Noemer\" van de breuk."},
    {u"Oef%1Getal", u"Getal waarop de breuk van toepassing is.",
     u"Dit is het \"Getal\" waarop de breuk word toegepast."},
    {u"Oef%1Result", u"Uw oplossing (indien nodig, tot 3 cijfers na de komma)",
     u"Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als \"FOUT\" worden "
     u"aanzien.\rIndien nodig, tot 3 cijfers na de komma doorrekenen."},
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
    {u"TellerKleinerDanNoemer", u"",
     u"\"aangevinkt\":\rDe teller zal altijd kleiner zijn dan de noemer (dit is de "
     u"standaard-instelling).\r\r\"uitgevinkt\":\rDe teller mag ook groter zijn dan de noemer."},
};

// Captions of the settings group.
inline const QString kMaxTellerCaption = QStringLiteral("Max. Teller :");
// Each of these field captions goes to addCaptionLeftOf for its field, together with its own label
// name, for example "Label3" for MaxNoemer.
inline const QString kMaxNoemerCaption = QStringLiteral("Max. Noemer :");
inline const QString kMaxGetalCaption = QStringLiteral("Max. Getal :");
inline const QString kTimerCaption = QStringLiteral("Timer (minuten) :");
// The three sign captions are passed to addSignBoxes in this order, with one rectangle for each.
inline const QString kPositiefCaption = QStringLiteral("Enkel positief");
inline const QString kNegatiefCaption = QStringLiteral("Enkel negatief");
inline const QString kPositiefNegatiefCaption = QStringLiteral("Positief én negatief");
// These captions end in a colon because buildSettings places them left of their check boxes with
// CaptionSide::Left.
inline const QString kTellerKleinerCaption = QStringLiteral("Teller < Noemer :");
inline const QString kGeheleGetallenCaption = QStringLiteral("Gehele getallen :");
// The "(max.3)" in this caption matches the 0 to 3 preset range and the lowering to 3 in
// buildSettings, so the three must change together.
inline const QString kNaDeKommaCaption = QStringLiteral("Cijfers na de komma  (max.3) :");

// Texts of the fraction rows.
inline const QString kFractionBar = QStringLiteral("_________");
// Each of the five rows gets its own "van" and "=" label with these texts, named from that row's
// entry in kRowPlaces.
inline const QString kVan = QStringLiteral("van");
inline const QString kIs = QStringLiteral("=");

// Header above the rows: the column names with 26, 36 and 27 spaces between them.
inline QString headerText() {
    // One label shows the whole heading, so the runs of spaces, not separate labels, place
    // "Getal", "Quotiënt" and "Test". The text is 13 + 26 + 5 + 36 + 8 + 27 + 4 = 119 characters
    // long.
    return QStringLiteral("Teller/Noemer") + QString(26, u' ') + QStringLiteral("Getal") +
           QString(36, u' ') + QStringLiteral("Quotiënt") + QString(27, u' ') +
           QStringLiteral("Test");
}

// The info panel.
inline const QString kInfoTitle = QStringLiteral("Breuken v.1");
// buildInfo shows the title and this description in yellow on the info panel, as Label44 and
// Label45.
inline const QString kInfoDescription = QStringLiteral(
    "Flexibel Programma voor het oefenen met breuken. Het programma is in te stellen van heel "
    "eenvoudig tot heel moeilijk, en bevat de mogelijkheid om een schriftelijke opgave aan te "
    "maken en te printen. Er is ook een timer aanwezig die het mogelijk maakt om te rekenen in "
    "wedstrijdverband (zoveel mogelijk juiste oefeningen maken binnen een vastgestelde tijd).");

} // namespace breuken
