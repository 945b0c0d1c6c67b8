// Splitsen driven as a pupil does: typing the right part, holding the "?", the OK button, the two
// settings, the help bar, the tooltips and the info panel.
#include "look.h"
#include "texts.h"
#include "window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace splitsen;
using namespace Qt::StringLiterals;

// Each test slot gets a fresh window from init() and loses it in cleanup(), so no exercise, score
// or look carries over from one test to the next.
class SplitsenWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frame::FixedSeedRandom> random;
    // Held by pointer so that a test can destroy the window on purpose: verdictSigns rebuilds it
    // and closingWhileTheMaximumIsTypedEndsQuietly takes it down mid-edit.
    std::unique_ptr<TForm1> w;

    // Looks a control up by object name, first as a label and then as a line edit, so the score
    // labels inside the score panel can be read without knowing their class; "<missing>" makes a
    // comparison fail with a readable value instead of dereferencing null.
    QString text(const char* name) {
        if (auto* l = w->findChild<QLabel*>(QString::fromLatin1(name))) return l->text();
        if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name))) return e->text();
        return QStringLiteral("<missing>");
    }
    // Points earned, " OP ", then points possible, as the score panel shows them; after seven
    // right answers out of ten this reads "7 OP 10".
    QString score() { return text("Label6") + QStringLiteral(" OP ") + text("Label8"); }
    // The right part worked out from what the window shows, as a pupil would.
    int rightPart() {
        // Subtracts the shown left part from the shown number to split, so a window showing 5 and
        // 2 gives 3; using the display rather than exercise.ExpectedRightPart also checks that
        // what the pupil sees agrees with what is scored.
        return w->Splitsgetal->text().toInt() - w->LinkerSplitsgetal->text().toInt();
    }
    // Clicking gives the answer field the focus as a pupil would.
    void typeAnswer(const QString& answer) {
        QTest::mouseClick(w->RechterSplitsgetal, Qt::LeftButton);
        // Selecting first makes the typed text replace whatever is in the field; without it an
        // answer left standing, such as a rejected "x", would be extended instead of replaced.
        w->RechterSplitsgetal->selectAll();
        QTest::keyClicks(w->RechterSplitsgetal, answer);
    }
    // With a whole number, OK scores the answer and makes a new exercise; with anything else it
    // only puts the focus back in the answer.
    void answerAndOk(const QString& answer) {
        typeAnswer(answer);
        QTest::mouseClick(w->VolgendeOefening, Qt::LeftButton);
    }
    // The answer's background: white with no verdict, and the verdict colour only while the "?" is
    // held down.
    QColor answerColour() { return w->RechterSplitsgetal->palette().color(QPalette::Base); }
    // Click on the maximum, type, and press Enter (or leave the field by clicking the answer).
    void setMaximum(const QString& typed, bool enter = true) {
        QTest::mouseClick(w->MaxSplitsgetal, Qt::LeftButton);
        QTest::keyClicks(w->MaxSplitsgetal, typed);
        // Enter moves the focus to the answer and clicking the answer does the same; either way
        // the field is left, which is what starts a new series.
        if (enter)
            QTest::keyClick(w->MaxSplitsgetal, Qt::Key_Return);
        else
            QTest::mouseClick(w->RechterSplitsgetal, Qt::LeftButton);
    }

