// Every text Breuken shows, read back from the window and compared with the texts it must show,
// written out here again so that a typo on either side fails.
#include "fixture.h"
#include "helpbar.h"

#include <QGroupBox>
#include <QRegularExpression>

using namespace breuken::test;

class BreukenTextsTest : public QObject {
    Q_OBJECT
    Fixture f;

    // Looks the control up by object name among all of the window's descendants, so it also finds
    // widgets inside group boxes and panels; it returns nullptr when no child has that name.
    QWidget* control(const QString& name) { return f.w->findChild<QWidget*>(name); }
    // Moves the mouse over the control and returns what the help bar shows.
    QString helpOver(QWidget* w) {
        // NaDeKomma and CijfersNaDeKomma start hidden, so unticking whole numbers makes them
        // visible; a control that is already visible is left alone, so this click never undoes an
        // earlier one.
        if (w->isHidden()) f.click(f.w->GeheleGetallen); // the digits setting shows in decimal mode
        QTest::mouseMove(w, QPoint(1, 1)); // a move to where the mouse already is is no move
        // The second point differs from the first and lies just inside the bottom-left corner, so
        // this move always counts as a move even when the first one did not.
        QTest::mouseMove(w, QPoint(2, w->height() - 2));
        // The help bar keeps line breaks, which is why the tables below write each break as '\r'
        // and helpTexts turns them into '\n' before comparing.
        return f.w->Help->toPlainText();
    }

private Q_SLOTS:
    // Runs before every test function, so each test starts from a freshly opened window with
    // default settings; the test fails at once if the window cannot be opened.
    void init() { QVERIFY(f.open()); }
    // Runs after every test function, even a failed one, so no window is left over for the next
    // test.
    void cleanup() { f.close(); }

    // Checks each fixed caption letter for letter, blanks included, so the exact runs of spaces in
    // Label27 and the doubled colon in Label36 are part of what is checked.
    void captions() {
        // Object name and the caption it must show; names are plain ASCII, which is why they are
        // read with fromLatin1 below.
        const std::pair<const char*, QString> captions[] = {
            {"Label1", QStringLiteral("Max. Teller :")},
            {"Label3", QStringLiteral("Max. Noemer :")},
            {"Label53", QStringLiteral("Max. Getal :")},
            {"Label4", QStringLiteral("Timer (minuten) :")},
            {"Label36", QStringLiteral("Oefening nr. : :")},
            {"NaDeKomma", QStringLiteral("Cijfers na de komma  (max.3) :")},
            {"Label27", QStringLiteral("Teller/Noemer                          Getal            "
                                       "                        Quotiënt                      "
                                       "     Test")},
            {"Label5", QStringLiteral("_________")},
            {"Label10", QStringLiteral("_________")},
            {"Label12", QStringLiteral("van")},
            {"Label21", QStringLiteral("van")},
            {"Label7", QStringLiteral("=")},
            {"Label18", QStringLiteral("=")},
            {"Label42", QStringLiteral("Een product van :")},
            {"Label44", QStringLiteral("Breuken v.1")},
            {"Label41", QStringLiteral("Behaalde punten")},
            {"Label14", QStringLiteral("OP")},
            {"Label40", QStringLiteral("Maximum punten")},
            {"Label47", QStringLiteral("Puntentotaal")},
            {"Label52", QStringLiteral("%")},
            {"Label45",
             QStringLiteral("Flexibel Programma voor het oefenen met breuken. Het programma is in "
                            "te stellen van heel eenvoudig tot heel moeilijk, en bevat de "
                            "mogelijkheid om een schriftelijke opgave aan te maken en te printen. "
                            "Er is ook een timer aanwezig die het mogelijk maakt om te rekenen in "
                            "wedstrijdverband (zoveel mogelijk juiste oefeningen maken binnen een "
                            "vastgestelde tijd).")},
        };
        // Captions are read through the fixture by object name; the first mismatch stops the test
        // and reports both texts.
        for (const auto& [name, text] : captions) QCOMPARE(f.text(QString::fromLatin1(name)), text);
        // The warning: three pieces, each pushed onto its own line by a run of blanks.
        const QStringList warning =
            f.text(QStringLiteral("Label2")).split(QRegularExpression(QStringLiteral(" {3,}")));
        // Splitting on three or more blanks gives exactly three pieces only if each gap is at
        // least three blanks wide and no piece holds such a run itself; how wide each gap is does
        // not matter.
        QCOMPARE(warning,
                 (QStringList{QStringLiteral("Opgelet: Cijfers na de komma."),
                              QStringLiteral("1) De computer controleert op fouten tot slechts 3 "
                                             "cijfers na de komma."),
                              QStringLiteral("2) Indien mogelijk 'MOET' tot (minstens) 3 cijfers "
                                             "na de komma gerekend worden, anders zal de "
                                             "oplossing als 'fout' worden aanzien.")}));
        // These widgets are reached as members of the window rather than by name, so a renamed
        // member breaks the build instead of the test.
        QCOMPARE(f.w->Instellingen->title(), QStringLiteral("Instellingen"));
        QCOMPARE(f.w->signBoxes.Positief->text(), QStringLiteral("Enkel positief"));
        QCOMPARE(f.w->signBoxes.Negatief->text(), QStringLiteral("Enkel negatief"));
        QCOMPARE(f.w->signBoxes.PositiefNegatief->text(), QStringLiteral("Positief én negatief"));
        QCOMPARE(f.w->TellerKleinerDanNoemer->text(), QStringLiteral("Teller < Noemer :"));
        QCOMPARE(f.w->GeheleGetallen->text(), QStringLiteral("Gehele getallen :"));
        QCOMPARE(f.w->Kontroleer->text(), QStringLiteral("CONTROLEER"));
        QCOMPARE(f.w->VolgendeOefening->text(), QStringLiteral("VOLGENDE OEFENING"));
        // The start and reset buttons belong to the timed-run part of the window, not to the
        // window itself.
        QCOMPARE(f.w->timedRun->Startknop->text(), QStringLiteral("START"));
        QCOMPARE(f.w->timedRun->OKKnop1->text(), QStringLiteral("RESET"));
    }

