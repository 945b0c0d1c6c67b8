// Every text Delen shows, read back from the window and compared with the texts it must show,
// written out here again so that a typo on either side fails.
#include "fixture.h"
#include "helpbar.h"

#include <QGroupBox>

using namespace delen::test;

namespace {
// Every answer field shares this help. It keeps \r as the program writes it, so the tests below
// turn \r into \n before comparing with the help bar's plain text.
const QString kResultHelp = QStringLiteral(
    "Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als \"FOUT\" worden aanzien.\r"
    "Indien nodig, tot 3 cijfers na de komma doorrekenen.");
}

// Each slot runs on a freshly opened window: init opens it and cleanup closes it, so a control
// clicked in one slot does not carry its state into the next.
class DelenTextsTest : public QObject {
    Q_OBJECT
    Fixture f;

    // Finds a control by object name. The window itself is looked up as "Form1", but findChild
    // searches only its children, so that name falls back to the window. Any other unknown name
    // gives null, which callers check.
    QWidget* control(const QString& name) {
        QWidget* w = f.w->findChild<QWidget*>(name);
        if (!w && name == QStringLiteral("Form1")) w = f.w;
        return w;
    }
    // Moves the mouse over the control and returns what the help bar shows.
    QString helpOver(QWidget* w) {
        // A hidden widget gets no mouse events. Unticking whole numbers with one click shows the
        // decimal settings. The click is made only while the widget is hidden, so a visible one is
        // never toggled back.
        if (w->isHidden()) { // the decimal settings show after unticking whole numbers
            QTest::mouseClick(f.w->GeheleGetallen, Qt::LeftButton);
        }
        // The first move goes to another point in the widget, so the second one is always a real
        // move even when the mouse already rests at (2, height-2).
        QTest::mouseMove(w, QPoint(1, 1)); // a move to where the mouse already is is no move
        // This point lies just inside the bottom-left corner, so it lands inside the widget
        // whatever its size.
        QTest::mouseMove(w, QPoint(2, w->height() - 2));
        // The help bar's plain text ends lines with \n.
        return f.w->Help->toPlainText();
    }

private Q_SLOTS:
    // QVERIFY ends the slot at once when the window does not open, so no test runs on a missing
    // window.
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void captions() {
        // Each pair holds an object name and its exact caption. Spacing and punctuation, such as
        // the double colon in Label36 and the two spaces in NaDeKomma, are part of what is
        // compared.
        const std::pair<const char*, QString> captions[] = {
            {"Term1Label", QStringLiteral("Max. Deeltal :")},
            {"Term2Label", QStringLiteral("Max. Deler :")},
            {"MaxQuotientLabel", QStringLiteral("Max. Quotiënt :")},
            {"TimerMinutenLabel", QStringLiteral("Timer (minuten) :")},
            {"Label36", QStringLiteral("Oefening nr. : :")},
            {"NaDeKomma", QStringLiteral("Cijfers na de komma  (max.3) :")},
            {"Label42", QStringLiteral("Een product van :")},
            {"Label44", QStringLiteral("Delen v.7.01")},
            {"Label47", QStringLiteral("Puntentotaal")},
        };
        // The names are plain ASCII literals, so fromLatin1 turns them into the object names
        // unchanged.
        for (const auto& [name, text] : captions) QCOMPARE(f.text(QString::fromLatin1(name)), text);
        QCOMPARE(f.w->Instellingen->title(), QStringLiteral("Instellingen"));
        QCOMPARE(f.w->signBoxes.Positief->text(), QStringLiteral("Enkel positief"));
        QCOMPARE(f.w->signBoxes.Negatief->text(), QStringLiteral("Enkel negatief"));
        QCOMPARE(f.w->signBoxes.PositiefNegatief->text(), QStringLiteral("Positief én negatief"));
        QCOMPARE(f.w->DeeltalGroterDanDeler->text(), QStringLiteral("Deeltal > deler :"));
        QCOMPARE(f.w->GeheleGetallen->text(), QStringLiteral("Gehele getallen :"));
        QCOMPARE(f.w->Kontroleer->text(), QStringLiteral("CONTROLEER"));
        QCOMPARE(f.w->VolgendeOefening->text(), QStringLiteral("VOLGENDE OEFENING"));
        QCOMPARE(f.w->timedRun->Startknop->text(), QStringLiteral("START"));
        QCOMPARE(f.w->timedRun->OKKnop1->text(), QStringLiteral("RESET"));
        // The runs of spaces in this header are compared exactly, so changing the column layout
        // changes this text.
        QCOMPARE(
            f.text(QStringLiteral("Label38")),
            QStringLiteral("Nr.            Deeltal                       Deler                  "
                           "               Quotiënt                            Test"));
        QCOMPARE(
            f.text(QStringLiteral("Label45")),
            QStringLiteral("Flexibel Programma voor het oefenen in het delen van getallen. Het "
                           "programma is in te stellen van heel eenvoudig tot heel moeilijk, en "
                           "bevat de mogelijkheid om een schriftelijke opgave aan te maken en te "
                           "printen. Er is ook een timer aanwezig die het mogelijk maakt om te "
                           "rekenen in wedstrijdverband (zoveel mogelijk juiste oefeningen maken "
                           "binnen een vastgestelde tijd)."));
        // The expected text is built from three sentences joined by 82 and then 10 spaces. Both
        // counts must match the label exactly.
        QCOMPARE(
            f.text(QStringLiteral("Label2")),
            QStringLiteral("Opgelet: Cijfers na de komma.") + QString(82, u' ') +
                QStringLiteral("1) De computer controleert op fouten tot slechts 3 cijfers na "
                               "de komma.") +
                QString(10, u' ') +
                QStringLiteral("2) Indien mogelijk 'MOET' tot (minstens) 3 cijfers na de komma "
                               "gerekend worden, anders zal de oplossing als 'fout' worden "
                               "aanzien."));
    }

