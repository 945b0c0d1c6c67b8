// Every text Omzetten shows, read back from the window and compared with the texts it must show,
// written out here again so that a typo on either side fails.
#include "fixture.h"

#include "controls.h"
#include "helpbar.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QToolTip>

using namespace omzetten::test;

namespace {
// Help text shared by the first and last result fields; its \r breaks become newlines when it is
// compared in helpTexts.
const QString kResultHelp = QStringLiteral(
    "Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als \"FOUT\" worden aanzien.");
// The twelve prefix boxes, smallest first: the object name, which is also the caption, and the
// tooltip, which is also the help-bar text.
const std::pair<const char*, const char*> kPrefixTexts[] = {
    {"Femto", "1 Femto = 0,000.000.000.000.001"},
    {"Pico", "1 Pico = 0,000.000.000.001"},
    {"Nano", "1 Nano = 0,000.000.001"},
    {"Micro", "1 Micro = 0,000.001"},
    {"Milli", "1 Milli = 0,001"},
    {"Centi", "1 Centi = 0,01"},
    {"Deci", "1 Deci = 0,1"},
    {"Deca", "1 Deca = 10"},
    {"Hecto", "1 Hecto = 100"},
    {"Kilo", "1 Kilo = 1.000"},
    {"Mega", "1 Mega = 1.000.000"},
    {"Giga", "1 Giga = 1.000.000.000"},
};
} // namespace

// Checks captions, tooltips and help-bar texts against the literal texts written out here.
class OmzettenTextsTest : public QObject {
    Q_OBJECT
    Fixture f;

    // Finds a widget by object name among the window's descendants.
    QWidget* control(const QString& name) {
        QWidget* w = f.w->findChild<QWidget*>(name);
        // findChild searches only descendants, so the window's own name is handled here.
        if (!w && name == QStringLiteral("Form1")) w = f.w;
        return w;
    }
    // Moves the mouse over the control and returns what the help bar shows.
    QString helpOver(QWidget* w) {
        QTest::mouseMove(w, QPoint(1, 1)); // a move to where the mouse already is is no move
        // A second point inside the control, low on its left edge, so the help bar sees a real
        // move onto the control and updates.
        QTest::mouseMove(w, QPoint(2, w->height() - 2));
        return f.w->Help->toPlainText();
    }

private Q_SLOTS:
    // QtTest runs init and cleanup around every test function and every data row, so each one
    // starts with a freshly opened window.
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // Compares captions by object name, then group titles, checkbox and button texts, and the
    // program description.
    void captions() {
        const std::pair<const char*, QString> captions[] = {
            {"Label1", QStringLiteral("Max. Waarde :")},
            {"Label4", QStringLiteral("Timer-minuten :")},
            {"Label36", QStringLiteral("Oefening nr. : :")},
            {"Label27", QStringLiteral("Test")},
            {"AlleOptiesWissen", QStringLiteral("Beginsituatie")},
            {"Label3", QStringLiteral("Alles kiezen")},
            {"Label7", QStringLiteral("=")},
            {"Label21", QStringLiteral("=")},
            {"Label42", QStringLiteral("Een product van :")},
            {"Label44", QStringLiteral("Omzetten v.1")},
            {"Label47", QStringLiteral("Puntentotaal")},
        };
        for (const auto& [name, text] : captions) QCOMPARE(f.text(QString::fromLatin1(name)), text);
        QCOMPARE(f.w->Instellingen->title(), QStringLiteral("Instellingen"));
        QCOMPARE(f.w->GroupBox1->title(), QString());
        QCOMPARE(f.w->Eenvoudig->text(), QStringLiteral("Eenvoudig : "));
        // The double space is part of the expected caption, so a caption with a single space
        // fails.
        QCOMPARE(f.w->OpgaveMetKomma->text(), QStringLiteral("Opgave met  kommagetal :"));
        QCOMPARE(f.w->Meter->text(), QStringLiteral("Meter"));
        QCOMPARE(f.w->Gram->text(), QStringLiteral("Gram"));
        QCOMPARE(f.w->Liter->text(), QStringLiteral("Liter"));
        for (const auto& [name, hint] : kPrefixTexts) {
            // Only the name is checked here, as the caption; the prefix tooltips are checked in
            // hints.
            Q_UNUSED(hint);
            auto* box = f.w->findChild<QCheckBox*>(QString::fromLatin1(name));
            // A missing box fails with its name instead of crashing on the next line.
            QVERIFY2(box, name);
            QCOMPARE(box->text(), QString::fromLatin1(name));
        }
        QCOMPARE(f.w->Kontroleer->text(), QStringLiteral("CONTROLEER"));
        QCOMPARE(f.w->VolgendeOefening->text(), QStringLiteral("VOLGENDE OEFENING"));
        QCOMPARE(f.w->timedRun->Startknop->text(), QStringLiteral("START"));
        QCOMPARE(f.w->timedRun->OKKnop1->text(), QStringLiteral("RESET"));
        // The description is compared in one piece, so any changed word or space fails.
        QCOMPARE(f.text(QStringLiteral("Label45")),
                 QStringLiteral(
                     "Flexibel Programma voor het oefenen in omzetten van maateenheden. Het "
                     "programma is in te stellen van heel eenvoudig tot heel moeilijk, en bevat de "
                     "mogelijkheid om een schriftelijke opgave aan te maken en te printen. Er is "
                     "ook een timer aanwezig die het mogelijk maakt om te rekenen in "
                     "wedstrijdverband (zoveel mogelijk juiste oefeningen maken binnen een "
                     "vastgestelde tijd)."));
        // Looked up again as a QLabel, because heightForWidth is needed.
        auto* description = f.w->findChild<QLabel*>(QStringLiteral("Label45"));
        // The description must fit: the height it needs at its present width is no more than the
        // height it has.
        QVERIFY(description->heightForWidth(description->width()) <= description->height());
        // Label2 must not exist at all, not just be hidden.
        QVERIFY(!f.w->findChild<QLabel*>(QStringLiteral("Label2"))); // no warning on the panel
        // The info panel must be exactly this size in pixels.
        QCOMPARE(f.w->Info->size(), QSize(585, 293));
    }