private Q_SLOTS:
    // A fixed seed makes the sequence of exercises the same on every run, which the tests that
    // count what they see rely on.
    void init() {
        random = std::make_unique<frame::FixedSeedRandom>(7);
        // The window keeps a pointer to the random source, so the source is created first and must
        // outlive the window.
        w = std::make_unique<TForm1>(frame::Services{nullptr, random.get()});
        w->show();
        // The first exercise is only made when the window is first shown, and the focus checks
        // need an active window, so nothing may be checked before this returns.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    // The window goes before the random source it points to.
    void cleanup() {
        w.reset();
        random.reset();
        // verdictSigns switches the accessible look on; turning it off here keeps the next test's
        // window in the normal look.
        frame::setAccessibleLook(false);
    }

    // In the accessible look the verdict shown by colour also shows its sign.
    void verdictSigns() {
        // The verdict label exists only when the accessible look is on while the window is built,
        // so the window from init() is replaced by a new one.
        w.reset();
        frame::setAccessibleLook(true);
        w = std::make_unique<TForm1>(frame::Services{nullptr, random.get()});
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // The expected right part is read from the exercise itself, and the press and release are
        // called directly rather than sent as mouse events.
        QTest::keyClicks(w->RechterSplitsgetal, QString::number(w->exercise.ExpectedRightPart));
        w->Label3MouseDown();
        QCOMPARE(w->Oordeel->text(), u"\u2713 goed"_s);
        w->Label3MouseUp();
        // Releasing the "?" clears the verdict text as well as the colour.
        QCOMPARE(w->Oordeel->text(), QString());
        // One more than the right part is always wrong.
        w->RechterSplitsgetal->setText(QString::number(w->exercise.ExpectedRightPart + 1));
        w->Label3MouseDown();
        QCOMPARE(w->Oordeel->text(), u"\u2717 fout"_s);
        w->Label3MouseUp();
    }

    // The first exercise already stands when the window opens: the number to split is the maximum,
    // 5, with a left part from 0 to 4, an empty focused answer and a score of "0 OP 0".
    void startsWithOneExerciseOnTheMaximum() {
        QCOMPARE(w->objectName(), QStringLiteral("Form1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Splitsen v.1(QVK)"));
        QCOMPARE(w->size(), QSize(800, 646));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(score(), QStringLiteral("0 OP 0"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("1"));
        QCOMPARE(text("MaxSplitsgetal"), QStringLiteral("5"));
        QVERIFY(!w->OnderliggendeGetallen->isChecked());
        QCOMPARE(w->Splitsgetal->text(), QStringLiteral("5"));
        const int left = w->LinkerSplitsgetal->text().toInt();
        QVERIFY(left >= 0 && left <= 4);
        QVERIFY(w->RechterSplitsgetal->text().isEmpty());
        QVERIFY(w->RechterSplitsgetal->hasFocus());
        QVERIFY(w->Info->isHidden());
        QCOMPARE(w->Panel1->palette().color(QPalette::Window), QColor(212, 208, 199));
        QCOMPARE(answerColour(), QColor(Qt::white));
    }

    // Every control must exist under its layout name and have a non-empty accessible name. The
    // verdict label is not listed because it exists only in the accessible look.
    void everyControlHasItsLayoutNameAndAnAccessibleName() {
        const char* names[] = {"Label36",
                               "Reeksteller",
                               "GroupBox1",
                               "Label1",
                               "MaxSplitsgetal",
                               "OnderliggendeGetallen",
                               "Image1",
                               "Panel1",
                               "Splitsgetal",
                               "Image3",
                               "LinkerSplitsgetal",
                               "Label2",
                               "RechterSplitsgetal",
                               "Label3",
                               "VolgendeOefening",
                               "Panel2",
                               "Label41",
                               "Label6",
                               "Label14",
                               "Label8",
                               "Label40",
                               "Help",
                               "Info",
                               "Label42",
                               "Label43",
                               "Label44",
                               "Label46",
                               "Image2",
                               "OKKnop",
                               "Memo1"};
        for (const char* name : names) {
            auto* c = w->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(c, name);
            // As assistive technology hears it: a label by the text it shows.
            QVERIFY2(!QAccessible::queryAccessibleInterface(c)->text(QAccessible::Name).isEmpty(),
                     name);
        }
    }

    // With a maximum of 1 the only split is 1 = 0 + 1, so every exercise must show 1 and 0, and
    // ten answers of 1 must all count: "10 OP 10".
    void maximumOneIsAlwaysOneIsZeroPlusOne() {
        setMaximum(QStringLiteral("1"));
        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->Splitsgetal->text(), QStringLiteral("1"));
            QCOMPARE(w->LinkerSplitsgetal->text(), QStringLiteral("0"));
            answerAndOk(QStringLiteral("1"));
        }
        QCOMPARE(score(), QStringLiteral("10 OP 10"));
    }

    // "R" and "W" stand in the rows for the right part and for one more than it, because the
    // exercise is only known when the test runs.
    void holdingTheQuestionMarkShowsTheVerdict_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownWhileHeld");
        QTest::addColumn<QColor>("colourWhileHeld");
        // The colours expected in the normal look: green for right, red for wrong, and white where
        // no verdict is given.
        const QColor white(Qt::white), green(0, 128, 0), red(255, 0, 0);
        QTest::newRow("right") << "R"
                               << "R" << green;
        // Blanks around the answer are trimmed off when the "?" is pressed, and the trimmed text
        // stays in the field.
        QTest::newRow("right with blanks") << " R "
                                           << "R" << green;
        QTest::newRow("wrong") << "W"
                               << "W" << red;
        // An answer that is not a whole number, including a decimal with a comma, is wiped from
        // the field by the press, and no colour is shown.
        QTest::newRow("not a whole number") << "abc"
                                            << "" << white;
        QTest::newRow("decimal") << "2,0"
                                 << "" << white;
        QTest::newRow("empty") << ""
                               << "" << white;
    }
    // Holding the "?" judges the answer only while it is held; a release returns the field to
    // white.
    void holdingTheQuestionMarkShowsTheVerdict() {
        QFETCH(QString, typed);
        QFETCH(QString, shownWhileHeld);
        QFETCH(QColor, colourWhileHeld);
        const QString right = QString::number(rightPart());
        const QString wrong = QString::number(rightPart() + 1);
        typed.replace(u'R', right).replace(u'W', wrong);
        shownWhileHeld.replace(u'R', right).replace(u'W', wrong);
        // The number to split and the left part joined together serve as a fingerprint of the
        // exercise, to show that checking did not replace it.
        const QString exercise = w->Splitsgetal->text() + w->LinkerSplitsgetal->text();

        typeAnswer(typed);
        // A press on the "?" reaches the window through its event filter, which runs the same
        // check as the press method.
        QTest::mousePress(w->Label3, Qt::LeftButton);
        QCOMPARE(w->RechterSplitsgetal->text(), shownWhileHeld);
        QCOMPARE(answerColour(), colourWhileHeld);
        QTest::mouseRelease(w->Label3, Qt::LeftButton);
        QCOMPARE(answerColour(), QColor(Qt::white));
        // Checking changes nothing else: same exercise, same score.
        QCOMPARE(w->Splitsgetal->text() + w->LinkerSplitsgetal->text(), exercise);
        QCOMPARE(score(), QStringLiteral("0 OP 0"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("1"));
    }

    // Unlike the "?", which wipes such an answer, OK leaves the typed text as it is.
    void okWithoutAWholeNumberOnlyReturnsTheFocus_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        QTest::newRow("decimal") << "1,5";
    }
    // Without a whole number, OK scores nothing and keeps the same exercise and counter; the only
    // effect is the focus returning to the answer.
    void okWithoutAWholeNumberOnlyReturnsTheFocus() {
        QFETCH(QString, typed);
        const QString exercise = w->Splitsgetal->text() + w->LinkerSplitsgetal->text();
        answerAndOk(typed);
        QCOMPARE(score(), QStringLiteral("0 OP 0"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("1"));
        QCOMPARE(w->Splitsgetal->text() + w->LinkerSplitsgetal->text(), exercise);
        QCOMPARE(w->RechterSplitsgetal->text(), typed);
        QVERIFY(w->RechterSplitsgetal->hasFocus());
    }

    // A wrong answer still moves on: the possible points and the counter go up and the new
    // exercise starts with an empty, focused answer.
    void okScoresAndMovesOn() {
        answerAndOk(QString::number(rightPart() + 1)); // wrong
        QCOMPARE(score(), QStringLiteral("0 OP 1"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("2"));
        QVERIFY(w->RechterSplitsgetal->text().isEmpty());
        QVERIFY(w->RechterSplitsgetal->hasFocus());
        // Blanks around a right answer are trimmed before the number is read, so it still counts:
        // "1 OP 2".
        answerAndOk(u' ' + QString::number(rightPart()) + u' '); // right, blanks around
        QCOMPARE(score(), QStringLiteral("1 OP 2"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("3"));
    }

    // Enter in the answer is the OK button: a pupil works through the exercises from the
    // keyboard. An answer that is not a whole number stays, as with OK.
    void enterInTheAnswerActsAsOk() {
        // Return in the answer acts as an OK click unless the info panel is open.
        typeAnswer(QString::number(rightPart()));
        QTest::keyClick(w->RechterSplitsgetal, Qt::Key_Return);
        QCOMPARE(score(), QStringLiteral("1 OP 1"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("2"));
        QVERIFY(w->RechterSplitsgetal->hasFocus());
        QVERIFY(w->RechterSplitsgetal->text().isEmpty());
        QTest::keyClicks(w->RechterSplitsgetal, QString::number(rightPart() + 1));
        // The keypad Enter key acts as OK in the same way as Return.
        QTest::keyClick(w->RechterSplitsgetal, Qt::Key_Enter);
        QCOMPARE(score(), QStringLiteral("1 OP 2"));
        // The field is empty after the previous exercise, so typing without selecting is enough
        // here.
        QTest::keyClicks(w->RechterSplitsgetal, QStringLiteral("x"));
        QTest::keyClick(w->RechterSplitsgetal, Qt::Key_Return);
        QCOMPARE(score(), QStringLiteral("1 OP 2"));
        QCOMPARE(w->RechterSplitsgetal->text(), QStringLiteral("x"));
    }

    // The first seven answers are right and the last three are two too high: "7 OP 10". The
    // counter then shows 11, the number of the next exercise.
    void tenExercisesWithSevenRight() {
        for (int k = 0; k < 10; ++k) answerAndOk(QString::number(rightPart() + (k < 7 ? 0 : 2)));
        QCOMPARE(score(), QStringLiteral("7 OP 10"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("11"));
        // The counter label widens from its minimum width to fit its text, so a two-digit number
        // is not cut off.
        QVERIFY(w->Reeksteller->width() >= w->Reeksteller->sizeHint().width()); // "11" fits
    }

    // Each row says what is typed, whether Enter or a click on the answer leaves the field, and
    // the maximum that should stand afterwards. Letters give way to the earlier 5, and blanks
    // around a number are trimmed.
    void leavingTheMaximumAlwaysStartsANewSeries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("left without typing") << "" << false << "5";
        QTest::newRow("the same number, Enter") << "5" << true << "5";
        QTest::newRow("letters, Enter") << "abc" << true << "5";
        QTest::newRow("blanks around a new number") << " 8 " << false << "8";
        QTest::newRow("a new number, Enter") << "12" << true << "12";
    }
    // Two answers first make the score "1 OP 2", so the return to "0 OP 0" shows that leaving the
    // field started a new series, even when the maximum did not change.
    void leavingTheMaximumAlwaysStartsANewSeries() {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, maximum);
        answerAndOk(QString::number(rightPart()));
        // The right part is at least 1 when the maximum is 5, so 0 is always wrong.
        answerAndOk(QStringLiteral("0"));
        QCOMPARE(score(), QStringLiteral("1 OP 2"));

        setMaximum(typed, enter);
        QCOMPARE(w->MaxSplitsgetal->text(), maximum);
        // Without smaller numbers, the number to split is the maximum itself.
        QCOMPARE(w->Splitsgetal->text(), maximum);
        QCOMPARE(score(), QStringLiteral("0 OP 0"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("1"));
        QVERIFY(w->RechterSplitsgetal->hasFocus());
        QVERIFY(w->RechterSplitsgetal->text().isEmpty());
    }

    // A second click leaves the field empty. An empty field is not a whole number, so Enter brings
    // back the value the field held when it got the focus, 5, and not the 7 typed in between.
    void aSecondClickKeepsTheValueTheFieldHadOnEntering() {
        QTest::mouseClick(w->MaxSplitsgetal, Qt::LeftButton);
        QTest::keyClicks(w->MaxSplitsgetal, QStringLiteral("7"));
        QTest::mouseClick(w->MaxSplitsgetal, Qt::LeftButton);
        QVERIFY(w->MaxSplitsgetal->text().isEmpty());
        QTest::keyClick(w->MaxSplitsgetal, Qt::Key_Return);
        QCOMPARE(w->MaxSplitsgetal->text(), QStringLiteral("5"));
        QCOMPARE(w->Splitsgetal->text(), QStringLiteral("5"));
    }

    // The field still has the focus and an unconfirmed edit when the window is destroyed; the test
    // passes if the teardown neither starts a new exercise nor crashes.
    void closingWhileTheMaximumIsTypedEndsQuietly() {
        QTest::mouseClick(w->MaxSplitsgetal, Qt::LeftButton);
        QTest::keyClicks(w->MaxSplitsgetal, QStringLiteral("9"));
        QVERIFY(w->MaxSplitsgetal->hasFocus());
        w.reset(); // the field loses the focus while the window is taken down
    }

    // A first answer of 0 is always wrong here, which gives "0 OP 1", so the reset on ticking can
    // be seen.
    void smallerNumbersVaryTheNumberToSplit() {
        answerAndOk(QStringLiteral("0"));
        // The checkbox never takes the focus, so the answer keeps it after the click.
        QTest::mouseClick(w->OnderliggendeGetallen, Qt::LeftButton);
        QVERIFY(w->OnderliggendeGetallen->isChecked());
        QCOMPARE(score(), QStringLiteral("0 OP 0"));
        QCOMPARE(text("Reeksteller"), QStringLiteral("1"));
        QVERIFY(w->RechterSplitsgetal->hasFocus());
        QSet<int> seen;
        // With seed 7, sixty exercises must reach every number from 1 to the maximum 5, each with
        // a left part below the number, and every right answer must count.
        for (int k = 0; k < 60; ++k) {
            const int n = w->Splitsgetal->text().toInt();
            const int left = w->LinkerSplitsgetal->text().toInt();
            QVERIFY(n >= 1 && n <= 5);
            QVERIFY(left >= 0 && left < n);
            seen.insert(n);
            answerAndOk(QString::number(rightPart()));
        }
        QCOMPARE(seen, (QSet<int>{1, 2, 3, 4, 5}));
        QCOMPARE(score(), QStringLiteral("60 OP 60"));
        QTest::mouseClick(w->OnderliggendeGetallen, Qt::LeftButton); // unticking restarts too
        QCOMPARE(score(), QStringLiteral("0 OP 0"));
        QCOMPARE(w->Splitsgetal->text(), QStringLiteral("5"));
    }

    // Rows give the maximum typed, whether smaller numbers are on, and the number to split and the
    // right part then expected. Zero and negative maxima give 0 = 0 + 0, or 1 = 0 + 1 with smaller
    // numbers.
    void zeroAndNegativeMaximaGiveASoundExercise_data() {
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("rightPart");
        QTest::newRow("0") << "0" << false << "0"
                           << "0";
        QTest::newRow("0, smaller numbers") << "0" << true << "1"
                                            << "1";
        QTest::newRow("negative") << "-5" << false << "0"
                                  << "0";
        QTest::newRow("negative, smaller numbers") << "-99999" << true << "1"
                                                   << "1";
    }
    // In each of three rounds the expected right part must turn green under the "?" and then be
    // scored, so "3 OP 3" shows that the check and OK agree on these edge maxima.
    void zeroAndNegativeMaximaGiveASoundExercise() {
        QFETCH(QString, maximum);
        QFETCH(bool, smaller);
        QFETCH(QString, number);
        QFETCH(QString, rightPart);
        if (smaller) QTest::mouseClick(w->OnderliggendeGetallen, Qt::LeftButton);
        setMaximum(maximum);
        QCOMPARE(w->MaxSplitsgetal->text(), maximum); // accepted as typed
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(w->Splitsgetal->text(), number);
            QCOMPARE(w->LinkerSplitsgetal->text(), QStringLiteral("0"));
            typeAnswer(rightPart);
            QTest::mousePress(w->Label3, Qt::LeftButton);
            QCOMPARE(answerColour(), QColor(0, 128, 0));
            QTest::mouseRelease(w->Label3, Qt::LeftButton);
            QTest::mouseClick(w->VolgendeOefening, Qt::LeftButton);
        }
        QCOMPARE(score(), QStringLiteral("3 OP 3"));
    }

    void infoPanelOpensAndCloses() {
        // The info picture in the settings group opens the info panel.
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(w->Info->isVisible());
        // The introduction and the underlined title are fixed texts; the two other labels from the
        // maker items are only required to be non-empty.
        QCOMPARE(text("Label42"), QStringLiteral("Een product van :"));
        QCOMPARE(text("Label44"), QStringLiteral("Splitsen v.1"));
        QVERIFY(w->findChild<QLabel*>(QStringLiteral("Label44"))->font().underline());
        QVERIFY(!text("Label43").isEmpty());
        QVERIFY(!text("Label46").isEmpty());
        QVERIFY(w->Memo1->isReadOnly());
        QCOMPARE(w->Memo1->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(w->Memo1->palette().color(QPalette::Text), QColor(Qt::white));
        const QStringList lines = {
            QStringLiteral("Een programma om te oefenen in het splitsen van getallen."),
            QStringLiteral("____________________________________________"),
            QString(),
            QStringLiteral("Het is een eerste kennismaking met het optellen van getallen en met "
                           "hoofdrekenen.,  "),
            QStringLiteral("Dit gebeurt door het splitsen van een getal in twee kleinere "
                           "getallen."),
        };
        // The memo is the joined info lines, so splitting on newlines must give them back one by
        // one; the rule line here must keep the length of the underscores built in texts.h.
        QCOMPARE(w->Memo1->toPlainText().split(u'\n'), lines);
        QTest::mouseClick(w->Info->OKKnop, Qt::LeftButton);
        QVERIFY(w->Info->isHidden());
    }

    // The help-bar texts are repeated here from texts.h, "\r" line breaks included, so a change to
    // a help text there must be made here too. Image1 and Help have no help text and are not
    // listed.
    void helpTextsFollowTheMouseAndStay_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        const std::pair<const char*, QString> texts[] = {
            {"Label1", QStringLiteral("Het maximum te splitsen getal.")},
            {"MaxSplitsgetal", QStringLiteral("Het maximum te splitsen getal.")},
            {"OnderliggendeGetallen",
             QStringLiteral("AANGEVINKT : De onderliggende getallen mogen ook geoefend worden.")},
            {"Label36", QStringLiteral("Dit is het nummer van de oefening.")},
            {"Reeksteller", QStringLiteral("Dit is het nummer van de oefening.")},
            {"Label6", QStringLiteral("Dit is het totaal van de behaalde punten.")},
            {"Label8", QStringLiteral("Dit is het Maximum te behalen punten.")},
            {"Label3",
             QStringLiteral("Zolang de muisknop wordt ingeduwd op dit vraagteken zal :\r1) Een "
                            "fout antwoord rood kleuren.\r2) Een goed antwoord groen "
                            "kleuren.\rVerbetering is nog steeds mogelijk.")},
            {"VolgendeOefening",
             QStringLiteral("\rEen muisklik op deze knop zal de behaalde punten vastleggen en een "
                            "volgende oefening creëren.")},
            {"Image3", QStringLiteral("Het splitsingsteken.")},
            {"Splitsgetal", QStringLiteral("Dit is het te splitsen getal.")},
            {"LinkerSplitsgetal", QStringLiteral("Eerste deel van de splitsing.")},
            {"RechterSplitsgetal",
             QStringLiteral("Het in te vullen tweede deel van de splitsing.")},
        };
        for (const auto& [name, help] : texts)
            QTest::newRow(name) << QString::fromLatin1(name) << help;
    }
    // Hovering a control puts its help text in the help bar.
    void helpTextsFollowTheMouseAndStay() {
        QFETCH(QString, name);
        QFETCH(QString, help);
        auto* control = w->findChild<QWidget*>(name);
        QVERIFY(control);
        QTest::mouseMove(control, QPoint(1, 1));
        QTest::mouseMove(control, QPoint(3, control->height() / 2));
        // The help bar shows each "\r" as a line break, and its plain text reads back with "\n",
        // hence the replacement in the expected text.
        QCOMPARE(w->Help->toPlainText(), QString(help).replace(u'\r', u'\n'));
        // Nothing clears the bar: the background, the panels and the help bar keep the text.
        for (QWidget* area : std::initializer_list<QWidget*>{w.get(), w->GroupBox1, w->Panel1,
                                                             w->Panel2, w->Help}) {
            // A point 5 pixels up from the bottom left of each area, where the mouse is over the
            // area and not over the control just hovered.
            QTest::mouseMove(area, QPoint(5, area->height() - 5));
            QCOMPARE(w->Help->toPlainText(), QString(help).replace(u'\r', u'\n'));
        }
    }

    // Each hint is the tooltip column of texts.h and stays 5000 ms.
    void tooltips() {
        const std::pair<const char*, QString> hints[] = {
            {"Reeksteller", QStringLiteral("Het nummer van de oefening.")},
            {"Help", QStringLiteral("Context-gevoelig help-menu.")},
            {"Label6", QStringLiteral("Aantal behaalde punten.")},
            {"Label8", QStringLiteral("Maximum aantal punten.")},
            {"Image1", QStringLiteral("Info over het Programma.")},
            {"Label1",
             QStringLiteral("Het maximum aantal tientallen dat mag gebruikt worden voor Term1.")},
            {"MaxSplitsgetal", QStringLiteral("Het maximum te oefenen splitsingsgetal.")},
            {"OnderliggendeGetallen", QStringLiteral("Onderliggende getallen ook inoefenen.")},
            {"Image3", QStringLiteral("Splitsingsteken.")},
            {"Label3", QStringLiteral("Controleren.")},
            {"Splitsgetal", QStringLiteral("Het te splitsen getal.")},
            {"LinkerSplitsgetal", QStringLiteral("Eerste splitsingswaarde.")},
            {"RechterSplitsgetal", QStringLiteral("Tweede splitsingswaarde.")},
            {"VolgendeOefening", QStringLiteral("Naar volgende oefening gaan.")},
        };
        for (const auto& [name, hint] : hints) {
            auto* control = w->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control, name);
            QCOMPARE(control->toolTip(), hint);
            QCOMPARE(control->toolTipDuration(), 5000);
        }
        // The counter caption has an empty hint in texts.h, so it gets no tooltip.
        QVERIFY(w->Label36->toolTip().isEmpty());
    }

    // The length limit of 6 matches the 999999 in the caption. The checkbox cannot take the focus,
    // and the maximum takes it only by a click, so Tab never leaves the answer for the settings.
    void captionsOfTheSettings() {
        QCOMPARE(w->GroupBox1->title(), QStringLiteral("Instelling"));
        QCOMPARE(text("Label1"), QStringLiteral("Te splitsen getal max. = 999999 :"));
        QCOMPARE(w->OnderliggendeGetallen->text(), QStringLiteral("Ook onderliggende :"));
        QCOMPARE(text("Label36"), QStringLiteral("Oefening nr. : :"));
        QCOMPARE(text("Label2"), QStringLiteral("+"));
        QCOMPARE(text("Label3"), QStringLiteral("?"));
        QCOMPARE(w->MaxSplitsgetal->maxLength(), 6);
        QCOMPARE(w->OnderliggendeGetallen->focusPolicy(), Qt::NoFocus);
        QCOMPARE(w->MaxSplitsgetal->focusPolicy(), Qt::ClickFocus);
    }

    // Runs only when the environment variable names a folder. It scores one right answer and then
    // leaves a wrong one typed, so the picture shows a score and a filled answer field.
    void screenshot() {
        const QByteArray dir = qgetenv("REKENEN_SCREENSHOTS");
        if (dir.isEmpty()) QSKIP("set REKENEN_SCREENSHOTS to a folder to save screenshots");
        answerAndOk(QString::number(rightPart()));
        typeAnswer(QString::number(rightPart() + 1));
        w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/splitsen.png"));
    }
};

// Makes the application object and runs every test slot in turn, with init() before and cleanup()
// after each.
QTEST_MAIN(SplitsenWindowTest)
#include "window_test.moc"
