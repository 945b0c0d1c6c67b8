// Breuken driven as a pupil does: typing, Enter, clicks, checking, next sheet.
#include "fixture.h"
#include "numbers.h"
#include "texts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

using namespace breuken;
using namespace Qt::Literals::StringLiterals;

// Drives the window through the fixture: typing into rows, clicking, checking and moving to the
// next sheet.
class BreukenWindowTest : public QObject {
    Q_OBJECT
    breuken::test::Fixture f;
    // Shortcut to the fixture's window, set again in init for every test.
    TForm1* w = nullptr;

    // Each row's exercise and its expected answer agree with what the row shows.
    void verifyRowsShowTheirExercises() {
        // Rows are numbered from 1 to kRows in the window's interface, but stored from index 0.
        for (int k = 1; k <= TForm1::kRows; ++k) {
            const auto& r = w->rows[k - 1];
            const auto t = frame::ParseNumber(r.teller->text());
            const auto n = frame::ParseNumber(r.noemer->text());
            const auto g = frame::ParseNumber(r.getal->text());
            // Each shown number must parse; an empty or malformed label fails here before its
            // value is used.
            QVERIFY(t && n && g);
            // Numbers are scaled to thousandths and rounded, so "3,333" gives 3333 and binary
            // fractions such as 0.1 * 1000 cannot land one short; the order is teller, noemer,
            // getal.
            const Fraction shown{std::llround(*t * 1000), std::llround(*n * 1000),
                                 std::llround(*g * 1000)};
            // The answer stored for the row must equal the answer computed again from what the row
            // shows.
            QCOMPARE(w->ExpectedAnswerText[k - 1], ExpectedAnswerText(shown));
        }
    }

private Q_SLOTS:
    void init() {
        QVERIFY(f.open());
        w = f.w;
    }
    void cleanup() { f.close(); }