    void hints() {
        // Oef1Teller and Oef10Teller stand for the first and last rows, and Oef7Result for a
        // result field.
        const std::pair<const char*, QString> hints[] = {
            {"Reeksteller",
             QStringLiteral("Dit is het nummer van de oefening in een reeks oefeningen.")},
            {"Image4", QStringLiteral("Stop het programma.")},
            {"Image3", QStringLiteral("Aanmaken en printen van een schriftelijke opgave.")},
            {"Image1", QStringLiteral("Info over het Programma.")},
            {"MaxWaarde", QStringLiteral("Enter hier de grootste waarde voor de opgave.")},
            {"TimerMinuten", QStringLiteral("Indien de timer gebruikt word, dient u hier het "
                                            "aantal minuten te zetten.")},
            {"Eenvoudig",
             QStringLiteral("Aangevinkt wordt enkel naar kleinere maateenheden omgezet.")},
            {"OpgaveMetKomma",
             QStringLiteral("aangevinkt mogen er ook kommagetallen in de opgave zitten.")},
            {"Meter", QStringLiteral("Aangevinkt worden afstandsmaten gebruikt in de oefening.")},
            {"Gram", QStringLiteral("Aangevinkt worden gewichtsmaten gebruikt in de oefening.")},
            {"Liter", QStringLiteral("Aangevinkt worden inhoudsmaten gebruikt in de oefening.")},
            {"Oef1Teller", QStringLiteral("Teller.")},
            {"Oef10Teller", QStringLiteral("Teller.")},
            {"Oef7Result",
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
        // Each listed control must exist and carry its hint for 5000 ms, since toolTipDuration is
        // in milliseconds.
        for (const auto& [name, hint] : hints) {
            QWidget* w = control(QString::fromLatin1(name));
            QVERIFY2(w, name);
            QCOMPARE(w->toolTip(), hint);
            QCOMPARE(w->toolTipDuration(), 5000);
        }
        // Prefix tooltips are compared here; their duration is not checked.
        for (const auto& [name, hint] : kPrefixTexts)
            QCOMPARE(control(QString::fromLatin1(name))->toolTip(), QString::fromUtf8(hint));
        // The two shortcut labels, a row's target unit and a row's mark must show no tooltip.
        for (QWidget* w : std::initializer_list<QWidget*>{f.w->AlleOptiesWissen, f.w->Label3,
                                                          f.w->rows[0].doel, f.w->mark(1)})
            QVERIFY(w->toolTip().isEmpty());
    }

    // Centi and deci cannot be clicked, but still explain themselves.
    void aDisabledPrefixBoxShowsItsTooltip() {
        // Instead of moving the mouse, a ToolTip help event is sent straight to each disabled box,
        // at a point inside it given in both local and global coordinates.
        for (int k : {omzetten::kCenti, omzetten::kDeci}) {
            QCheckBox* box = f.w->prefixBoxes[k - 1];
            QVERIFY(!box->isEnabled());
            QHelpEvent show(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(box, &show);
            // QTRY_VERIFY polls until the tooltip appears or its timeout runs out.
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), box->toolTip());
            // Hidden again, so that the second box is checked against a tooltip it shows itself
            // and not one left over.
            QToolTip::hideText();
        }
    }

    // One data row per control: its object name and the full help text expected in the bar.
    void helpTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        // Texts that begin with \r start the bar with an empty line; é and ë are written exactly
        // as they must appear.
        const std::pair<const char*, QString> texts[] = {
            {"MaxWaarde",
             QStringLiteral("Dit is de hoogste waarde voor de opgave.\r(standaard is dit 1).")},
            {"TimerMinuten",
             QStringLiteral(
                 "Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld "
                 "worden.\rAls deze waarde groter is dan \"0\" zal boven de oefening een startknop "
                 "verschijnen. Een muisklik op deze startknop zal de timer starten.\rAls de timer "
                 "afgelopen is, verschijnt een venster met de uitslag van de oefening (aantal "
                 "gemaakte oefeningen, aantal juiste oplossingen, percentage juiste "
                 "oplossingen)\rHet programma komt terug in oorspronkelijke staat na het gebruik "
                 "van de resetknop die boven dit venster staat.")},
            {"Eenvoudig",
             QStringLiteral("\rAangevinkt zal het programma er voor zorgen dat er enkel moet "
                            "omgezet worden naar een kleinere eenheid, zodat geen kommagetallen "
                            "dienen ingevoerd te worden.")},
            {"OpgaveMetKomma", QStringLiteral("\rAangvinkt worden er ook opgaven gemaakt met "
                                              "max.2 cijfers na de komma.")},
            {"Meter", QStringLiteral("Aangevinkt word in de oefening met afstandsmaten gewerkt "
                                     "(meter/kilometer enz.)")},
            {"Gram", QStringLiteral("Aangevinkt word in de oefening met gewichtsmaten gewerkt "
                                    "(gram/milligram enz.)")},
            {"Liter", QStringLiteral("Aangevinkt word in de oefening met inhoudsmaten gewerkt "
                                     "(liter/hectoliter enz.)")},
            {"AlleOptiesWissen", QStringLiteral("De opties in dit kader worden teruggezet naar "
                                                "de situatie bij de programmastart.")},
            {"Label3", QStringLiteral("Alle opties in dit kader worden aangevinkt.")},
            {"Reeksteller",
             QStringLiteral(
                 "Dit is het nummer van de oefening in een \"REEKS\" oefeningen.\rEen \"REEKS\" "
                 "oefeningen bestaat uit een serie \"GELIJKE\" oefeningen.\rEr wordt steeds een "
                 "nieuwe \"REEKS\" opgestart na een wijziging in de \"instellingen.\"")},
            {"Oef1Teller", QStringLiteral("Dit is de om te zetten maateenheid.")},
            {"Oef10Teller", QStringLiteral("Dit is de om te zetten maateenheid.")},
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
        // Row names come from the object names, so a failing row shows which control it was.
        for (const auto& [name, help] : texts)
            QTest::newRow(name) << QString::fromLatin1(name) << help;
        // Over every prefix box, the disabled centi and deci too, the bar shows its tooltip.
        for (const auto& [name, hint] : kPrefixTexts)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(hint);
    }
    // Hovers over the named control and compares the help bar with the expected text of the data
    // row.
    void helpTexts() {
        QFETCH(QString, name);
        QFETCH(QString, help);
        // For VolgendeOefening alone, Kontroleer is clicked first, so its help is read in the
        // state that follows a check.
        if (name == QStringLiteral("VolgendeOefening")) f.click(f.w->Kontroleer);
        QWidget* w = control(name);
        QVERIFY(w);
        // Help texts use \r as a line break while the bar's plain text has \n, so the expectation
        // is converted on a copy and help itself is left unchanged.
        QCOMPARE(helpOver(w), QString(help).replace(u'\r', u'\n'));
    }

    // The background, the settings group, its inner panel, the exercise and score panels clear
    // the bar; labels, the measure frame and the info image keep it.
    void helpBarClearsOverTheBackgroundAndKeepsElsewhere() {
        // Meter's help fills the bar; it must not be empty, or keeping and clearing could not be
        // told apart.
        const QString kept = helpOver(f.w->Meter);
        QVERIFY(!kept.isEmpty());
        // Each of these must leave the bar as Meter set it.
        for (QWidget* keeps : std::initializer_list<QWidget*>{
                 f.w->GroupBox1, f.w->rows[2].doel, f.w->mark(2), f.w->Image1,
                 f.w->findChild<QLabel*>(QStringLiteral("Label7"))}) {
            QTest::mouseMove(keeps, QPoint(3, 12)); // the measure frame's top lies outside
            QTest::mouseMove(keeps, QPoint(4, 13)); // its panel
            QCOMPARE(f.w->Help->toPlainText(), kept);
        }
        // Points are in the area's own coordinates.
        const std::pair<QWidget*, QPoint> clearing[] = {
            {f.w, QPoint(120, 140)},             // window background beside the stop image
            {f.w->Instellingen, QPoint(20, 40)}, // empty part of the settings group
            {f.w->groep2, QPoint(180, 102)},     // between the prefix columns
            {f.w->Panel1, QPoint(620, 290)},     // empty part of the exercise panel
            {f.w->Panel2, QPoint(10, 300)},      // empty part of the score panel
        };
        for (const auto& [area, at] : clearing) {
            // The bar is filled again first, so an empty bar after the move proves that this area
            // cleared it.
            helpOver(f.w->Meter);
            QTest::mouseMove(area, at);
            QVERIFY2(f.w->Help->toPlainText().isEmpty(), qPrintable(area->objectName()));
        }
    }
};

// Factory for the test runner; each call returns a new heap object.
QObject* makeTextsTest() {
    return new OmzettenTextsTest;
}

#include "texts_test.moc"
