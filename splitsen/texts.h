/*
 * Holds every string Splitsen shows: the window caption, one row per control of name, tooltip and
 * help-bar text, the captions of the settings group and the text of the info panel. The window
 * passes the control rows to the shared helper that sets tooltips and help-bar texts. An empty
 * entry means the control gets nothing of that kind, so the counter caption has no tooltip and the
 * info picture and help bar have no help text. The window tests repeat many of these strings
 * literally, so a change here must be made there as well.
 */
#pragma once
// Every text Splitsen shows: captions, hints (tooltips) and help-bar texts, by control name.
// "\r" starts a new line in the help bar.

#include "helpbar.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace splitsen {

using frame::ControlText;

// The window title the tests expect.
inline const QString kCaption = QStringLiteral("Splitsen v.1(QVK)");
inline const QString kApplicationTitle = QStringLiteral("Splitsen V.1");

// Columns are control name, tooltip and help-bar text. The OK button's help text starts with "\r",
// so it opens with an empty line in the help bar.
inline const QVector<ControlText> kControlTexts = {
    {u"Label1", u"Het maximum aantal tientallen dat mag gebruikt worden voor Term1.",
     u"Het maximum te splitsen getal."},
    {u"MaxSplitsgetal", u"Het maximum te oefenen splitsingsgetal.",
     u"Het maximum te splitsen getal."},
    {u"OnderliggendeGetallen", u"Onderliggende getallen ook inoefenen.",
     u"AANGEVINKT : De onderliggende getallen mogen ook geoefend worden."},
    {u"Label36", u"", u"Dit is het nummer van de oefening."},
    {u"Reeksteller", u"Het nummer van de oefening.", u"Dit is het nummer van de oefening."},
    {u"Label6", u"Aantal behaalde punten.", u"Dit is het totaal van de behaalde punten."},
    {u"Label8", u"Maximum aantal punten.", u"Dit is het Maximum te behalen punten."},
    {u"Label3", u"Controleren.",
     u"Zolang de muisknop wordt ingeduwd op dit vraagteken zal :\r1) Een fout antwoord rood "
     u"kleuren.\r2) Een goed antwoord groen kleuren.\rVerbetering is nog steeds mogelijk."},
    {u"VolgendeOefening", u"Naar volgende oefening gaan.",
     u"\rEen muisklik op deze knop zal de behaalde punten vastleggen en een volgende oefening "
     u"creëren."},
    {u"Image3", u"Splitsingsteken.", u"Het splitsingsteken."},
    {u"Splitsgetal", u"Het te splitsen getal.", u"Dit is het te splitsen getal."},
    {u"LinkerSplitsgetal", u"Eerste splitsingswaarde.", u"Eerste deel van de splitsing."},
    {u"RechterSplitsgetal", u"Tweede splitsingswaarde.",
     u"Het in te vullen tweede deel van de splitsing."},
    {u"Image1", u"Info over het Programma.", u""},
    {u"Help", u"Context-gevoelig help-menu.", u""},
};

// Captions of the settings group.
inline const QString kGroupCaption = QStringLiteral("Instelling");
// The 999999 agrees with the upper end of the maximum field's range and its six-character limit.
inline const QString kMaximumCaption = QStringLiteral("Te splitsen getal max. = 999999 :");
inline const QString kAlsoSmallerCaption = QStringLiteral("Ook onderliggende :");
inline const QString kCounterCaption = QStringLiteral("Oefening nr. : :");

// The info panel.
inline const QString kInfoIntro = QStringLiteral("Een product van :");
// Also the accessible name of the info panel's icon and of its memo.
inline const QString kInfoTitle = QStringLiteral("Splitsen v.1");
// Joined with newlines into the info memo. The third entry is empty and gives a blank line under
// the rule of 44 underscores.
inline QStringList infoMemoLines() {
    return {
        QStringLiteral("Een programma om te oefenen in het splitsen van getallen."),
        QString(44, u'_'),
        QString(),
        QStringLiteral("Het is een eerste kennismaking met het optellen van getallen en met "
                       "hoofdrekenen.,  "),
        QStringLiteral("Dit gebeurt door het splitsen van een getal in twee kleinere getallen."),
    };
}

} // namespace splitsen