    // Checks the tooltip of every control that has one, and that each tooltip stays up for five
    // seconds.
    void hints() {
        // Several hints repeat for the first and fifth row of the sheet, so both ends of the row
        // set are covered.
        const std::pair<const char*, QString> hints[] = {
            {"Reeksteller",
             QStringLiteral("Dit is het nummer van de oefening in een reeks oefeningen.")},
            {"Image4", QStringLiteral("Stop het programma.")},
            {"Image3", QStringLiteral("Aanmaken en printen van een schriftelijke opgave.")},
            {"Image1", QStringLiteral("Info over het Programma.")},
            {"MaxTeller", QStringLiteral("Enter hier de grootste waarde voor de teller.")},
            {"MaxNoemer", QStringLiteral("Enter hier de grootste waarde voor de noemer.")},
            {"MaxGetal",
             QStringLiteral("Enter hier het grootste getal waaop de breuk word toegepast.")},
            {"TimerMinuten",
             QStringLiteral(
                 "Indien de timer gebruikt worden, moet hier het aantal minuten ingevuld worden.")},
            {"NaDeKomma", QStringLiteral("Als met cijfers na de komma word gewerkt, hier aangeven "
                                         "hoeveel cijfers na de komma mogen komen.")},
            {"CijfersNaDeKomma", QStringLiteral("Het aantal toegelaten cijfers nà de komma.")},
            {"GeheleGetallen",
             QStringLiteral(
                 "Keuze tussen oefenen met gehele getallen en oefenen met getallen na de komma.")},
            {"Positief", QStringLiteral("Aanvinken indien alleen positief mag gewerkt worden.")},
            {"Negatief", QStringLiteral("Aanvinken indien alleen negatief mag gewerkt worden.")},
            {"PositiefNegatief",
             QStringLiteral("Aanvinken indien positief én negatief mag gewerkt worden.")},
            {"Oef1Teller", QStringLiteral("Teller.")},
            {"Oef5Teller", QStringLiteral("Teller.")},
            {"Oef1Noemer", QStringLiteral("Noemer.")},
            {"Oef5Noemer", QStringLiteral("Noemer.")},
            {"Oef1Getal", QStringLiteral("Getal waarop de breuk van toepassing is.")},
            {"Oef5Getal", QStringLiteral("Getal waarop de breuk van toepassing is.")},
            {"Oef1Result",
             QStringLiteral("Uw oplossing (indien nodig, tot 3 cijfers na de komma)")},
            {"Oef5Result",
             QStringLiteral("Uw oplossing (indien nodig, tot 3 cijfers na de komma)")},
            {"VolgendeOefening",
             QStringLiteral("Klik hier voor de volgende oefening in de reeks.")},
            {"Kontroleer", QStringLiteral("Controleer uw oefening op fouten.")},
            {"Label6", QStringLiteral("Aantal behaalde punten in huidige reeks.")},
            {"Label8", QStringLiteral("Maximum aantal punten in huidige reeks.")},
            {"Help", QStringLiteral("Context-gevoelig help-menu.")},
            {"Startknop", QStringLiteral("Hier klikken om de timer te starten.")},
            {"OKKnop1", QStringLiteral("Deze knop schakelt de timermodus uit.")},
        };
        for (const auto& [name, hint] : hints) {
            QWidget* w = control(QString::fromLatin1(name));
            // Fails with the object name as the message when the control is missing, instead of
            // dereferencing a null pointer below.
            QVERIFY2(w, name);
            QCOMPARE(w->toolTip(), hint);
            // Duration is in milliseconds: 5000 keeps each tooltip up for five seconds.
            QCOMPARE(w->toolTipDuration(), 5000);
        }
        // This checkbox has a help text in the bar but no tooltip, so an empty tooltip is checked
        // separately.
        QVERIFY(f.w->TellerKleinerDanNoemer->toolTip().isEmpty());
    }

