// Omzetten's settings: the numeric field idiom for the maximum value, the measure rule, the
// always-ticked prefixes and the two shortcut labels.
#include "fixture.h"

#include "controls.h"

#include <QGroupBox>

using namespace omzetten::test;

class OmzettenSettingsTest : public QObject {
    Q_OBJECT
    Fixture f;

    bool isNewSeries() const {
        return f.counter() == QStringLiteral("1") && f.score() == QStringLiteral("0 OP 10");
    }
    QList<bool> prefixTicks() const {
        QList<bool> ticks;
        for (QCheckBox* box : f.w->prefixBoxes)
            if (box) ticks << box->isChecked();
        return ticks;
    }
    QList<bool> measureTicks() const {
        return {f.w->Meter->isChecked(), f.w->Gram->isChecked(), f.w->Liter->isChecked()};
    }
    // Every task and target of the sheet ends in the measure.
    bool sheetUses(const QString& measure) const {
        for (const auto& r : f.w->rows)
            if (!r.task->text().endsWith(measure) || !r.doel->text().endsWith(measure))
                return false;
        return true;
    }

private Q_SLOTS:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void aWrongMaximumComesBackSilently() {
        f.enterSetting(f.w->MaxWaarde, QStringLiteral("50"));
        f.playASheet();
        const QString sheet = f.sheet(), score = f.score();
        f.click(f.w->MaxWaarde);
        QCOMPARE(f.w->MaxWaarde->text(), QString()); // a click empties the field
        QTest::keyClicks(f.w->MaxWaarde, QStringLiteral("abc"));
        QTest::keyClick(f.w->MaxWaarde, Qt::Key_Return);
        QCOMPARE(f.w->MaxWaarde->text(), QStringLiteral("50"));
        QVERIFY(f.w->answer(1)->hasFocus());
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.score(), score);
        QCOMPARE(f.counter(), QStringLiteral("2"));
        QCOMPARE(f.w->MaxWaarde->maxLength(), 6);
    }

    // Zero and negative maxima are accepted as typed; every value is then 1.
    void aMaximumBelowOneIsKeptAndDrawsOne_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("minus five") << "-5";
        QTest::newRow("smallest") << "-99999";
    }
    void aMaximumBelowOneIsKeptAndDrawsOne() {
        QFETCH(QString, typed);
        f.enterSetting(f.w->MaxWaarde, QStringLiteral("500"));
        f.playASheet();
        f.enterSetting(f.w->MaxWaarde, typed);
        QCOMPARE(f.w->MaxWaarde->text(), typed);
        QVERIFY(isNewSeries());
        for (const auto& r : f.w->rows) QVERIFY(r.task->text().startsWith(QStringLiteral("1  ")));
    }

    // "Alles kiezen" takes no focus, so the field being typed in is still empty while the new
    // sheets are drawn: they use the value the field held before.
    void aSheetDrawnWhileTheMaximumIsBeingTypedUsesTheLastValue() {
        f.enterSetting(f.w->MaxWaarde, QStringLiteral("50"));
        f.click(f.w->MaxWaarde);
        QCOMPARE(f.w->MaxWaarde->text(), QString());
        f.click(f.w->Label3);
        int largest = 0;
        for (const auto& r : f.w->rows)
            largest = qMax(largest, r.task->text().section(u' ', 0, 0).toInt());
        QVERIFY2(largest > 1 && largest <= 50, qPrintable(f.sheet()));
        QCOMPARE(f.w->MaxWaarde->text(), QStringLiteral("50")); // left by the new sheet's focus
    }

    void modeBoxesStartANewSeries() {
        for (QCheckBox* box : {f.w->Eenvoudig, f.w->OpgaveMetKomma}) {
            f.playASheet();
            const QString sheet = f.sheet();
            f.click(box);
            QVERIFY(isNewSeries());
            QVERIFY(f.sheet() != sheet);
        }
        QVERIFY(!f.w->Eenvoudig->isChecked());
        QVERIFY(f.w->OpgaveMetKomma->isChecked());
        QVERIFY(!f.w->settings().simple);
        QVERIFY(f.w->settings().withDecimals);
    }

    // Unticking the last measure brings meter back; liter alone gives liter exercises only.
    void atLeastOneMeasureStaysTicked() {
        f.playASheet();
        f.click(f.w->Meter);
        QCOMPARE(measureTicks(), (QList<bool>{true, false, false}));
        QVERIFY(isNewSeries());
        QVERIFY(sheetUses(QStringLiteral("meter")));

        f.click(f.w->Liter);
        f.click(f.w->Meter);
        QCOMPARE(measureTicks(), (QList<bool>{false, false, true}));
        QVERIFY(sheetUses(QStringLiteral("liter")));
        f.click(f.w->Gram);
        f.click(f.w->Liter);
        QVERIFY(sheetUses(QStringLiteral("gram")));
        f.playASheet();
        f.click(f.w->Gram); // the last one: meter comes back
        QCOMPARE(measureTicks(), (QList<bool>{true, false, false}));
        QVERIFY(isNewSeries());
        QVERIFY(sheetUses(QStringLiteral("meter")));
    }

    // The rule also runs when the program ticks a box, as a click would.
    void theMeasureRuleRunsForBoxesTickedByTheProgram() {
        f.w->Meter->setChecked(false);
        QVERIFY(f.w->Meter->isChecked());
        f.w->Gram->setChecked(true);
        f.w->Meter->setChecked(false);
        QCOMPARE(measureTicks(), (QList<bool>{false, true, false}));
        f.w->Gram->setChecked(false);
        QCOMPARE(measureTicks(), (QList<bool>{true, false, false}));
    }

    void aPrefixBoxStartsANewSeriesAndItsPrefixAppears() {
        f.click(f.w->Eenvoudig); // both ways
        f.playASheet();
        QCheckBox* kilo = f.w->prefixBoxes[10];
        f.click(kilo);
        QVERIFY(kilo->isChecked());
        QVERIFY(isNewSeries());
        bool seen = false;
        for (int sheet = 0; sheet < 10 && !seen; ++sheet) {
            seen = f.sheet().contains(QStringLiteral("kilometer"));
            f.click(f.w->Kontroleer);
            f.click(f.w->VolgendeOefening);
        }
        QVERIFY(seen);
    }

    // Centi and deci stay ticked: the pupil cannot untick them and the sheet stays.
    void centiAndDeciCannotBeUnticked() {
        f.playASheet();
        const QString sheet = f.sheet();
        for (int k : {omzetten::kCenti, omzetten::kDeci}) {
            QCheckBox* box = f.w->prefixBoxes[k - 1];
            f.click(box);
            QVERIFY(box->isChecked());
            QVERIFY(!box->isEnabled());
        }
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.counter(), QStringLiteral("2"));
    }

    // "Alles kiezen" ticks all twelve prefixes, "Beginsituatie" brings back centi and deci only;
    // both start a new series with a new sheet and touch nothing else.
    void shortcutLabelsSetThePrefixes() {
        f.click(f.w->Gram);
        f.click(f.w->OpgaveMetKomma);
        f.enterSetting(f.w->MaxWaarde, QStringLiteral("20"));
        for (frame::ClickableLabel* label : {f.w->Label3, f.w->AlleOptiesWissen}) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            f.click(f.w->prefixBoxes[0]); // femto, so that both labels change something
            f.playASheet();
            f.click(f.w->answer(4));
            const QString sheet = f.sheet();
            f.click(label);
            QVERIFY(isNewSeries());
            QVERIFY(f.sheet() != sheet);
            QVERIFY(f.w->answer(1)->hasFocus()); // the label took no focus; the new sheet did
            const bool all = label == f.w->Label3;
            const QList<bool> expected =
                all ? QList<bool>(12, true) : QList<bool>{false, false, false, false, false, true,
                                                          true,  false, false, false, false, false};
            QCOMPARE(prefixTicks(), expected);
            QCOMPARE(measureTicks(), (QList<bool>{true, true, false}));
            QVERIFY(f.w->Eenvoudig->isChecked());
            QVERIFY(f.w->OpgaveMetKomma->isChecked());
            QCOMPARE(f.w->MaxWaarde->text(), QStringLiteral("20"));
        }
        // Nothing to change: still a new series and sheet.
        f.playASheet();
        f.click(f.w->AlleOptiesWissen);
        QVERIFY(isNewSeries());
    }

    void timerMinutesShowsStartAndRestartsEvenWhenUnchanged() {
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("5"));
        QVERIFY(f.w->timedRun->Startknop->isVisible());
        f.playASheet();
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("5"));
        QVERIFY(isNewSeries());
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("0"));
        QVERIFY(f.w->timedRun->Startknop->isHidden());
    }
};

QObject* makeSettingsTest() {
    return new OmzettenSettingsTest;
}

#include "settings_test.moc"
