// Omzetten's window as a pupil meets it: the first sheet, answering and checking, the next sheet.
#include "fixture.h"

#include <QGroupBox>

using namespace omzetten::test;
using omzetten::TForm1;

// Qt Test object that drives a real TForm1 through the Fixture. Qt Test calls init before each
// test slot and cleanup after it, so every test starts from a freshly opened window with default
// settings and a zero score.
class OmzettenWindowTest : public QObject {
    Q_OBJECT
    Fixture f;

    // Gives row k a task with a known expected answer, as if it had been drawn.
    void setTask(int k, const QString& task, const QString& target) {
        // Rows are numbered 1 to 10 in the tests but stored from index 0.
        auto& row = f.w->rows[k - 1];
        row.task->setText(task);
        row.doel->setText(target);
        // The expected answer is stored along with the labels because CheckRow compares against
        // ExpectedAnswerText, not against the label texts. Setting only the labels would leave the
        // drawn task's answer in place.
        f.w->ExpectedAnswerText[k - 1] = omzetten::ExpectedAnswerOfTask(task, target);
    }

private Q_SLOTS:
    // A window that fails to open fails the test here, before its body runs.
    void init() { QVERIFY(f.open()); }
    void cleanup() { f.close(); }

    // Maximum 1, simple mode, meter only, centi and deci: 1 meter or 1 decimeter to a smaller unit.
    void theFirstSheetHasTheDefaultSettings() {
        QCOMPARE(f.w->windowTitle(), QStringLiteral("Omzetten v.1 (QVK)"));
        QCOMPARE(f.w->MaxWaarde->text(), QStringLiteral("1"));
        QCOMPARE(f.w->TimerMinuten->text(), QStringLiteral("0"));
        QVERIFY(f.w->Eenvoudig->isChecked());
        QVERIFY(!f.w->OpgaveMetKomma->isChecked());
        QVERIFY(f.w->Meter->isChecked() && !f.w->Gram->isChecked() && !f.w->Liter->isChecked());
        // Walks every prefix slot. The kNoPrefix slot must hold no box, centi and deci must be
        // ticked and disabled, and all other boxes unticked and enabled.
        for (int k = 1; k <= omzetten::kPrefixes; ++k) {
            QCheckBox* box = f.w->prefixBoxes[k - 1];
            if (k == omzetten::kNoPrefix) {
                QVERIFY(!box);
                continue;
            }
            const bool always = k == omzetten::kCenti || k == omzetten::kDeci;
            QCOMPARE(box->isChecked(), always);
            QCOMPARE(box->isEnabled(), !always);
        }
        // A fresh series has ten rows to score and none checked yet.
        QCOMPARE(f.score(), QStringLiteral("0 OP 10"));
        QCOMPARE(f.counter(), QStringLiteral("1"));
        // With maximum 1, simple mode and only meter, centi and deci, these three are the only
        // tasks that can be drawn. Task and target are joined by '>' only for this lookup.
        const QStringList possible = {QStringLiteral("1  meter>centimeter"),
                                      QStringLiteral("1  meter>decimeter"),
                                      QStringLiteral("1  decimeter>centimeter")};
        for (int k = 1; k <= TForm1::kRows; ++k) {
            const auto& row = f.w->rows[k - 1];
            QVERIFY2(possible.contains(row.task->text() + u'>' + row.doel->text()),
                     qPrintable(row.task->text()));
            // The answer is 10 when the target is decimeter or the task is in decimeter, otherwise
            // 100. So meter>centimeter gives 100, while meter>decimeter and decimeter>centimeter
            // give 10.
            QCOMPARE(f.w->ExpectedAnswerText[k - 1],
                     row.doel->text() == QStringLiteral("decimeter") ||
                             row.task->text().contains(QStringLiteral("deci"))
                         ? QStringLiteral("10")
                         : QStringLiteral("100"));
            QVERIFY(row.result->text().isEmpty());
            // 25 matches the limit buildRows passes to each AnswerEdit.
            QCOMPARE(row.result->maxLength(), 25);
            QVERIFY(row.kontrol->text().isEmpty());
        }
        // Focus starts in row 1's answer edit, and the next-sheet button stays hidden until a
        // check.
        QVERIFY(f.w->answer(1)->hasFocus());
        QVERIFY(f.w->VolgendeOefening->isHidden());
    }