    void hints() {
        // Only some rows are sampled: Oef1, Oef10 and Oef4 stand for the first, last and a middle
        // row of terms.
        const std::pair<const char*, QString> hints[] = {
            {"Reeksteller",
             QStringLiteral("Dit is het nummer van de oefening in een reeks oefeningen.")},
            {"Image4", QStringLiteral("Stop het programma.")},
            {"Image3", QStringLiteral("Aanmaken en printen van een schriftelijke opgave.")},
            {"Image1", QStringLiteral("Info over het Programma.")},
            {"Term1", QStringLiteral("Enter hier de grootste waarde voor het deeltal.")},
            {"Term2", QStringLiteral("Enter hier de grootste waarde voor de deler.")},
            {"MaxQuotient", QStringLiteral("Het max quotiënt van de deling.")},
            {"TimerMinuten", QStringLiteral("Indien de timer gebruikt moet worden, moet hier het "
                                            "aantal minuten ingevuld worden.")},
            {"CijfersNaDeKomma", QStringLiteral("Het aantal toegelaten cijfers nà de komma.")},
            {"GeheleGetallen",
             QStringLiteral(
                 "Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma.")},
            {"DeeltalGroterDanDeler",
             QStringLiteral("Aangevinkt zal het deeltal altijd groter zijn dan de deler.")},
            {"VolgendeOefening",
             QStringLiteral("Klik hier voor de volgende oefening in de reeks.")},
            {"Kontroleer", QStringLiteral("Controleer uw oefening op fouten.")},
            {"Label6", QStringLiteral("Aantal behaalde punten in huidige reeks.")},
            {"Label8", QStringLiteral("Maximum aantal punten in huidige reeks.")},
            {"Help", QStringLiteral("Context-gevoelig help-menu.")},
            {"Oef1Term1", QStringLiteral("Deeltal")},
            {"Oef10Term1", QStringLiteral("Deeltal")},
            {"Oef4Term2", QStringLiteral("Deler")},
            {"Oef7Result",
             QStringLiteral("Uw oplossing (indien nodig, tot 3 cijfers na de komma)")},
        };
        for (const auto& [name, hint] : hints) {
            QWidget* w = control(QString::fromLatin1(name));
            // Passing the name to QVERIFY2 shows which control was not found.
            QVERIFY2(w, name);
            QCOMPARE(w->toolTip(), hint);
            // Every listed tooltip must stay up for 5000 ms.
            QCOMPARE(w->toolTipDuration(), 5000);
        }
        // The sign boxes and the timer buttons must carry no tooltip at all.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 f.w->signBoxes.Positief, f.w->signBoxes.Negatief, f.w->signBoxes.PositiefNegatief,
                 f.w->timedRun->Startknop, f.w->timedRun->OKKnop1})
            QVERIFY(w->toolTip().isEmpty());
    }

    void helpTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        // Each entry gives a control name and the help the bar must show over it, with \r for line
        // breaks. Several texts start with \r, so the help shown begins with an empty line.
        const std::pair<const char*, QString> texts[] = {
            {"Term1", QStringLiteral("Dit is de hoogste waarde voor het deeltal in de huidige "
                                     "oefening.\r(standaard is dit 10).")},
            {"Term2", QStringLiteral("Dit is de hoogste waarde voor de deler in de huidige "
                                     "oefening.\r(standaard is dit 10).")},
            {"MaxQuotient",
             QStringLiteral(
                 "Dit is het quotiënt dat niet mag overschreden worden.\rIs deze waarde \"0\", dan "
                 "staat er geen limiet op het quotiënt.\rHet instellen van een maximum quotiënt is "
                 "heel praktisch bij het oefenen in delingen voor de beginneling")},
            {"TimerMinuten",
             QStringLiteral(
                 "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld "
                 "worden.\rAls deze waarde groter is dan \"0\" zal boven de oefening een startknop "
                 "verschijnen. Een muisklik op deze startknop zal de timer starten.\rAls de timer "
                 "afgelopen is, verschijnt een venster met de uitslag van de oefening (aantal "
                 "gemaakte oefeningen, aantal juiste oplossingen, percentage juiste "
                 "oplossingen)\rHet programma komt terug in oorspronkelijke staat na het gebruik "
                 "van de resetknop die boven dit venster staat.")},
            {"Positief",
             QStringLiteral(
                 "Enkel positief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit "
                 "positieve getallen.\r(\"positief\" is de standaard-instelling.)")},
            {"Negatief",
             QStringLiteral(
                 "Enkel negatief :\rAls deze optie aktief is, dan bestaat de oefening enkel uit "
                 "negatieve getallen.\r(\"positief\" is de standaard-instelling.)")},
            {"PositiefNegatief",
             QStringLiteral(
                 "Positief én negatief :\rAls deze optie aktief is, dan bestaat de oefening uit "
                 "negatieve én positieve getallen.\r(\"positief\" is de standaard-instelling.)")},
            {"GeheleGetallen",
             QStringLiteral(
                 "Gehele getallen \"aangevinkt\":\rDe oefening bestaat enkel uit gehele getallen "
                 "(dit is de standaard-instelling).\r\rGehele getallen \"uitgevinkt\":\rDe "
                 "oefening bestaat uit getallen met cijfers nà de komma, afhankelijk van het "
                 "aantal cijfers nà de komma dat is ingesteld in \"cijfers na de komma\".")},
            {"CijfersNaDeKomma", QStringLiteral("Hier word het gewenste aantal cijfers ingevuld "
                                                "dat in de oefening nà de komma mag staan.")},
            {"DeeltalGroterDanDeler",
             QStringLiteral("\"aangevinkt\":\rHet deeltal zal altijd groter zijn dan de deler (dit "
                            "is de standaard-instelling).\r\r\"uitgevinkt\":\rHet deeltal mag ook "
                            "kleiner zijn dan de deler.")},
            {"Reeksteller",
             QStringLiteral(
                 "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\rEen \"REEKS\" "
                 "oefeningen bestaat uit een serie \"GELIJKE\" oefeningen.\rEr wordt steeds een "
                 "nieuwe \"REEKS\" opgestart na een wijziging in de \"instellingen.\"")},
            {"Oef1Result", kResultHelp},
            {"Oef10Result", kResultHelp},
            {"Label6",
             QStringLiteral(
                 "Dit is het totaal van de behaalde punten over de volledige huidige \"REEKS\".")},
            {"Label8",
             QStringLiteral(
                 "Dit is het Maximum te behalen punten over de volledige huidige \"REEKS\".")},
            {"Kontroleer",
             QStringLiteral("\rEen muisklik op deze knop zal de ingevoerde oplossingen controleren "
                            "op juistheid.\rDit zal resulteren in een \"GOED\" of \"FOUT\" naast "
                            "de ingevoerde oplossing, én in een aanpassing van de behaalde punten "
                            "voor de huidige \"REEKS\".")},
            {"VolgendeOefening",
             QStringLiteral("\rEen muisklik op deze knop zal de behaalde punten vastleggen en een "
                            "volgende oefening creëren voor de huidige \"REEKS\".")},
            {"Image3",
             QStringLiteral(
                 "\rEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te "
                 "maken en te printen.\r\rEerst zal een dialogvenster verschijnen waarin u de "
                 "titel van de oefening kan invullen en waarin u, indien gewenst, kan aanvinken "
                 "dat u ook een extra blad wil printen mét de oplossing inbegrepen.")},
            {"Image4", QStringLiteral("\rHet programma beëindigen.")},
        };
        // The Latin-1 name serves both as the row tag and, as a QString, as the name column.
        for (const auto& [name, help] : texts)
            QTest::newRow(name) << QString::fromLatin1(name) << help;
    }
    void helpTexts() {
        QFETCH(QString, name);
        QFETCH(QString, help);
        // Only VolgendeOefening is hovered after a check of the sheet; every other control is
        // hovered on the fresh sheet.
        if (name == QStringLiteral("VolgendeOefening")) f.click(f.w->Kontroleer);
        QWidget* w = control(name);
        QVERIFY(w);
        // For Image4, "\rHet programma beëindigen." is expected as "\nHet programma beëindigen.".
        QCOMPARE(helpOver(w), QString(help).replace(u'\r', u'\n'));
    }

    // Checks how the help bar behaves as the mouse leaves a control. Bare background empties it,
    // but the dividend label of a row leaves the last answer help in place.
    void helpBarClearsOverTheBackgroundAndKeepsOverLabels() {
        // The leading \n comes from the \r at the start of Image4's help.
        QCOMPARE(helpOver(f.w->Image4), QStringLiteral("\nHet programma beëindigen."));
        QTest::mouseMove(f.w, QPoint(120, 140)); // window background beside the stop image
        QCOMPARE(f.w->Help->toPlainText(), QString());
        helpOver(f.w->answer(2));
        // Row 2's dividend label lies next to the answer just hovered, and moving onto it must not
        // replace or clear the answer help.
        QTest::mouseMove(f.w->rows[1].term1, QPoint(50, 5)); // a dividend label keeps the text
        QCOMPARE(f.w->Help->toPlainText(), QString(kResultHelp).replace(u'\r', u'\n'));
        helpOver(f.w->Term1);
        // After hovering Term1, bare space inside the settings group counts as background, so the
        // help is cleared.
        QTest::mouseMove(f.w->Instellingen, QPoint(20, 60)); // empty part of the settings group
        QCOMPARE(f.w->Help->toPlainText(), QString());
        helpOver(f.w->Term1);
        // The same point as in the pupil's help rows, on bare exercise panel, clears the help
        // shown for Term1.
        QTest::mouseMove(f.w->Panel1, QPoint(620, 290)); // empty part of the exercise panel
        QCOMPARE(f.w->Help->toPlainText(), QString());
    }
};

// Returns a new test object; the caller takes ownership and runs it.
QObject* makeTextsTest() {
    return new DelenTextsTest;
}

#include "texts_test.moc"
