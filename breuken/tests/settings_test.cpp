// Breuken's settings: the numeric field idiom with Breuken's limits, the sign rule and the
// decimal settings shown and hidden by "Gehele getallen".
#include "fixture.h"

#include <QGroupBox>

using namespace breuken::test;

// Each test gets a newly opened window from init and closes it in cleanup.
class BreukenSettingsTest : public QObject {
    Q_OBJECT
    Fixture f;

    // Starts a series with something to lose: sheet 2 and some points.
    void playASheet() {
        // Only rows 1 to 3 get answers; rows 4 and 5 stay empty, which still leaves points that a
        // reset would visibly lose.
        for (int k = 1; k <= 3; ++k) f.answerRow(k, f.rightAnswer(k));
        f.click(f.w->Kontroleer);
        f.click(f.w->VolgendeOefening);
        QCOMPARE(f.counter(), QStringLiteral("2"));
    }
    void verifyNewSeries(const QString& sheetBefore) {
        // Comparing sheets assumes the new draw differs from the old one; a repeated sheet would
        // fail this check.
        QVERIFY(f.sheet() != sheetBefore);
        QCOMPARE(f.counter(), QStringLiteral("1"));
        QCOMPARE(f.score(), QStringLiteral("0 OP 5"));
    }
    // findChild returns null when no child has this name, so the names in the test data must match
    // the window's field names.
    frame::SettingsField* field(const QString& name) {
        return f.w->findChild<frame::SettingsField*>(name);
    }

private Q_SLOTS:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void aWrongEntryComesBackSilently_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        // Each field gets letters with and without Enter, an empty field, a comma number and its
        // own value 10 with spaces, and every one must leave 10.
        for (const char* name : {"MaxTeller", "MaxNoemer", "MaxGetal"}) {
            QTest::addRow("%s: letters, Enter", name) << name << "abc" << true;
            QTest::addRow("%s: letters, leave", name) << name << "abc" << false;
            QTest::addRow("%s: nothing, leave", name) << name << "" << false;
            QTest::addRow("%s: comma number", name) << name << "1,5" << false;
            // Spaces around the current value count as no change, so this entry must not start a
            // new series either.
            QTest::addRow("%s: same value with spaces", name) << name << " 10 " << false;
        }
        // 2147483648 is one past the largest int, so it is rejected instead of being clamped like
        // the smaller limits.
        QTest::newRow("MaxGetal: beyond 32 bits") << "MaxGetal"
                                                  << "2147483648" << true;
    }
    void aWrongEntryComesBackSilently() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        // A sheet is played first, so a wrongly started series would show in the counter and the
        // score.
        playASheet();
        const QString sheet = f.sheet(), score = f.score();
        frame::SettingsField* fld = field(name);
        f.click(fld);
        QCOMPARE(fld->text(), QString()); // a click empties the field
        QTest::keyClicks(fld, typed);
        if (withEnter)
            QTest::keyClick(fld, Qt::Key_Return);
        else
            f.click(f.w->answer(4));
        QCOMPARE(fld->text(), QStringLiteral("10"));
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.score(), score);
        QCOMPARE(f.counter(), QStringLiteral("2"));
        // Enter also moves the focus on to row 1's answer.
        if (withEnter) QVERIFY(f.w->answer(1)->hasFocus());
    }

    // A changed whole number outside Breuken's limits is moved to the limit; any real change
    // starts a new series with a new sheet made from the new value.
    void changesAreClampedAndStartANewSeries_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // 0 and -5 are both raised to MaxTeller's lowest value, 1.
        QTest::newRow("MaxTeller 0") << "MaxTeller"
                                     << "0"
                                     << "1";
        QTest::newRow("MaxTeller -5") << "MaxTeller"
                                      << "-5"
                                      << "1";
        QTest::newRow("MaxTeller 999999") << "MaxTeller"
                                          << "9999999"
                                          << "999999"; // six at most
        // 1 is raised to MaxNoemer's lowest value, 2; an entered 2 stays, and as a change from 10
        // it still starts a new series.
        QTest::newRow("MaxNoemer 1") << "MaxNoemer"
                                     << "1"
                                     << "2";
        QTest::newRow("MaxNoemer 2") << "MaxNoemer"
                                     << "2"
                                     << "2";
        QTest::newRow("MaxGetal 3") << "MaxGetal"
                                    << "3"
                                    << "4";
        // The smallest int still reads as a number and is raised to 4, unlike 2147483648 in the
        // rejection test.
        QTest::newRow("MaxGetal -2147483648") << "MaxGetal"
                                              << "-2147483648"
                                              << "4";
        QTest::newRow("MaxGetal largest") << "MaxGetal"
                                          << "2147483647"
                                          << "2147483647";
        QTest::newRow("MaxGetal 010") << "MaxGetal"
                                      << "010"
                                      << "010"; // differs from 10 as text
        // More than 3 decimals shows as 3, the field's highest value.
        QTest::newRow("CijfersNaDeKomma 7") << "CijfersNaDeKomma"
                                            << "7"
                                            << "3";
        QTest::newRow("CijfersNaDeKomma 2") << "CijfersNaDeKomma"
                                            << "2"
                                            << "2";
    }
    void changesAreClampedAndStartANewSeries() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        // CijfersNaDeKomma is hidden while GeheleGetallen is ticked, so that box is unticked
        // first; the new series it starts comes before playASheet.
        if (name == QStringLiteral("CijfersNaDeKomma")) f.click(f.w->GeheleGetallen);
        playASheet();
        const QString sheet = f.sheet();
        f.enterSetting(field(name), typed);
        QCOMPARE(field(name)->text(), shown);
        verifyNewSeries(sheet);
        const breuken::FractionSettings s = f.w->settings();
        // Noemer and getal may carry decimals, so only the part before the comma is compared with
        // the whole-number limits.
        for (const auto& r : f.w->rows) {
            QVERIFY(r.teller->text().toLongLong() <= s.maxNumerator);
            QVERIFY(r.noemer->text().section(u',', 0, 0).toLongLong() <= s.maxDenominator);
            QVERIFY(r.getal->text().section(u',', 0, 0).toLongLong() <= s.maxNumber);
        }
    }

    // Unlike the other fields, re-entering the same 5 minutes restarts the series, and entering 0
    // hides the start button again.
    void timerMinutesShowsStartAndRestartsEvenWhenUnchanged() {
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("5"));
        QVERIFY(f.w->timedRun->Startknop->isVisible());
        playASheet();
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("5"));
        QCOMPARE(f.counter(), QStringLiteral("1"));
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("0"));
        QVERIFY(f.w->timedRun->Startknop->isHidden());
    }

    // The sign option reaches the new sheet, and the click starts a new series.
    void signOptionDecidesTheNewSheet_data() {
        QTest::addColumn<int>("start");   // which box is ticked first
        QTest::addColumn<int>("clicked"); // which box the pupil clicks
        QTest::addColumn<int>("result");  // which box is ticked in the end
        // Box 0 is Positief, which is ticked at opening, so start 0 needs no click; box 1 is
        // Negatief and box 2 PositiefNegatief.
        QTest::addRow("Negatief clicked") << 0 << 1 << 1;
        QTest::addRow("PositiefNegatief clicked") << 0 << 2 << 2;
        // Clicking the already ticked Negatief unticks it, and box 0 ends up ticked.
        QTest::addRow("ticked Negatief clicked") << 1 << 1 << 0;
    }
    void signOptionDecidesTheNewSheet() {
        QFETCH(int, start);
        QFETCH(int, clicked);
        QFETCH(int, result);
        const auto boxes = f.w->signBoxes.boxes();
        if (start != 0) f.click(boxes[start]);
        playASheet();
        const QString sheet = f.sheet();
        f.click(boxes[clicked]);
        QVERIFY(boxes[result]->isChecked());
        verifyNewSeries(sheet);
        // Positief gives no minus signs and Negatief gives all three; under PositiefNegatief any
        // count can come out, so nothing is checked.
        for (const auto& r : f.w->rows) {
            const int minus = r.teller->text().startsWith(u'-') +
                              r.noemer->text().startsWith(u'-') + r.getal->text().startsWith(u'-');
            if (result == 0) QCOMPARE(minus, 0);
            if (result == 1) QCOMPARE(minus, 3);
        }
    }

    void wholeNumbersBoxShowsAndHidesTheDigitsSetting() {
        playASheet();
        QString sheet = f.sheet();
        // Unticking GeheleGetallen shows the two decimal settings and the numerator box, and
        // starts a new series.
        f.click(f.w->GeheleGetallen);
        QVERIFY(f.w->NaDeKomma->isVisible());
        QVERIFY(f.w->CijfersNaDeKomma->isVisible());
        QVERIFY(f.w->TellerKleinerDanNoemer->isVisible());
        verifyNewSeries(sheet);
        // Entering 2 is a change too and starts its own series, so the sheet is taken again before
        // the next click.
        f.enterSetting(f.w->CijfersNaDeKomma, QStringLiteral("2"));
        sheet = f.sheet();
        f.click(f.w->GeheleGetallen);
        QVERIFY(f.w->NaDeKomma->isHidden());
        QVERIFY(f.w->CijfersNaDeKomma->isHidden());
        verifyNewSeries(sheet);
        f.click(f.w->GeheleGetallen); // the field kept its value
        QCOMPARE(f.w->CijfersNaDeKomma->text(), QStringLiteral("2"));
    }

    // TellerKleinerDanNoemer starts ticked, so one click unticks it; the window's settings must
    // then drop the numerator rule, and a new series must start.
    void numeratorBoxStartsANewSeries() {
        playASheet();
        const QString sheet = f.sheet();
        f.click(f.w->TellerKleinerDanNoemer);
        QVERIFY(!f.w->TellerKleinerDanNoemer->isChecked());
        verifyNewSeries(sheet);
        QVERIFY(!f.w->settings().numeratorNotAboveDenominator);
    }
};

QObject* makeSettingsTest() {
    return new BreukenSettingsTest;
}

#include "settings_test.moc"