    // Data for helpTexts: each row is named after its control, so a failure names the control
    // whose help text differs.
    void helpTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        // Each '\r' marks a line break in the help bar; a leading '\r' makes the text start with
        // an empty line.
        const std::pair<const char*, QString> texts[] = {
            {"Reeksteller",
             QStringLiteral(
                 "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\rEen \"REEKS\" "
                 "oefeningen bestaat uit een serie \"GELIJKE\" oefeningen.\rEr wordt steeds een "
                 "nieuwe \"REEKS\" opgestart na een wijziging in de \"instellingen.\"")},
            {"Image4", QStringLiteral("\rHet programma beëindigen.")},
            {"Image3",
             QStringLiteral(
                 "\rEen muisklik op deze printer geeft u de kans om en schriftelijke opgave aan te "
                 "maken en te printen.\r\rEerst zal een dialogvenster verschijnen waarin u de "
                 "titel van de oefening kan invullen en waarin u, indien gewenst, kan aanvinken "
                 "dat u ook een extra blad wil printen mét de oplossing inbegrepen.")},
            {"MaxTeller", QStringLiteral("Dit is de hoogste waarde voor de teller in de huidige "
                                         "oefening.\r(standaard is dit 10).")},
            {"MaxNoemer", QStringLiteral("Dit is de hoogste waarde voor de Noemer in de huidige "
                                         "oefening.\r(standaard is dit 10).")},
            {"MaxGetal", QStringLiteral("Dit is de maximum waarde van het getal waarop de breuk "
                                        "word toegepast (standaard is dit 10)")},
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
            {"TellerKleinerDanNoemer",
             QStringLiteral("\"aangevinkt\":\rDe teller zal altijd kleiner zijn dan de noemer (dit "
                            "is de standaard-instelling).\r\r\"uitgevinkt\":\rDe teller mag ook "
                            "groter zijn dan de noemer.")},
            {"GeheleGetallen",
             QStringLiteral(
                 "Gehele getallen \"aangevinkt\":\rDe oefening bestaat enkel uit gehele getallen "
                 "(dit is de standaard-instelling).\r\rGehele getallen \"uitgevinkt\":\rDe "
                 "oefening bevat ook getallen met cijfers nà de komma, afhankelijk van het aantal "
                 "cijfers nà de komma dat is ingesteld in \"cijfers na de komma\".")},
            {"CijfersNaDeKomma", QStringLiteral("Hier word het gewenste aantal cijfers ingevuld "
                                                "dat in de oefening nà de komma mag staan.")},
            {"Oef1Teller", QStringLiteral("Dit is de \"Teller\" van de breuk.")},
            {"Oef5Teller", QStringLiteral("Dit is de \"Teller\" van de breuk.")},
            {"Oef1Noemer", QStringLiteral("Dit is de \"Noemer\" van de breuk.")},
            {"Oef5Noemer", QStringLiteral("Dit is de \"Noemer\" van de breuk.")},
            {"Oef1Getal", QStringLiteral("Dit is het \"Getal\" waarop de breuk word toegepast.")},
            {"Oef5Getal", QStringLiteral("Dit is het \"Getal\" waarop de breuk word toegepast.")},
            {"Oef1Result",
             QStringLiteral(
                 "Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als \"FOUT\" "
                 "worden aanzien.\rIndien nodig, tot 3 cijfers na de komma doorrekenen.")},
            {"Oef5Result",
             QStringLiteral(
                 "Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als \"FOUT\" "
                 "worden aanzien.\rIndien nodig, tot 3 cijfers na de komma doorrekenen.")},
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
        };
        // The Latin-1 name doubles as the row tag and as the control's object name.
        for (const auto& [name, help] : texts)
            QTest::newRow(name) << QString::fromLatin1(name) << help;
    }
    // Runs once per data row, with a fresh window each time because init and cleanup run around
    // every row.
    void helpTexts() {
        QFETCH(QString, name);
        QFETCH(QString, help);
        // The next-exercise button only appears after a check, and helpOver can only show the
        // digits setting, so without this click the button would stay hidden and show no help.
        if (name == QStringLiteral("VolgendeOefening")) f.click(f.w->Kontroleer);
        QWidget* w = control(name);
        QVERIFY(w);
        // Example: "\rHet programma beëindigen." is expected as "\nHet programma beëindigen.", the
        // same text helpBarClearsOverTheBackgroundAndKeepsOverOtherControls uses.
        QCOMPARE(helpOver(w), QString(help).replace(u'\r', u'\n'));
    }

    // The background, the settings group, its teal panel, the exercise panel and the score panel
    // clear the bar; labels, the digits caption, the marks and the info image keep it.
    void helpBarClearsOverTheBackgroundAndKeepsOverOtherControls() {
        // The stop image's help text, used as a known non-empty value so that a clear and a keep
        // can both be seen.
        const QString stopHelp = QStringLiteral("\nHet programma beëindigen.");
        // Fills the bar with the stop help first, then moves onto the given point of the area and
        // expects an empty bar; the point is relative to the area, not to the window.
        const auto clears = [&](QWidget* area, QPoint at) {
            QCOMPARE(helpOver(f.w->Image4), stopHelp);
            QTest::mouseMove(area, at);
            QCOMPARE(f.w->Help->toPlainText(), QString());
        };
        // Each point must fall on the area itself and not on one of its child controls, or that
        // child's own help would show instead.
        clears(f.w, QPoint(120, 140));
        clears(f.w->Instellingen, QPoint(20, 60));
        clears(f.w->groep2, QPoint(30, 95));
        clears(f.w->Panel1, QPoint(620, 290));
        clears(f.w->Panel2, QPoint(10, 10));

        // Unticking whole numbers shows the NaDeKomma caption, which is in the list below.
        f.click(f.w->GeheleGetallen);
        for (const char* name : {"Label12", "Label7", "Label5", "NaDeKomma", "Oef1Kontrol",
                                 "Image1", "Label27", "Label4", "Label1"}) {
            // The bar is refilled before every control, so what stays afterwards comes from this
            // control and not from the previous one.
            QCOMPARE(helpOver(f.w->Image4), stopHelp);
            QWidget* w = control(QString::fromLatin1(name));
            QVERIFY2(w, name);
            // Along the bottom edge: the fraction bar lies partly under the numerator.
            QTest::mouseMove(w, QPoint(w->width() / 2, w->height() - 1));
            // One pixel across and up from the first point, so this counts as a move even if the
            // mouse was already on the first point.
            QTest::mouseMove(w, QPoint(w->width() / 2 + 1, w->height() - 2));
            // The bar still shows the stop help, so hovering over this control neither cleared nor
            // replaced it.
            QCOMPARE(f.w->Help->toPlainText(), stopHelp);
        }
    }
};

// Hands a new, parentless test object to the caller, who then owns it.
QObject* makeTextsTest() {
    return new BreukenTextsTest;
}

#include "texts_test.moc"
