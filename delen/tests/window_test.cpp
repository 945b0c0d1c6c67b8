// Delen driven as a pupil does: typing, Enter, clicks, leaving fields, checking, next sheet.
#include "fixture.h"
#include "texts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

using namespace delen;

class DelenWindowTest : public QObject {
    Q_OBJECT
    delen::test::Fixture f;
    // Copied from the fixture in init and owned by it, so it is only valid between init and
    // cleanup; the fixture's close is what ends the window.
    TForm1* w = nullptr;

    QString text(const char* name) { return f.text(QString::fromLatin1(name)); }
    QString score() { return f.score(); }
    QString rightAnswer(int row) { return f.rightAnswer(row); }
    void answerRow(int row, const QString& answer) { f.answerRow(row, answer); }
    // Clicking another widget takes the focus away from the edit that had it, and that loss of
    // focus is what makes the window normalise the typed answer.
    void leaveTo(QWidget* target) { f.click(target); }

private Q_SLOTS:
    // Runs before every test slot, so each test starts from a freshly opened window with no
    // answers, an empty score and sheet 1; a failed open fails that test.
    void init() {
        QVERIFY(f.open());
        w = f.w;
    }
    void cleanup() { f.close(); }

    void startsWithAFullSheetAndAnEmptyScore() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Delen v.7.01 (QVK)"));
        QCOMPARE(w->size(), QSize(887, 647));
        QCOMPARE(score(), QStringLiteral("0 OP 10"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("1"));
        // The rows array counts from 0, while answer and mark take the row number 1 to 10, hence k
        // - 1 on the first line.
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(!w->rows[k - 1].term1->text().isEmpty());
            QVERIFY(w->answer(k)->text().isEmpty());
            QVERIFY(w->mark(k)->text().isEmpty());
        }
        QVERIFY(w->VolgendeOefening->isHidden());
        QVERIFY(w->timedRun->Panel3->isHidden());
        QVERIFY(w->Info->isHidden());
        QVERIFY(w->timedRun->Startknop->isHidden());
        QVERIFY(w->answer(1)->hasFocus());
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label38"))->text(), headerText());
    }

    // Each row below runs leavingAnAnswerNormalisesIt once; a full stop becomes a comma,
    // surrounding spaces go, and text that is not one number, such as letters or two full stops,
    // leaves the field empty.
    void leavingAnAnswerNormalisesIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full stop") << "2.5"
                                   << "2,5";
        QTest::newRow("full stop first") << ".5"
                                         << ",5";
        QTest::newRow("spaces") << " 7 "
                                << "7";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("two full stops") << "1.000.5"
                                        << "";
    }
    // Row 3 is typed in and the click on row 4 makes it lose the focus; only after that is the
    // shown text compared.
    void leavingAnAnswerNormalisesIt() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        answerRow(3, typed);
        leaveTo(w->answer(4));
        QCOMPARE(w->answer(3)->text(), shown);
    }

    // Enter on row 2 moves the focus to row 3, a click empties the clicked answer, and Enter on
    // row 10 goes back to row 1 instead of leaving the sheet.
    void clickEmptiesAnswerAndEnterMovesOnWrappingToTheFirstRow() {
        answerRow(2, QStringLiteral("12"));
        QTest::keyClick(w->answer(2), Qt::Key_Return);
        QVERIFY(w->answer(3)->hasFocus());
        QTest::mouseClick(w->answer(2), Qt::LeftButton);
        QCOMPARE(w->answer(2)->text(), QString());
        QTest::mouseClick(w->answer(10), Qt::LeftButton);
        QTest::keyClick(w->answer(10), Qt::Key_Return);
        QVERIFY(w->answer(1)->hasFocus());
    }

    // Decimal rows: with whole numbers off and two digits after the comma, the sheet shows decimal
    // operands with at most two decimals, and answers worked out to three decimals are right.
    void decimalRowsAreMadeAndCheckedInTheWindow() {
        // The click turns whole numbers off, and entering 2 then asks for at most two digits after
        // the comma.
        QTest::mouseClick(w->GeheleGetallen, Qt::LeftButton);
        f.enterSetting(w->CijfersNaDeKomma, QStringLiteral("2"));
        int decimalOperands = 0, decimalQuotients = 0;
        for (const auto& row : w->rows) {
            for (const QLabel* operand : {row.term1, row.term2}) {
                // The digits after the comma are size - comma - 1: for "3,14" that is 4 - 1 - 1 =
                // 2.
                const qsizetype comma = operand->text().indexOf(u',');
                decimalOperands += comma >= 0;
                if (comma >= 0)
                    QVERIFY2(operand->text().size() - comma - 1 <= 2, qPrintable(operand->text()));
            }
        }
        QVERIFY(decimalOperands > 0);
        for (int k = 1; k <= 10; ++k) {
            decimalQuotients += rightAnswer(k).contains(u',');
            // Rows 1 to 5 with a full stop, 6 to 10 one thousandth off where the quotient has
            // decimals.
            QString answer = rightAnswer(k);
            // For example, a right answer "3,333" is typed as "3.333" in rows 1 to 5, and as
            // "3,339" in rows 6 to 10, where a last digit 9 becomes 8 instead, so the last digit
            // always differs; whole quotients in rows 6 to 10 are typed unchanged.
            if (k <= 5)
                answer.replace(u',', u'.');
            else if (answer.contains(u','))
                answer = answer.chopped(1) + (answer.endsWith(u'9') ? u'8' : u'9');
            answerRow(k, answer);
        }
        QVERIFY(decimalQuotients > 0);
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        int right = 0;
        for (int k = 1; k <= 10; ++k) {
            // Rows 1 to 5 only differ by the full stop, which the window reads as a comma, so they
            // count as right; rows 6 to 10 are right only when the quotient has no comma and was
            // typed as it is.
            const bool expected = k <= 5 || !rightAnswer(k).contains(u',');
            QCOMPARE(w->mark(k)->text(),
                     expected ? QStringLiteral("GOED") : QStringLiteral("FOUT"));
            right += expected;
        }
        QCOMPARE(score(), QStringLiteral("%1 OP 10").arg(right));
    }

    // Rows 8 to 10 are left empty, so they are marked FOUT and the score is 7 of 10.
    void checkingMarksRowsAndRecheckingReplacesTheScore() {
        for (int k = 1; k <= 7; ++k) answerRow(k, rightAnswer(k));
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QCOMPARE(score(), QStringLiteral("7 OP 10"));
        QCOMPARE(w->mark(1)->text(), QStringLiteral("GOED"));
        QCOMPARE(w->mark(1)->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QCOMPARE(w->mark(8)->text(), QStringLiteral("FOUT"));
        QCOMPARE(w->mark(8)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(w->VolgendeOefening->isVisible());
        // Checking again without a change gives the same score instead of adding the points a
        // second time.
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton); // the same again: same points
        QCOMPARE(score(), QStringLiteral("7 OP 10"));

        answerRow(8, rightAnswer(8));
        QVERIFY(w->VolgendeOefening->isHidden()); // a change asks for a new check
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QCOMPARE(score(), QStringLiteral("8 OP 10"));

        const QString firstDividend = w->rows[0].term1->text() + w->rows[1].term1->text();
        QTest::mouseClick(w->VolgendeOefening, Qt::LeftButton);
        // The next sheet adds ten exercises to the total but keeps the points earned, so 8 of 10
        // becomes 8 of 20.
        QCOMPARE(score(), QStringLiteral("8 OP 20"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("2"));
        QVERIFY(w->VolgendeOefening->isHidden());
        QVERIFY(w->mark(1)->text().isEmpty());
        for (int k = 1; k <= 10; ++k) answerRow(k, rightAnswer(k));
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        // Ten more right answers on the second sheet: 8 + 10 = 18 of 20.
        QCOMPARE(score(), QStringLiteral("18 OP 20"));
        Q_UNUSED(firstDividend);
    }

    void stopImageEndsTheProgram() {
        QTest::mouseClick(w->Image4, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    }

    void infoPanelOpensClosesAndEnterClosesIt() {
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(w->Info->isVisible());
        QTest::mouseClick(w->answer(4), Qt::LeftButton);
        QTest::keyClick(w->answer(4), Qt::Key_Return);
        QVERIFY(w->Info->isHidden());
        QVERIFY(w->answer(4)->hasFocus()); // Enter closed the panel instead of moving on
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QTest::mouseClick(w->Info->OKKnop, Qt::LeftButton);
        QVERIFY(w->Info->isHidden());
        // Also when the focus is on a button rather than in an edit.
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(w->Info->isVisible());
        // After the click on CONTROLEER the focus is on a button, not on an edit, so this Enter
        // tests the other way of closing the panel.
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus && !qobject_cast<QLineEdit*>(focus));
        QTest::keyClick(focus, Qt::Key_Return);
        QVERIFY(w->Info->isHidden());
    }

    // Skipped unless REKENEN_SCREENSHOTS names a folder; it then saves the checked window and the
    // window with the info panel open.
    void screenshot() {
        const QByteArray dir = qgetenv("REKENEN_SCREENSHOTS");
        if (dir.isEmpty()) QSKIP("set REKENEN_SCREENSHOTS to a folder to save screenshots");
        // k % 3 is zero for rows 3 and 6, so those two get "1" typed instead of the right answer
        // and rows 7 to 10 stay empty.
        for (int k = 1; k <= 6; ++k) answerRow(k, k % 3 ? rightAnswer(k) : QStringLiteral("1"));
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/delen.png"));
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/delen-info.png"));
    }
};

// Returns a new test object on the heap; whoever calls it owns it and must delete it.
QObject* makeWindowTest() {
    return new DelenWindowTest;
}

#include "window_test.moc"