    void startsWithDefaultsAFullSheetAndAnEmptyScore() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Breuken v.1 (QVK)"));
        QCOMPARE(w->size(), QSize(887, 647));
        // The maximum already counts the five rows of the first sheet before anything is checked.
        QCOMPARE(f.score(), QStringLiteral("0 OP 5"));
        QCOMPARE(f.counter(), QStringLiteral("1"));
        for (auto* field : {w->MaxTeller, w->MaxNoemer, w->MaxGetal})
            QCOMPARE(field->text(), QStringLiteral("10"));
        QCOMPARE(w->TimerMinuten->text(), QStringLiteral("0"));
        QCOMPARE(w->CijfersNaDeKomma->text(), QStringLiteral("0"));
        QVERIFY(w->signBoxes.Positief->isChecked());
        QVERIFY(!w->signBoxes.Negatief->isChecked());
        QVERIFY(!w->signBoxes.PositiefNegatief->isChecked());
        QVERIFY(w->TellerKleinerDanNoemer->isChecked());
        QVERIFY(w->GeheleGetallen->isChecked());
        QVERIFY(w->NaDeKomma->isHidden());
        QVERIFY(w->CijfersNaDeKomma->isHidden());
        for (int k = 1; k <= TForm1::kRows; ++k) {
            const auto& r = w->rows[k - 1];
            const int t = r.teller->text().toInt(), n = r.noemer->text().toInt(),
                      g = r.getal->text().toInt();
            // With defaults the noemer divides the getal, so the answer is a whole number: teller
            // 3, noemer 5, getal 10 gives 10 / 5 * 3 = 6.
            QVERIFY(t >= 1 && t <= n && n >= 2 && n <= g && g <= 10 && g % n == 0);
            // Integer division comes first and is exact here because g % n is 0.
            QCOMPARE(w->ExpectedAnswerText[k - 1], QString::number(g / n * t));
            QVERIFY(w->answer(k)->text().isEmpty());
            QVERIFY(w->mark(k)->text().isEmpty());
        }
        QVERIFY(w->VolgendeOefening->isHidden());
        QVERIFY(w->timedRun->Panel3->isHidden());
        QVERIFY(w->Info->isHidden());
        QVERIFY(w->timedRun->Startknop->isHidden());
        QVERIFY(w->answer(1)->hasFocus());
    }

    // The check compares texts in the checked form: typed answers, left (normalised) or not.
    void checkMarksEachRowByItsText_data() {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("answers"); // rows 1 to 5
        QTest::addColumn<QString>("marks");       // G for GOED, F for FOUT
        // Surrounding blanks are dropped, but "12,0", "012" and "+12" differ as text from "12" and
        // are wrong.
        QTest::newRow("12") << "12"
                            << QStringList{u"12"_s, u" 12 "_s, u"12,0"_s, u"012"_s, u"+12"_s}
                            << "GGFFF";
        // Digits past the third decimal are ignored and a dot counts as a comma; "3,334" and
        // "3,33" differ in the first three decimals.
        QTest::newRow("3,333") << "3,333"
                               << QStringList{u"3,3333"_s, u"3,33399"_s, u"3.333"_s, u"3,334"_s,
                                              u"3,33"_s}
                               << "GGGFF";
        // Shorter decimals count as if padded with zeros, but ",3" without its leading 0 is wrong.
        QTest::newRow("0,300") << "0,300"
                               << QStringList{u"0,3"_s, u"0,30"_s, u"0,300"_s, u"0.3"_s, u",3"_s}
                               << "GGGGF";
        // A missing sign, an empty answer and text that is not a number are all wrong.
        QTest::newRow("-4,666") << "-4,666"
                                << QStringList{u"-4,666"_s, u"-4,6669"_s, u"4,666"_s, u""_s,
                                               u"abc"_s}
                                << "GGFFF";
    }
    void checkMarksEachRowByItsText() {
        QFETCH(QString, expected);
        QFETCH(QStringList, answers);
        QFETCH(QString, marks);
        // Every row is given the same expected text, replacing what the sheet generated.
        for (QString& e : w->ExpectedAnswerText) e = expected;
        for (int k = 1; k <= TForm1::kRows; ++k) f.answerRow(k, answers[k - 1]);
        f.click(w->Kontroleer);
        for (int k = 1; k <= TForm1::kRows; ++k) {
            const bool right = marks[k - 1] == u'G';
            QCOMPARE(w->mark(k)->text(), right ? QStringLiteral("GOED") : QStringLiteral("FOUT"));
            // Green (0, 128, 0) marks GOED and red (255, 0, 0) marks FOUT.
            QCOMPARE(w->mark(k)->palette().color(QPalette::WindowText),
                     right ? QColor(0, 128, 0) : QColor(255, 0, 0));
        }
        // One point per GOED row, out of the five rows of the first sheet.
        QCOMPARE(f.score(), QStringLiteral("%1 OP 5").arg(marks.count(u'G')));
        QVERIFY(w->VolgendeOefening->isVisible());
    }

    // The longest right answer (a negative answer of sixteen digits and three decimals) can be
    // typed in full.
    void theLongestAnswerFitsItsEdit() {
        // A minus sign, sixteen digits, a comma and three decimals: 21 characters.
        const QString longest = QStringLiteral("-1073741822925758,176");
        w->ExpectedAnswerText[0] = longest;
        // The extra '9' goes beyond those 21 characters and does not end up in the edit, as the
        // next line checks.
        f.answerRow(1, longest + QStringLiteral("9"));
        QCOMPARE(w->answer(1)->text(), longest);
        f.click(w->Kontroleer);
        QCOMPARE(w->mark(1)->text(), QStringLiteral("GOED"));
    }

    void leavingAnAnswerNormalisesIt() {
        // A dot is turned into a comma and the surrounding blanks are dropped.
        f.answerRow(2, QStringLiteral(" 2.5 "));
        // Two separators make the text no number at all, so it is emptied.
        f.answerRow(3, QStringLiteral("1.000.5"));
        // Clicking another row's answer takes the focus away, which is when rows 2 and 3 are
        // normalised.
        f.click(w->answer(4));
        QCOMPARE(w->answer(2)->text(), QStringLiteral("2,5"));
        QCOMPARE(w->answer(3)->text(), QString());
    }

    void threeRightThenTheNextSheet() {
        for (int k = 1; k <= 3; ++k) f.answerRow(k, f.rightAnswer(k));
        // One extra trailing digit is enough to make the text wrong.
        f.answerRow(4, f.rightAnswer(4) + QStringLiteral("1")); // wrong: one more digit
        f.click(w->Kontroleer);
        QCOMPARE(f.score(), QStringLiteral("3 OP 5"));
        // A second check of the same sheet adds no points and no maximum.
        f.click(w->Kontroleer); // checking again counts the sheet once
        QCOMPARE(f.score(), QStringLiteral("3 OP 5"));
        const QString first = f.sheet();
        // Moving on keeps the 3 points, raises the maximum by the next sheet's five rows and
        // counts the sheet as number 2.
        f.click(w->VolgendeOefening);
        QCOMPARE(f.score(), QStringLiteral("3 OP 10"));
        QCOMPARE(f.counter(), QStringLiteral("2"));
        QVERIFY(f.sheet() != first);
        QVERIFY(w->VolgendeOefening->isHidden());
        verifyRowsShowTheirExercises();
        for (int k = 1; k <= 5; ++k) f.answerRow(k, f.rightAnswer(k));
        // Filling in every row does not show the button; only a check does.
        QVERIFY(w->VolgendeOefening->isHidden());
        f.click(w->Kontroleer);
        // The 3 points of the first sheet plus 5 of the second.
        QCOMPARE(f.score(), QStringLiteral("8 OP 10"));
    }

    void enterMovesToTheNextRowAndFromTheLastToTheFirst() {
        f.answerRow(2, QStringLiteral("12"));
        QTest::keyClick(w->answer(2), Qt::Key_Return);
        QVERIFY(w->answer(3)->hasFocus());
        f.answerRow(5, QStringLiteral("1"));
        QTest::keyClick(w->answer(5), Qt::Key_Return);
        QVERIFY(w->answer(1)->hasFocus());
        QTest::mouseClick(w->answer(2), Qt::LeftButton); // a click empties the answer
        QCOMPARE(w->answer(2)->text(), QString());
    }

    // Twenty sheets with three decimals and mixed signs, each checked against what its rows show.
    void decimalAndSignedSheetsShowWhatTheyExpect() {
        f.click(w->GeheleGetallen);
        f.enterSetting(w->CijfersNaDeKomma, QStringLiteral("3"));
        f.click(w->signBoxes.PositiefNegatief);
        for (int sheet = 0; sheet < 20; ++sheet) {
            verifyRowsShowTheirExercises();
            f.click(w->Kontroleer);
            f.click(w->VolgendeOefening);
        }
    }

    // Numbers of up to fifteen characters ("-2147483647,999") are shown whole in their labels.
    void theLongestNumbersFitTheirLabels() {
        f.click(w->GeheleGetallen);
        f.enterSetting(w->CijfersNaDeKomma, QStringLiteral("3"));
        f.click(w->signBoxes.Negatief);
        f.enterSetting(w->MaxGetal, QStringLiteral("2147483647"));
        f.enterSetting(w->MaxNoemer, QStringLiteral("999999"));
        f.enterSetting(w->MaxTeller, QStringLiteral("999999"));
        int longest = 0;
        for (int sheet = 0; sheet < 20; ++sheet) {
            for (const auto& r : w->rows) {
                for (QLabel* label : {r.teller, r.noemer, r.getal}) {
                    longest = std::max(longest, int(label->text().size()));
                    // The pixel width of the text in the label's own font may not exceed the
                    // label's width; a failure shows the text that did not fit.
                    QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <=
                                 label->width(),
                             qPrintable(label->text()));
                }
            }
            f.click(w->Kontroleer);
            f.click(w->VolgendeOefening);
        }
        // Makes sure the twenty sheets really produced a number of at least 14 characters, so the
        // width check was not passed on short numbers only.
        QVERIFY(longest >= 14);
    }

    // Clicking the stop image closes the window.
    void stopImageEndsTheProgram() {
        f.click(w->Image4);
        QVERIFY(!w->isVisible());
    }

    void infoPanelOpensClosesAndEnterClosesIt() {
        f.click(w->Image1);
        QVERIFY(w->Info->isVisible());
        f.click(w->answer(4));
        // With the info panel open, Enter only closes the panel.
        QTest::keyClick(w->answer(4), Qt::Key_Return);
        QVERIFY(w->Info->isHidden());
        QVERIFY(w->answer(4)->hasFocus()); // Enter closed the panel instead of moving on
        f.click(w->Image1);
        f.click(w->Info->OKKnop);
        QVERIFY(w->Info->isHidden());
    }

    // Only runs when the environment variable names a folder; each state of the window is saved
    // there as a PNG.
    void screenshot() {
        const QByteArray dir = qgetenv("REKENEN_SCREENSHOTS");
        if (dir.isEmpty()) QSKIP("set REKENEN_SCREENSHOTS to a folder to save screenshots");
        const QString folder = QString::fromLocal8Bit(dir);
        w->grab().save(folder + QStringLiteral("/breuken.png"));
        // Rows 1, 2 and 4 get right answers, row 3 a wrong "1" and row 5 none, so the saved image
        // shows both marks.
        for (int k = 1; k <= 4; ++k)
            f.answerRow(k, k == 3 ? QStringLiteral("1") : f.rightAnswer(k));
        f.click(w->Kontroleer);
        w->grab().save(folder + QStringLiteral("/breuken-checked.png"));
        f.click(w->GeheleGetallen);
        f.enterSetting(w->CijfersNaDeKomma, QStringLiteral("3"));
        f.click(w->signBoxes.PositiefNegatief);
        f.enterSetting(w->MaxGetal, QStringLiteral("2147483647"));
        f.enterSetting(w->MaxNoemer, QStringLiteral("999999"));
        f.enterSetting(w->MaxTeller, QStringLiteral("999999"));
        // Unticks "Teller < Noemer", so the teller may be larger than the noemer.
        f.click(w->TellerKleinerDanNoemer);
        w->grab().save(folder + QStringLiteral("/breuken-wide.png"));
        f.click(w->Image1);
        w->grab().save(folder + QStringLiteral("/breuken-info.png"));
    }
};

// Hands a new, parentless test object to the caller, who then owns it.
QObject* makeWindowTest() {
    return new BreukenWindowTest;
}

#include "window_test.moc"