    // Values are compared, never texts, and nothing is cut: leaving an edit turns a full stop
    // into the comma, so "35.000" is 35 and "35.000,0" is no number at all.
    void checkMarksEachRowByItsValue() {
        // One case per row: the task and target to set, what the pupil types, the text the edit
        // holds afterwards, and whether the mark must be GOED.
        struct Case {
            const char* task;
            const char* target;
            const char* typed;
            const char* shown; // after leaving the edit
            bool right;
        };
        // Exactly ten cases, one per row. Six are right, which gives the 6 OP 10 checked below.
        const Case cases[] = {
            {"35  kilometer", "meter", "35000", "35000", true},
            {"3,5  hectoliter", "centiliter", "35000,000", "35000,000", true},
            {"35  kilogram", "gram", "35.000", "35,000", false},
            {"35  kilogram", "gram", "35.000,0", "", false},
            {"7  centigram", "kilogram", "0,000070", "0,000070", true},
            {"7  centigram", "kilogram", "0", "0", false},
            {"1  meter", "femtometer", "1000000000000000", "1000000000000000", true},
            {"1  picometer", "nanometer", "0.001", "0,001", true},
            {"3,50  kilometer", "meter", " 3500 ", "3500", true},
            {"1  meter", "decimeter", "abc", "", false},
        };
        for (int k = 1; k <= TForm1::kRows; ++k) {
            const Case& c = cases[k - 1];
            setTask(k, QString::fromUtf8(c.task), QString::fromUtf8(c.target));
            f.answerRow(k, QString::fromUtf8(c.typed));
        }
        f.click(f.w->Kontroleer);
        for (int k = 1; k <= TForm1::kRows; ++k) {
            const Case& c = cases[k - 1];
            QCOMPARE(f.w->answer(k)->text(), QString::fromUtf8(c.shown));
            // GOED is drawn in green (0, 128, 0), FOUT in red (255, 0, 0).
            QCOMPARE(f.w->mark(k)->text(),
                     c.right ? QStringLiteral("GOED") : QStringLiteral("FOUT"));
            QCOMPARE(f.w->mark(k)->palette().color(QPalette::WindowText),
                     c.right ? QColor(0, 128, 0) : QColor(255, 0, 0));
        }
        QCOMPARE(f.score(), QStringLiteral("6 OP 10"));
        QVERIFY(f.w->VolgendeOefening->isVisible());
    }

    // Checking again replaces the sheet's result; VOLGENDE OEFENING banks it.
    void aSeriesAddsUpItsSheets() {
        // Seven right answers, then a check, gives 7 out of 10.
        for (int k = 1; k <= 7; ++k) f.answerRow(k, f.rightAnswer(k));
        f.click(f.w->Kontroleer);
        QCOMPARE(f.score(), QStringLiteral("7 OP 10"));
        // Answering row 8 and checking again gives 8, not 7 plus 8, because a check replaces the
        // sheet's points.
        f.answerRow(8, f.rightAnswer(8));
        f.click(f.w->Kontroleer);
        QCOMPARE(f.score(), QStringLiteral("8 OP 10"));
        // The next sheet banks the 8 points and adds ten more to the maximum, hence 8 OP 20 and a
        // counter of 2.
        f.click(f.w->VolgendeOefening);
        QCOMPARE(f.counter(), QStringLiteral("2"));
        QCOMPARE(f.score(), QStringLiteral("8 OP 20"));
        QVERIFY(f.w->VolgendeOefening->isHidden());
        // The new sheet starts with every answer and mark empty.
        for (int k = 1; k <= TForm1::kRows; ++k) {
            QVERIFY(f.w->answer(k)->text().isEmpty());
            QVERIFY(f.w->mark(k)->text().isEmpty());
        }
    }

    // The longest task (six digits, two decimals, the longest unit) and every target unit fit
    // their labels, so nothing is clipped whatever is drawn.
    void theLongestTextsFitTheirLabels() {
        int longestUnit = 0;
        QString longest;
        const auto& row = f.w->rows[0];
        // Measures every unit, each prefix with each measure, in row 1's target-label font against
        // that label's width. It keeps the widest unit for the task check below.
        for (int k = 1; k <= omzetten::kPrefixes; ++k)
            for (int m = 0; m < omzetten::kMeasures; ++m) {
                const QString unit = omzetten::unitText(k, m);
                const int width = row.doel->fontMetrics().horizontalAdvance(unit);
                QVERIFY2(width <= row.doel->width(), qPrintable(unit));
                if (width > longestUnit) {
                    longestUnit = width;
                    longest = unit;
                }
            }
        // Six digits match MaxWaarde's upper bound of 999999, with two decimals since commas may
        // be allowed. Two spaces separate number and unit, as in the drawn tasks.
        const QString task = QStringLiteral("999999,99  ") + longest;
        // Every row is checked, since kRowPlaces gives the task labels slightly different widths.
        for (const auto& r : f.w->rows)
            QVERIFY2(r.task->fontMetrics().horizontalAdvance(task) <= r.task->width(),
                     qPrintable(task));
    }

