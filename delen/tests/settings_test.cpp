// Delen's settings: the numeric field idiom, the sign rule, the visibility rule.
#include "fixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QTimer>

using namespace delen::test;

class DelenSettingsTest : public QObject {
    Q_OBJECT
    Fixture f;

    // Starts a series with something to lose: sheet 2 and some points.
    void playASheet() {
        for (int k = 1; k <= 3; ++k) f.answerRow(k, f.rightAnswer(k));
        f.click(f.w->Kontroleer);
        f.click(f.w->VolgendeOefening);
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("2"));
    }

private Q_SLOTS:
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    void aWrongEntryComesBackSilently_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        // Letters, nothing and a comma number, left with a click, are in the shared settings
        // field test (frame/tests), once for every window.
        QTest::newRow("letters, Enter") << "abc" << true;
        QTest::newRow("same value with spaces") << " 10 " << false;
    }
    void aWrongEntryComesBackSilently() {
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        playASheet();
        const QString sheet = f.sheet(), score = f.score();
        f.click(f.w->Term1);
        QCOMPARE(f.w->Term1->text(), QString()); // a click empties the field
        QTest::keyClicks(f.w->Term1, typed);
        if (withEnter)
            QTest::keyClick(f.w->Term1, Qt::Key_Return);
        else
            f.click(f.w->answer(4));
        QCOMPARE(f.w->Term1->text(), QStringLiteral("10"));
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.score(), score);
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("2"));
        if (withEnter) QVERIFY(f.w->answer(1)->hasFocus());
    }

    void aRealChangeStartsANewSeries() {
        playASheet();
        const QString sheet = f.sheet();
        f.enterSetting(f.w->Term1, QStringLiteral("12"));
        QCOMPARE(f.w->Term1->text(), QStringLiteral("12"));
        QVERIFY(f.sheet() != sheet);
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("1"));
        QCOMPARE(f.score(), QStringLiteral("0 OP 10"));

        playASheet(); // "010" differs from "10" as text
        f.enterSetting(f.w->Term2, QStringLiteral("010"));
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("1"));
    }

    void aSecondClickKeepsTheValueFromBeforeEditing() {
        f.click(f.w->Term2);
        QTest::keyClicks(f.w->Term2, QStringLiteral("7")); // a valid new number...
        f.click(f.w->Term2); // ...then clicking again while editing, and leaving it empty
        f.click(f.w->answer(2));
        QCOMPARE(f.w->Term2->text(), QStringLiteral("10"));
    }

    // A field entered with another button than the left one (which also asks for the context
    // menu) keeps its value when a non-number, or nothing, is left in it.
    void aFieldEnteredWithoutALeftClickKeepsItsValue_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QString>("typed");
        QTest::newRow("right press, letters") << Qt::RightButton << "abc";
        QTest::newRow("right press, nothing") << Qt::RightButton << "";
        QTest::newRow("middle press, letters") << Qt::MiddleButton << "4x";
        QTest::newRow("middle press, nothing") << Qt::MiddleButton << "";
    }
    void aFieldEnteredWithoutALeftClickKeepsItsValue() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QString, typed);
        playASheet();
        const QString sheet = f.sheet(), score = f.score();
        QTimer closeMenus; // the context menu a right press opens is closed again
        connect(&closeMenus, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
        closeMenus.start(10);
        QTest::mouseClick(f.w->Term1, button);
        QVERIFY(f.w->Term1->hasFocus());
        f.w->Term1->selectAll();
        QTest::keyClick(f.w->Term1, Qt::Key_Backspace);
        QTest::keyClicks(f.w->Term1, typed);
        f.click(f.w->answer(4));
        QCOMPARE(f.w->Term1->text(), QStringLiteral("10"));
        QCOMPARE(f.sheet(), sheet);
        QCOMPARE(f.score(), score);
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("2"));
        // A normal click afterwards still finds the value.
        f.enterSetting(f.w->Term1, QString());
        QCOMPARE(f.w->Term1->text(), QStringLiteral("10"));
        QCOMPARE(f.w->Term1->value(), 10);
    }

    void digitsAboveThreeBecomeThree() {
        QTest::mouseClick(f.w->GeheleGetallen, Qt::LeftButton);
        QVERIFY(f.w->CijfersNaDeKomma->isVisible());
        playASheet();
        f.enterSetting(f.w->CijfersNaDeKomma, QStringLiteral("7"));
        QCOMPARE(f.w->CijfersNaDeKomma->text(), QStringLiteral("3"));
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("1"));
        QCOMPARE(f.w->settings().digitsAfterComma, 3);
    }

    void timerMinutesShowsStartAndRestartsEvenWhenUnchanged() {
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("5"));
        QVERIFY(f.w->timedRun->Startknop->isVisible());
        playASheet();
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("5"));
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("1"));
        QVERIFY(f.w->timedRun->Startknop->isVisible());
        playASheet(); // leaving without typing restores and starts nothing
        f.enterSetting(f.w->TimerMinuten, QString());
        QCOMPARE(f.w->TimerMinuten->text(), QStringLiteral("5"));
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("2"));
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("0"));
        QVERIFY(f.w->timedRun->Startknop->isHidden());
    }

    // The sign option reaches the new sheet, and the click starts a new series with an empty score.
    void signOptionDecidesTheNewSheet_data() {
        QTest::addColumn<int>("start");   // which box is ticked first
        QTest::addColumn<int>("clicked"); // which box the pupil clicks
        QTest::addColumn<int>("result");  // which box is ticked in the end
        QTest::addRow("Negatief clicked") << 0 << 1 << 1;
        QTest::addRow("PositiefNegatief clicked") << 0 << 2 << 2;
        QTest::addRow("ticked Negatief clicked") << 1 << 1 << 0;
    }
    void signOptionDecidesTheNewSheet() {
        QFETCH(int, start);
        QFETCH(int, clicked);
        QFETCH(int, result);
        const auto boxes = f.w->signBoxes.boxes();
        if (start != 0) QTest::mouseClick(boxes[start], Qt::LeftButton);
        playASheet();
        QTest::mouseClick(boxes[clicked], Qt::LeftButton);
        QVERIFY(boxes[result]->isChecked());
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("1"));
        QCOMPARE(f.score(), QStringLiteral("0 OP 10"));
        for (const auto& row : f.w->rows) {
            const bool negativeDividend = row.term1->text().startsWith(u'-');
            if (result == 0) QVERIFY(!negativeDividend);
            if (result == 1) QVERIFY(negativeDividend && row.term2->text().startsWith(u'-'));
        }
    }

    void wholeNumbersBoxShowsAndHidesTheDecimalSettings() {
        QWidget* dependants[] = {f.w->DeeltalGroterDanDeler, f.w->NaDeKomma, f.w->CijfersNaDeKomma};
        for (QWidget* d : dependants) QVERIFY(d->isHidden());
        playASheet();
        QTest::mouseClick(f.w->GeheleGetallen, Qt::LeftButton);
        for (QWidget* d : dependants) QVERIFY(d->isVisible());
        QCOMPARE(f.text(QStringLiteral("Reeksteller")), QStringLiteral("1"));
        QTest::mouseClick(f.w->GeheleGetallen, Qt::LeftButton);
        for (QWidget* d : dependants) QVERIFY(d->isHidden());
        QVERIFY(f.w->DeeltalGroterDanDeler->isChecked()); // hidden, but still read
    }
};

QObject* makeSettingsTest() {
    return new DelenSettingsTest;
}

#include "settings_test.moc"