    void enterMovesDownAndFromTheLastRowToTheFirst() {
        // Row 9 is clicked first so that it has focus when Return is pressed.
        f.click(f.w->answer(9));
        QTest::keyClick(f.w->answer(9), Qt::Key_Return);
        QVERIFY(f.w->answer(10)->hasFocus());
        QTest::keyClick(f.w->answer(10), Qt::Key_Return);
        QVERIFY(f.w->answer(1)->hasFocus());
    }

    // Every row's stored answer belongs to the task it shows, sheet after sheet, in every mode.
    void storedAnswersBelongToTheTasksShown() {
        // The hardest settings: maximum 999999, commas on, simple mode off (it starts ticked),
        // every prefix ticked and all three measures on.
        f.enterSetting(f.w->MaxWaarde, QStringLiteral("999999"));
        f.click(f.w->OpgaveMetKomma);
        f.click(f.w->Eenvoudig);
        f.click(f.w->Label3);
        f.click(f.w->Gram);
        f.click(f.w->Liter);
        // Twenty sheets, each checked and then replaced, so every redraw is compared with the
        // fixture's right answers.
        for (int sheet = 0; sheet < 20; ++sheet) {
            for (int k = 1; k <= TForm1::kRows; ++k) {
                QVERIFY(!f.w->ExpectedAnswerText[k - 1].isEmpty());
                QCOMPARE(f.w->ExpectedAnswerText[k - 1], f.rightAnswer(k));
            }
            f.click(f.w->Kontroleer);
            f.click(f.w->VolgendeOefening);
        }
    }

    // Practice, checked, every prefix ticked with long tasks, and the result screen.
    void screenshots() {
        // Runs only when REKENEN_SCREENSHOTS names a folder; each screenshot is saved there as
        // omzetten-<name>.png.
        const QByteArray dir = qgetenv("REKENEN_SCREENSHOTS");
        if (dir.isEmpty()) QSKIP("set REKENEN_SCREENSHOTS to a folder to save screenshots");
        const auto save = [&](const char* name) {
            f.w->grab().save(QString::fromLocal8Bit(dir) +
                             QStringLiteral("/omzetten-%1.png").arg(QString::fromLatin1(name)));
        };
        f.enterSetting(f.w->MaxWaarde, QStringLiteral("999999"));
        f.click(f.w->OpgaveMetKomma);
        for (int k = 1; k <= 6; ++k)
            f.answerRow(k, k == 4 ? QStringLiteral("12") : f.rightAnswer(k));
        save("practice");
        f.click(f.w->Kontroleer);
        save("checked");
        f.click(f.w->Eenvoudig);
        f.click(f.w->Label3);
        f.click(f.w->Gram);
        f.click(f.w->Liter);
        for (int k = 1; k <= 4; ++k) f.answerRow(k, f.rightAnswer(k));
        // The pointer moves within the centi box, from (3, 3) to (4, 4), so it rests on that box
        // when the screenshot is taken.
        QTest::mouseMove(f.w->prefixBoxes[omzetten::kCenti - 1], QPoint(3, 3));
        QTest::mouseMove(f.w->prefixBoxes[omzetten::kCenti - 1], QPoint(4, 4));
        save("all-prefixes");
        // A 1500-minute timer; one tick of 1000 ms later, the countdown screen is captured.
        f.enterSetting(f.w->TimerMinuten, QStringLiteral("1500"));
        f.click(f.w->timedRun->Startknop);
        f.tick(1000);
        save("countdown");
        for (int k = 1; k <= 5; ++k) f.answerRow(k, f.rightAnswer(k));
        f.answerRow(6, QStringLiteral("7"));
        // 25 hours is 90,000,000 ms, the full 1500 minutes, so the timer runs out and the result
        // screen shows five right answers and a 7 in row 6.
        f.tick(25LL * 3600 * 1000);
        save("result");
        // OKKnop1 leaves timer mode, then Image1 opens the info panel.
        f.click(f.w->timedRun->OKKnop1);
        f.click(f.w->Image1);
        save("info");
    }
};

// The test object has no parent, so whoever calls this function owns it.
QObject* makeWindowTest() {
    return new OmzettenWindowTest;
}

#include "window_test.moc"
