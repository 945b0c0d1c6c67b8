// Honderdveld driven as a pupil does: the six modes, typing and choosing cells, Enter, the held
// check, scoring, the two settings fields, the operation boxes, the countdown on a hand-moved
// clock, the help bar, the tooltips, the info panel and every text read back from the window.
#include "look.h"
#include "texts.h"
#include "verdictshown.h"
#include "window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

using namespace honderdveld;
using namespace Qt::Literals::StringLiterals;

namespace {
// Cell backgrounds are compared exactly against these colours: navy closed, white open or chosen,
// lime right and red wrong while a check is shown.
const QColor kNavy(0, 0, 128), kWhite(255, 255, 255), kLime(0, 255, 0), kRed(255, 0, 0);
} // namespace

// init gives each slot a fresh window built on a fixed-seed random source and a manual clock.
// Tasks therefore repeat from run to run, and the countdown moves only when a test advances the
// clock and calls tick.
class HonderdveldWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<frame::FixedSeedRandom> random;
    std::unique_ptr<frame::ManualClock> clock;
    std::unique_ptr<TForm1> w;

    // Returns the numbers of the cells whose background is exactly c, in ascending order, so the
    // lists compare in reading order.
    QList<int> cellsColoured(const QColor& c) {
        QList<int> cells;
        for (int k = 1; k <= kCells; ++k)
            if (w->cellBackground(k) == c) cells << k;
        return cells;
    }
    QList<int> whiteCells() { return cellsColoured(kWhite); }
    // Lists the enabled cells in ascending order. In modes 0 to 4 these are the cells that can be
    // typed into.
    QList<int> enabledCells() {
        QList<int> cells;
        for (int k = 1; k <= kCells; ++k)
            if (w->Edit[k]->isEnabled()) cells << k;
        return cells;
    }
    // Reads the score panel as "earned OP maximum", for example "1 OP 2".
    QString score() { return w->Panel2->Label6->text() + u" OP "_s + w->Panel2->Label8->text(); }
    // Slot 0 of the 11-slot label array is skipped. Ten empty labels join to nine commas.
    QString labels(const std::array<QLabel*, 11>& row) {
        QStringList texts;
        for (int i = 1; i <= 10; ++i) texts << row[i]->text();
        return texts.join(u',');
    }
    // Click on a settings field, type, and press Enter or leave it by clicking into the board.
    void enter(frame::SettingsField* field, const QString& typed, bool withEnter = true) {
        // The click gives the field the focus before typing.
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, typed);
        // With withEnter false, the field is left by clicking the first enabled cell, the other
        // way an entry takes effect.
        if (withEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(w->Edit[firstEnabled()], Qt::LeftButton);
    }
    // Gives 0 when no cell is enabled.
    int firstEnabled() { return enabledCells().value(0); }
    void setMode(int mode) {
        enter(w->Level, QString::number(mode));
        // Fails the calling test at once if the typed mode was not taken.
        QCOMPARE(w->mode(), mode);
    }
    void typeInto(int k, const QString& text) {
        // The click gives the cell the focus, and clearing it makes the typed text replace any
        // earlier entry.
        QTest::mouseClick(w->Edit[k], Qt::LeftButton);
        w->Edit[k]->clear();
        QTest::keyClicks(w->Edit[k], text);
    }
    // Fills every white cell; the first `wrong` of them with a wrong number.
    void fillWhiteCells(int wrong = 0) {
        // wrong-- counts down across cells, so exactly the first `wrong` white cells get k % 99 +
        // 1, which never equals k. For example, cell 37 gets 38, cell 99 gets 1 and cell 100 gets
        // 2.
        for (int k : whiteCells()) typeInto(k, QString::number(wrong-- > 0 ? k % 99 + 1 : k));
    }
    // A point in the middle of a control, for the mouse.
    void moveOver(QWidget* control) {
        // Moving first to a corner and then to the centre makes the second move a real change of
        // position, even if the pointer already sat at the centre.
        QTest::mouseMove(control, QPoint(2, 2));
        QTest::mouseMove(control, QPoint(control->width() / 2, control->height() / 2));
    }
    // Scores the current task, raising the maximum by one, and makes a new task.
    void scoreOnce() { QTest::mouseClick(w->VolgendeOpgave, Qt::LeftButton); }

private Q_SLOTS:
    // The hundred chart's own colours (navy, white where open or chosen) say nothing of a verdict:
    // before a check, after it is let go, and with a cell chosen in mode 5.
    void aCellsColourWithoutAVerdictIsNoVerdict() {
        // init has already run for this slot too. Its window is dropped, so the only window is the
        // one opened under the accessible look.
        w.reset(); // this one opens under the accessible look
        frame::setAccessibleLook(true);
        frame::test::OpenedWindow opened;
        QVERIFY(opened.open<TForm1>());
        auto* h = opened.as<TForm1>();
        // A verdict can show in three ways: heard as goed or fout by a screen reader, a
        // cellVerdict other than None, or drawnIn reporting a mark in the 9-by-8 area at (29, 1)
        // against the cell's background.
        const auto noVerdictAnywhere = [h](const char* when) {
            for (int k = 1; k <= kCells; ++k) {
                const QString heard = frame::test::heardDescription(h->Edit[k]);
                if (heard == u"goed"_s || heard == u"fout"_s ||
                    h->cellVerdict(k) != frame::Verdict::None ||
                    frame::test::drawnIn(h->Edit[k], QRect(29, 1, 9, 8), h->cellBackground(k)))
                    qFatal("%s: cell %d reads as a verdict", when, k);
            }
        };
        noVerdictAnywhere("a new task");
        // Finds the first opened cell. Typing its own number makes it right.
        int k = 1;
        while (!h->Edit[k]->isEnabled()) ++k;
        h->Edit[k]->setText(QString::number(k));
        // Calls the press and release handlers directly. The verdict exists only between the two
        // calls.
        h->ControleerMouseDown();
        QCOMPARE(h->cellVerdict(k), frame::Verdict::Right);
        h->ControleerMouseUp();
        QCOMPARE(h->cellBackground(k), kWhite);
        noVerdictAnywhere("the check let go");
        // Mode 5: a chosen cell is white and heard as chosen, never as right.
        h->Level->setFocus();
        QTest::mouseClick(h->Level, Qt::LeftButton);
        QTest::keyClicks(h->Level, u"5"_s);
        QTest::keyClick(h->Level, Qt::Key_Return);
        QCOMPARE(h->mode(), 5);
        // Chooses cell 37 as a click would.
        h->SelectCell(37);
        QCOMPARE(h->cellBackground(37), kWhite);
        QCOMPARE(frame::test::heardDescription(h->Edit[37]), u"gekozen"_s);
        noVerdictAnywhere("a chosen cell");
        // Switches the look back so that later slots run under the plain look.
        frame::setAccessibleLook(false);
    }

    void init() {
        // The fixed seed makes the sequence of tasks the same on every run.
        random = std::make_unique<frame::FixedSeedRandom>(11);
        // The manual clock starts at a fixed moment and moves only through advanceMs.
        clock = std::make_unique<frame::ManualClock>(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        w = std::make_unique<TForm1>(frame::Services{clock.get(), random.get()});
        w->show();
        // Waits for activation so that focus and key events reach the window.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() {
        // The window goes first, before the clock and random source that were handed to it.
        w.reset();
        clock.reset();
        random.reset();
    }

    void startsInModeZeroWithItsLayoutAndTexts() {
        QCOMPARE(w->objectName(), u"Form1"_s);
        QCOMPARE(w->windowTitle(), u"Honderdveld v.1 (QVK)"_s);
        QCOMPARE(w->size(), QSize(801, 620));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(score(), u"0 OP 0"_s);
        QCOMPARE(w->Level->text(), u"0"_s);
        QCOMPARE(w->Level->maxLength(), 1);
        QCOMPARE(w->TimerMinuten->text(), u"0"_s);
        QCOMPARE(w->TimerMinuten->maxLength(), 3);
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 w->timedRun->Startknop, w->timedRun->OKKnop1, w->timedRun->KlokVenster,
                 w->timedRun->Panel3, w->Info, w->Opgave, w->Functies})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QVERIFY(w->Optellen->isChecked());
        QVERIFY(!w->Aftrekken->isChecked() && !w->Vermenigvuldigen->isChecked() &&
                !w->Delen->isChecked());
        QVERIFY(!w->timedRun->countdown->TimerRunning);
        QVERIFY(!w->timedRun->countdown->Timer1->isActive());
        QCOMPARE(w->timedRun->countdown->Timer1->interval(), 1000);
        // No timer is active at start-up, including the countdown's one-second Timer1.
        for (QTimer* t : w->findChildren<QTimer*>()) // nothing ticks while the pupil thinks
            QVERIFY2(!t->isActive(), qPrintable(t->objectName()));
    }

    // Once the window is shown, the first open cell has the focus and is the last focused cell,
    // so the first Enter already moves on: answers typed with Enter in between land one a cell.
    void theFirstEnterAfterStartUpMovesOn() {
        const QList<int> white = whiteCells();
        QVERIFY(white.size() >= 2);
        QCOMPARE(w->LastFocusedCell, white[0]);
        QVERIFY(w->Edit[white[0]]->hasFocus());
        // The first Enter moves from white[0] to white[1], so the second answer lands in the next
        // cell.
        QTest::keyClicks(w->Edit[white[0]], u"4"_s);
        QTest::keyClick(w->Edit[white[0]], Qt::Key_Return);
        QVERIFY(w->Edit[white[1]]->hasFocus());
        QTest::keyClicks(w->Edit[white[1]], u"18"_s);
        QCOMPARE(w->Edit[white[0]]->text(), u"4"_s);
        QCOMPARE(w->Edit[white[1]]->text(), u"18"_s);
    }

    // Every text of the window, read back from it.
    void everyTextStandsAsWritten() {
        const std::pair<const char*, QString> texts[] = {
            {"Instellingen", u"Instellingen"_s},
            {"Label1", u"Mode (0 -> 5) :"_s},
            {"Label4", u"Timer (minuten) :"_s},
            {"Optellen", u"Optellen :"_s},
            {"Aftrekken", u"Aftrekken : "_s},
            {"Vermenigvuldigen", u"Vermenigvuldigen :"_s},
            {"Delen", u"Delen :"_s},
            {"Startknop", u"START"_s},
            {"ResetKnop", u"RESET"_s},
            {"VolgendeOpgave", u"Volgende Opgave"_s},
            {"Controleer", u"Controleer"_s},
            {"Label41", u"Behaalde punten"_s},
            {"Label14", u"OP"_s},
            {"Label40", u"Maximum punten"_s},
            {"Label47", u"Puntentotaal"_s},
            {"Label50", u"OP"_s},
            {"Label52", u"%"_s},
            {"Label42", u"Een product van :"_s},
            {"Label44", u"Honderveld v.1"_s},
            {"Label45",
             u"Een programma om te oefenen met het honderdveld (5 verschillende modi)"_s},
        };
        // Each name must exist as a child. Labels, buttons and group boxes are read by their own
        // accessor.
        for (const auto& [name, text] : texts) {
            QObject* o = w->findChild<QObject*>(QString::fromLatin1(name));
            QVERIFY2(o, name);
            QString shown;
            if (auto* l = qobject_cast<QLabel*>(o)) shown = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(o)) shown = b->text();
            if (auto* g = qobject_cast<QGroupBox*>(o)) shown = g->title();
            // A child of any other type leaves shown empty, so it fails here.
            QCOMPARE(shown, text);
        }
        const QFont title = w->findChild<QLabel*>(u"Label44"_s)->font();
        QVERIFY(title.underline());
        // The operations group box has no title.
        QVERIFY(w->Functies->title().isEmpty());
    }

    void theBoardIsOneHundredNamedCellsInReadingOrder() {
        for (int k = 1; k <= kCells; ++k) {
            Cell* cell = w->findChild<Cell*>(u"Edit%1"_s.arg(k));
            QVERIFY(cell);
            QCOMPARE(cell, w->Edit[k]);
            QCOMPARE(cell->parentWidget(), w->Panel4);
            // Cells step 40 pixels across from x 43 and 32 down from y 32, and are 41 by 35, so
            // neighbours overlap. For example, cell 23 has column 22 % 10 = 2 and row 22 / 10 = 2,
            // which puts it at (123, 96).
            QCOMPARE(cell->geometry(),
                     QRect(43 + 40 * ((k - 1) % 10), 32 + 32 * ((k - 1) / 10), 41, 35));
            // Only cell 100 takes three digits, and it has a smaller font.
            QCOMPARE(cell->maxLength(), k == 100 ? 3 : 2);
            QCOMPARE(cell->font().pixelSize(), k == 100 ? 16 : 19);
            QVERIFY(cell->font().bold());
            QCOMPARE(cell->cursor().shape(), Qt::PointingHandCursor);
            // A screen reader names the place, never the number the pupil has to find.
            QVERIFY(!cell->accessibleName().isEmpty());
            // Cells 1 to 10 are only required to have a name. The check that the number is absent
            // starts at cell 11.
            if (k > 10)
                QVERIFY2(!cell->accessibleName().contains(QString::number(k)),
                         qPrintable(cell->accessibleName()));
        }
        QCOMPARE(w->Panel4->geometry(), QRect(24, 136, 567, 369));
    }

    // What a cell paints: its background and border, and its digits in the cell's text colour
    // (black in an opened cell, yellow on navy), also when it does not have the focus.
    void aCellPaintsItsDigits() {
        // Counts pixels of exactly the given ink, skipping a two-pixel margin so the border is not
        // counted.
        auto inkOf = [](QWidget* cell, const QColor& ink) {
            const QImage shot = cell->grab().toImage();
            int n = 0;
            for (int y = 2; y < shot.height() - 2; ++y)
                for (int x = 2; x < shot.width() - 2; ++x) n += shot.pixelColor(x, y) == ink;
            return n;
        };
        const int open = firstEnabled();
        // Chooses a closed cell: 2 if the opened one is 1, and 1 otherwise.
        const int navy = open == 1 ? 2 : 1;
        // An empty navy cell is all background inside the margin: 37 × 31 = 1147 pixels.
        QCOMPARE(inkOf(w->Edit[navy], kNavy), (41 - 4) * (35 - 4)); // plain: background only
        typeInto(open, u"47"_s);
        // Closed cells are disabled, so their text is set directly rather than typed.
        w->Edit[navy]->setText(u"88"_s);
        w->Edit[100]->setText(u"100"_s);
        // Moving the focus to Level removes every caret, so only the digits differ from the
        // background.
        w->Level->setFocus(); // no caret in any cell
        QTRY_VERIFY(!w->Edit[open]->hasFocus());
        // More than 20 pixels of ink are taken as drawn digits.
        QVERIFY(inkOf(w->Edit[open], Qt::black) > 20);
        QVERIFY(inkOf(w->Edit[navy], QColor(255, 255, 0)) > 20);
        QVERIFY(inkOf(w->Edit[100], QColor(255, 255, 0)) > 20);
        w->Edit[navy]->clear();
        // Clearing the text brings back the full navy count.
        QCOMPARE(inkOf(w->Edit[navy], kNavy), (41 - 4) * (35 - 4));
    }

    void eachModeOpensItsCellsAndLabels_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("white");
        QTest::addColumn<bool>("columns");
        QTest::addColumn<bool>("rows");
        // The columns and rows flags say whether the headers show 1 to 10 across and 0 to 90 down.
        QTest::newRow("0") << 0 << 10 << true << true;
        QTest::newRow("1") << 1 << 10 << false << true;
        QTest::newRow("2") << 2 << 10 << true << false;
        QTest::newRow("3") << 3 << 10 << false << false;
        QTest::newRow("4") << 4 << 1 << false << false;
        QTest::newRow("5") << 5 << 0 << false << false;
    }
    void eachModeOpensItsCellsAndLabels() {
        QFETCH(int, mode);
        QFETCH(int, white);
        QFETCH(bool, columns);
        QFETCH(bool, rows);
        // Going through mode 5 first checks that leaving it hides the sum and the boxes again.
        setMode(5); // from mode 5, whose sum and boxes go away again
        setMode(mode);
        for (int task = 0; task < 5; ++task) {
            const QList<int> open = whiteCells();
            QCOMPARE(open.size(), white);
            if (white == 10)
                for (int r = 0; r < 10; ++r) QCOMPARE(open[r] / 10 - (open[r] % 10 == 0), r);
            QCOMPARE(cellsColoured(kNavy).size(), kCells - white);
            // In mode 5 with nothing chosen every navy cell is enabled. Otherwise exactly the
            // opened cells are.
            QCOMPARE(enabledCells(), mode == 5 ? cellsColoured(kNavy) : open);
            QCOMPARE(labels(w->lbC), columns ? u"1,2,3,4,5,6,7,8,9,10"_s : u",,,,,,,,,"_s);
            QCOMPARE(labels(w->lbR), rows ? u"0,10,20,30,40,50,60,70,80,90"_s : u",,,,,,,,,"_s);
            // Hidden headers are emptied labels that stay visible.
            QVERIFY(w->lbC[1]->isVisible() && w->lbR[1]->isVisible()); // emptied, not hidden
            QCOMPARE(w->Opgave->isVisible(), mode == 5);
            QCOMPARE(w->Functies->isVisible(), mode == 5);
            QVERIFY(w->Edit[firstEnabled()]->hasFocus());
            QCOMPARE(w->LastFocusedCell, firstEnabled());
            for (int k : open)
                QCOMPARE(w->Edit[k]->palette().color(QPalette::Text), QColor(Qt::black));
            // Five tasks per mode, each with newly drawn cells.
            scoreOnce();
        }
    }

    void levelEntries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("restarts");
        // Columns: the typed text, whether Enter ends it, what the field then shows, and whether
        // the task restarts with the score back at 0 OP 0.
        QTest::newRow("a new mode, left") << "3" << false << "3" << true;
        QTest::newRow("a new mode, Enter") << "4" << true << "4" << true;
        QTest::newRow("the same mode, left") << "2" << false << "2" << true;
        // A number out of range falls back to the previous mode 2 but still restarts. A non-number
        // left without Enter keeps the task, while the same text with Enter restarts it.
        QTest::newRow("six, left") << "6" << false << "2" << true;
        QTest::newRow("above five, left") << "7" << false << "2" << true;
        QTest::newRow("above five, Enter") << "9" << true << "2" << true;
        QTest::newRow("below zero, left") << "-" << false << "2" << false;
        QTest::newRow("not a number, left") << "x" << false << "2" << false;
        QTest::newRow("not a number, Enter") << "x" << true << "2" << true;
        QTest::newRow("nothing typed, left") << "" << false << "2" << false;
    }
    void levelEntries() {
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        QFETCH(QString, shown);
        QFETCH(bool, restarts);
        // Scoring once in mode 2 makes a restart visible as the score dropping from 0 OP 1 to 0 OP
        // 0.
        setMode(2);
        scoreOnce();
        const QList<int> before = whiteCells();
        QCOMPARE(score(), u"0 OP 1"_s);
        enter(w->Level, typed, withEnter);
        QCOMPARE(w->Level->text(), shown);
        QCOMPARE(w->mode(), shown.toInt());
        QCOMPARE(score(), restarts ? u"0 OP 0"_s : u"0 OP 1"_s);
        if (!restarts) QCOMPARE(whiteCells(), before);
        if (restarts) {
            QVERIFY(whiteCells() != before);
            // After a restart, the first white cell of the new task is the last focused cell.
            QCOMPARE(w->LastFocusedCell, whiteCells().first()); // the new task's first cell
        }
    }

    // While the mode is being typed, the board keeps to the last valid mode.
    void aModeBeingTypedIsNeverRead() {
        setMode(4);
        QTest::mouseClick(w->Level, Qt::LeftButton);
        QTest::keyClicks(w->Level, u"9"_s);
        // The half-typed 9 is not read as the mode.
        QCOMPARE(w->mode(), 4);
        moveOver(w->Edit[firstEnabled()]);
        // The help for the cells is still the one-cell text of mode 4.
        QCOMPARE(w->Help->toPlainText(), u"Vul het witte vakje in met het juiste getal."_s);
        // The click on VolgendeOpgave first takes the focus from Level, which puts "4" back, and
        // then scores the task in mode 4.
        scoreOnce(); // leaves the field first: the mode comes back, then the task is scored
        QCOMPARE(w->Level->text(), u"4"_s);
        QCOMPARE(whiteCells().size(), 1);
    }

    void timerMinutesEntries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("restarts");
        QTest::addColumn<bool>("startShown");
        QTest::newRow("five") << "5" << false << "5" << true << true;
        // A negative count is shown and restarts the task, but START appears only for counts above
        // zero.
        QTest::newRow("minus five") << "-5" << false << "-5" << true << false;
        QTest::newRow("zero, Enter") << "0" << true << "0" << true << false;
        QTest::newRow("the same, left") << "2" << false << "2" << true << true;
        QTest::newRow("not a number, left") << "abc" << false << "2" << false << true;
        QTest::newRow("not a number, Enter") << "abc" << true << "2" << true << true;
    }
    void timerMinutesEntries() {
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        QFETCH(QString, shown);
        QFETCH(bool, restarts);
        QFETCH(bool, startShown);
        // Two minutes first, so START is showing and the "the same" row really repeats the value.
        enter(w->TimerMinuten, u"2"_s);
        QVERIFY(w->timedRun->Startknop->isVisible());
        scoreOnce();
        const QList<int> before = whiteCells();
        enter(w->TimerMinuten, typed, withEnter);
        QCOMPARE(w->TimerMinuten->text(), shown);
        // minutes() follows the text that is shown, including the value it fell back to.
        QCOMPARE(w->minutes(), shown.toInt());
        QCOMPARE(score(), restarts ? u"0 OP 0"_s : u"0 OP 1"_s);
        if (!restarts) QCOMPARE(whiteCells(), before);
        QCOMPARE(w->timedRun->Startknop->isVisible(), startShown);
    }

    // Mode 0 with three cells wrong: seven lime and three red while held, all white after, score
    // unchanged. A double click is a press too.
    void holdingTheCheckShowsRightAndWrong() {
        // Mode 0 with three wrong numbers out of ten.
        fillWhiteCells(3);
        const QList<int> open = whiteCells();
        for (bool doubleClick : {false, true}) {
            if (doubleClick) { // the second press of a quick pair arrives as a double click
                // The double-click event is sent on its own, with no press before it, so the hold
                // must start from it alone.
                QMouseEvent press(QEvent::MouseButtonDblClick, QPointF(5, 5),
                                  w->Controleer->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(w->Controleer, &press);
            } else {
                QTest::mousePress(w->Controleer, Qt::LeftButton);
            }
            QCOMPARE(cellsColoured(kLime).size(), 7);
            QCOMPARE(cellsColoured(kRed).size(), 3);
            QVERIFY(w->checkHeld());
            QTest::mouseRelease(w->Controleer, Qt::LeftButton);
            // After the release the same cells are white again.
            QCOMPARE(whiteCells(), open);
            // Checking never scores.
            QCOMPARE(score(), u"0 OP 0"_s);
        }
    }

    // A release that never comes (another window took over, or the button went away) ends the
    // hold all the same, so the chosen cell is white again and scores right.
    void aLostReleaseStillEndsTheHold() {
        setMode(5);
        // Chooses the right cell, so the held check turns it lime.
        QTest::mouseClick(w->Edit[w->ExpectedAnswer], Qt::LeftButton);
        QTest::mousePress(w->Controleer, Qt::LeftButton);
        QCOMPARE(w->cellBackground(w->ExpectedAnswer), kLime);
        // Another top-level window taking activation ends the hold without any release.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!w->checkHeld());
        QCOMPARE(w->cellBackground(w->ExpectedAnswer), kWhite);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Calls the scoring slot directly, because the window was just reactivated.
        w->VolgendeOpgaveClick();
        QCOMPARE(score(), u"1 OP 1"_s);

        QTest::mouseClick(w->Edit[w->ExpectedAnswer], Qt::LeftButton);
        QTest::mousePress(w->Controleer, Qt::LeftButton);
        // Hiding the window also ends the hold.
        w->hide();
        QVERIFY(!w->checkHeld());
        QCOMPARE(w->cellBackground(w->ExpectedAnswer), kWhite);
    }

    void nextTaskScoresAllOrNothing() {
        fillWhiteCells();
        scoreOnce();
        QCOMPARE(score(), u"1 OP 1"_s);
        // One wrong cell out of ten earns no point for the whole task.
        fillWhiteCells(1);
        scoreOnce();
        QCOMPARE(score(), u"1 OP 2"_s);
        scoreOnce(); // every cell left empty
        QCOMPARE(score(), u"1 OP 3"_s);
        for (int k : whiteCells()) QVERIFY(w->Edit[k]->text().isEmpty()); // a new task
        // Changing the mode restarts the score, so one right task in mode 4 reads 1 OP 1.
        setMode(4);
        typeInto(whiteCells().first(), QString::number(whiteCells().first()));
        scoreOnce();
        QCOMPARE(score(), u"1 OP 1"_s);
    }

    void modeFiveChoosingACell() {
        setMode(5);
        scoreOnce(); // nothing chosen: wrong
        QCOMPARE(score(), u"0 OP 1"_s);
        QVERIFY(w->Functies->isVisible());
        const int answer = w->ExpectedAnswer;
        // answer % 100 + 1 is always a different cell. For example, 37 gives 38 and 100 gives 1.
        const int other = answer % 100 + 1;
        QCOMPARE(w->Opgave->text().isEmpty(), false);
        typeInto(40, u"12"_s); // text in a navy cell plays no part, and is wiped by a choice
        QTest::mouseClick(w->Edit[other], Qt::LeftButton);
        QCOMPARE(whiteCells(), QList<int>{other});
        // The chosen cell becomes white and disabled, and the operation boxes hide once a cell is
        // chosen.
        QVERIFY(!w->Edit[other]->isEnabled());
        QVERIFY(w->Edit[40]->text().isEmpty());
        QVERIFY(!w->Functies->isVisible());
        QVERIFY(w->Opgave->isVisible());
        QTest::mousePress(w->Controleer, Qt::LeftButton);
        QCOMPARE(w->cellBackground(other), kRed);
        QTest::mouseRelease(w->Controleer, Qt::LeftButton);
        QCOMPARE(w->cellBackground(other), kWhite);
        // Choosing another cell moves the mark: the old cell closes and is enabled again.
        QTest::mouseClick(w->Edit[answer], Qt::LeftButton); // the mark moves
        QCOMPARE(whiteCells(), QList<int>{answer});
        QVERIFY(w->Edit[other]->isEnabled());
        QTest::mousePress(w->Controleer, Qt::LeftButton);
        QCOMPARE(w->cellBackground(answer), kLime);
        QTest::mouseRelease(w->Controleer, Qt::LeftButton);
        scoreOnce();
        QCOMPARE(score(), u"1 OP 2"_s);
        QVERIFY(w->Functies->isVisible());
        // A new task starts with no cell chosen and the boxes shown again.
        QCOMPARE(whiteCells(), QList<int>{});
    }

    // Enter goes to the next white cell after the one the program last focused, whatever the
    // pupil clicked, and from the last white cell back to the first.
    void enterWalksTheWhiteCells() {
        const QList<int> open = whiteCells();
        QCOMPARE(QApplication::focusWidget(), w->Edit[open[0]]);
        for (int i = 1; i < 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), w->Edit[open[i]]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Edit[open[0]]);
        QCOMPARE(w->LastFocusedCell, open[0]);
        // A click does not change LastFocusedCell, so Enter still moves on from open[0] to
        // open[1].
        QTest::mouseClick(w->Edit[open[6]], Qt::LeftButton); // a click does not count
        QTest::keyClick(w->Edit[open[6]], Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Edit[open[1]]);

        setMode(5); // the chosen cell cannot take the focus: Enter goes to the first enabled one
        QTest::mouseClick(w->Edit[1], Qt::LeftButton);
        // Clicking cell 50 moves the choice there, so cell 1 is enabled again and Enter lands on
        // it.
        QTest::mouseClick(w->Edit[50], Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Edit[1]);
        // With cell 1 chosen, the first enabled cell is 2.
        QTest::mouseClick(w->Edit[1], Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Edit[2]);
    }

    void theOperationBoxes() {
        setMode(5);
        // Delen on, then Optellen off, leaves division as the only operation.
        QTest::mouseClick(w->Delen, Qt::LeftButton);
        QTest::mouseClick(w->Optellen, Qt::LeftButton);
        QVERIFY(!w->Optellen->isChecked());
        for (int task = 0; task < 20; ++task) {
            // Every division sum shows " : ".
            QVERIFY2(w->Opgave->text().contains(u" : "_s), qPrintable(w->Opgave->text()));
            scoreOnce();
        }
        // Switching boxes before these twenty tasks did not stop them counting, so the maximum
        // reached 20.
        QCOMPARE(score(), u"0 OP 20"_s);
        // Unchecking the last checked box turns Optellen back on and restarts the score.
        QTest::mouseClick(w->Delen, Qt::LeftButton); // the last one: Optellen comes back
        QVERIFY(w->Optellen->isChecked());
        QCOMPARE(score(), u"0 OP 0"_s);
        QVERIFY(w->Opgave->text().contains(u" + "_s));
        scoreOnce();
        // Unchecking the only checked box leaves it checked, and the score restarts again.
        QTest::mouseClick(w->Optellen, Qt::LeftButton); // alone: checked again
        QVERIFY(w->Optellen->isChecked());
        QCOMPARE(score(), u"0 OP 0"_s);
    }

    void aTimedRunToTheResult() {
        enter(w->TimerMinuten, u"1"_s);
        scoreOnce();
        QTest::mouseClick(w->timedRun->Startknop, Qt::LeftButton);
        QVERIFY(!w->Instellingen->isEnabled());
        // Before the first tick the clock shows 00:00:00, in a different form from the later
        // ticks.
        QCOMPARE(w->timedRun->KlokVenster->text(), u"00:00:00"_s);
        QVERIFY(w->timedRun->KlokVenster->isVisible() && w->timedRun->OKKnop1->isVisible());
        QVERIFY(w->timedRun->Startknop->isHidden());
        QCOMPARE(score(), u"0 OP 0"_s);
        QVERIFY(w->timedRun->countdown->TimerRunning && w->timedRun->countdown->Timer1->isActive());
        // The end time is the start time plus one minute.
        QCOMPARE(w->timedRun->countdown->EndTime, clock->now().addSecs(60));

        // Moving the clock alone changes nothing; tick reads it.
        clock->advanceMs(1000);
        w->timedRun->countdown->tick();
        QCOMPARE(w->timedRun->KlokVenster->text(), u"0:00:59"_s);
        fillWhiteCells();
        scoreOnce();
        fillWhiteCells();
        scoreOnce();
        fillWhiteCells(1);
        // Two right tasks out of three scored.
        scoreOnce();      // 2 of 3
        fillWhiteCells(); // unfinished: coloured, not counted
        // Moves the clock past the end time, so this tick ends the run.
        clock->advanceMs(60'000);
        w->timedRun->countdown->tick();
        QVERIFY(!w->timedRun->countdown->TimerRunning &&
                !w->timedRun->countdown->Timer1->isActive());
        QVERIFY(w->timedRun->Panel3->isVisible());
        QCOMPARE(w->timedRun->Panel3->Label48->text(), u"2"_s);
        QCOMPARE(w->timedRun->Panel3->Label49->text(), u"3"_s);
        // 2 / 3 is shown with a decimal comma as 66,6.
        QCOMPARE(w->timedRun->Panel3->Label51->text(), u"66,6"_s);
        QCOMPARE(score(), u"2 OP 3"_s);
        // The fourth, unscored task shows its ten right cells in lime on the result screen.
        QCOMPARE(cellsColoured(kLime).size(), 10);
        // Nothing disabled or hidden: the result covers the board and the score.
        QVERIFY(w->VolgendeOpgave->isVisible() && w->VolgendeOpgave->isEnabled());
        QVERIFY(w->Controleer->isVisible() && w->Panel4->isEnabled());
        QVERIFY(w->timedRun->OKKnop1->isVisible());

        // Escape triggers RESET: settings enabled, timer widgets hidden, the minutes back to 0 and
        // a fresh task.
        QTest::keyClick(w.get(), Qt::Key_Escape); // RESET is the cancel button
        QVERIFY(w->Instellingen->isEnabled());
        QVERIFY(w->timedRun->KlokVenster->isHidden() && w->timedRun->OKKnop1->isHidden());
        QVERIFY(w->timedRun->Panel3->isHidden() && w->timedRun->Startknop->isHidden());
        QCOMPARE(w->TimerMinuten->text(), u"0"_s);
        QCOMPARE(score(), u"0 OP 0"_s);
        QCOMPARE(whiteCells().size(), 10);
        // With nothing running, Escape changes nothing.
        QTest::keyClick(w.get(), Qt::Key_Escape); // nothing to cancel now
        QVERIFY(w->timedRun->OKKnop1->isHidden());
    }

    void timeUpWithNothingScoredShowsZeros() {
        enter(w->TimerMinuten, u"2"_s);
        QTest::mouseClick(w->timedRun->Startknop, Qt::LeftButton);
        // 120 002 ms is just past the two minutes.
        clock->advanceMs(120'002);
        w->timedRun->countdown->tick();
        QVERIFY(w->timedRun->Panel3->isVisible());
        // Right, maximum and percentage each read "0".
        QCOMPARE(w->timedRun->Panel3->Label48->text() + w->timedRun->Panel3->Label49->text() +
                     w->timedRun->Panel3->Label51->text(),
                 u"000"_s);
    }

    void resetDuringTheCountdownStopsIt() {
        enter(w->TimerMinuten, u"5"_s);
        QTest::mouseClick(w->timedRun->Startknop, Qt::LeftButton);
        scoreOnce();
        // RESET during the countdown stops Timer1 and clears the score.
        QTest::mouseClick(w->timedRun->OKKnop1, Qt::LeftButton);
        QVERIFY(w->timedRun->KlokVenster->isHidden());
        QVERIFY(!w->timedRun->countdown->TimerRunning &&
                !w->timedRun->countdown->Timer1->isActive());
        QCOMPARE(score(), u"0 OP 0"_s);
        clock->advanceMs(400'000);
        // A tick long after the end time brings no result, because the countdown was stopped.
        w->timedRun->countdown->tick();
        QVERIFY(w->timedRun->Panel3->isHidden());
    }

    void helpTextsFollowTheMouse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("help");
        // Lines are separated by \r in the texts and compared after turning \r into \n.
        const QString timer =
            u"Indien u met de timer wenst te werken, moet hier het aantal minuten ingevuld "
            u"worden.\rAls deze waarde groter is dan \"0\", verschijnt boven de oefening een "
            u"startknop om de timer starten.\rAls de timer afgelopen is, verschijnt een venster "
            u"met de uitslag van de oefening.\rGebruik de resetknop om het programma te "
            u"herstellen."_s;
        const QString mode = u"Elke mode vertegenwoordigd een andere aanpak van de oefening."_s;
        const QString operation = u"Als deze optie is aangevinkt, zal deze bewerking ook "
                                  u"gebruikt worden in de opgave."_s;
        const std::pair<const char*, QString> texts[] = {
            {"Label6", u"Dit is het totaal aantal behaalde punten."_s},
            {"Label8", u"Het maximum aantal punten."_s},
            {"StopKnop", u"\rHet programma beëindigen."_s},
            {"TimerMinuten", timer},
            {"Label4", u"Als de timer gebruikt word, hier het aantal minuten invullen, waarna een "
                       u"\"startknop\" verschijnt."_s},
            {"Image1", u"Info."_s},
            {"ResetKnop", u"Het programma terug herstellen."_s},
            {"Startknop", u"De timer-oefening starten."_s},
            {"TimerVenster", u"De aftelklok van de timer-oefening."_s},
            {"Label1", mode},
            {"Level", mode},
            {"VolgendeOpgave", u"Deze knop past de punten aan en maakt een nieuwe opgave."_s},
            {"Controleer", u"Deze knop ingeduwd houden om de oplossing te controleren.\rRood = "
                           u"fout\rGroen = juist."_s},
            {"Opgave", u"Dit is de opgave.\rU dient de juiste oplossing aan te duiden in het "
                       u"honderdveld, door het overeenkomend vakje aan te klikken (het vakje "
                       u"wordt dan wit)."_s},
            {"Optellen", operation},
            {"Aftrekken", operation},
            {"Vermenigvuldigen", operation},
            {"Delen", operation},
        };
        for (const auto& [name, help] : texts)
            QTest::newRow(name) << QString::fromLatin1(name) << help;
    }
    void helpTextsFollowTheMouse() {
        QFETCH(QString, name);
        QFETCH(QString, help);
        // Mode 5 and the explicit show calls make every named control visible, so the mouse can
        // reach it.
        setMode(5); // Opgave and the boxes are shown
        w->timedRun->Startknop->show();
        w->timedRun->OKKnop1->show();
        w->timedRun->KlokVenster->show();
        // Moves OKKnop1 beside START, so the mouse reaches both.
        w->timedRun->OKKnop1->move(360, 105); // beside START, so that the mouse reaches both
        QWidget* control = w->findChild<QWidget*>(name);
        QVERIFY(control);
        moveOver(control);
        QCOMPARE(w->Help->toPlainText(), QString(help).replace(u'\r', u'\n'));
        // The board and its labels keep the text; the background clears it.
        moveOver(w->lbC[3]);
        // Panel4's free corner is still board, so the text stays.
        QTest::mouseMove(w->Panel4, QPoint(5, w->Panel4->height() - 5));
        QCOMPARE(w->Help->toPlainText(), QString(help).replace(u'\r', u'\n'));
        // Panel2 is background and clears the help text.
        QTest::mouseMove(w->Panel2, QPoint(5, w->Panel2->height() - 5));
        QCOMPARE(w->Help->toPlainText(), QString());
    }

    void theCellsHelpFollowsTheMode() {
        const QString fillAll = u"Vul de witte vakjes in met het juiste getal."_s;
        const QString fillOne = u"Vul het witte vakje in met het juiste getal."_s;
        const QString choose = u"Maak in het honderdveld het juiste vakje (de oplossing) wit."_s;
        // Modes 0 to 3 share one text, mode 4 has its own for one cell, and mode 5 asks for a
        // choice.
        const QString expected[] = {fillAll, fillAll, fillAll, fillAll, fillOne, choose};
        for (int mode = 0; mode <= 5; ++mode) {
            setMode(mode);
            moveOver(w->Edit[firstEnabled()]);
            QCOMPARE(w->Help->toPlainText(), expected[mode]);
            // The window's own background clears the help again before the next mode.
            QTest::mouseMove(w.get(), QPoint(5, 5)); // the window background clears it
            QCOMPARE(w->Help->toPlainText(), QString());
        }
    }

    void tooltips() {
        const std::pair<const char*, QString> hints[] = {
            {"StopKnop", u"Stop het programma."_s},
            {"TimerVenster", u"Aftelklok"_s},
            {"Image1", u"Info over het Programma."_s},
            {"Label1", u"Dit is het type van de oefening."_s},
            {"Level", u"Dit is het type van de oefening."_s},
            {"TimerMinuten",
             u"Indien de timer moet gebruikt worden, hier het aantal minuten invullen."_s},
            {"Label6", u"Aantal behaalde punten"_s},
            {"Label8", u"Maximum aantal punten"_s},
            {"Help", u"Context-gevoelig help-menu."_s},
            {"Startknop", u"Starten van de timer-oefening"_s},
            {"ResetKnop", u"Programma herstellen"_s},
            {"VolgendeOpgave", u"Ga naar de volgende oefening en pas de punten aan."_s},
            {"Controleer", u"Controle van de oplossing."_s},
        };
        for (const auto& [name, hint] : hints) {
            auto* control = w->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(control, name);
            QCOMPARE(control->toolTip(), hint);
            // Every listed tooltip stays for 5000 ms.
            QCOMPARE(control->toolTipDuration(), 5000);
        }
        // Cells, the sum, the boxes, Label4, the board and the headers carry no tooltip.
        for (QWidget* none : std::initializer_list<QWidget*>{w->Edit[1], w->Opgave, w->Optellen,
                                                             w->Label4, w->Panel4, w->lbC[1]})
            QVERIFY2(none->toolTip().isEmpty(), qPrintable(none->objectName()));
    }

    void theInfoPanel() {
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        QVERIFY(w->Info->isVisible());
        QCOMPARE(w->Info->geometry(), QRect(196, 25, 585, 224));
        // Enter closes the panel, wherever the focus is, and does not move on in the board.
        const int last = w->LastFocusedCell;
        // Enter closes Info without moving LastFocusedCell to another cell.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w->Info->isHidden());
        QCOMPARE(w->LastFocusedCell, last);
        QTest::mouseClick(w->Image1, Qt::LeftButton);
        // Info's own OK button closes it too.
        QTest::mouseClick(w->Info->OKKnop, Qt::LeftButton);
        QVERIFY(w->Info->isHidden());
    }

    void theStopImageEndsTheProgram() {
        QTest::mouseClick(w->StopKnop, Qt::LeftButton);
        // Clicking the stop image hides the window.
        QVERIFY(!w->isVisible());
    }

    // A new task writes only the cells whose look changes: at most the ten it closes and the ten
    // it opens.
    void aNewTaskWritesOnlyTheCellsThatChange() {
        // Records each cell that gets a palette or enabled change. Returning false lets every
        // event through.
        struct Counter : QObject {
            QSet<QObject*> touched;
            bool eventFilter(QObject* cell, QEvent* e) override {
                if (e->type() == QEvent::PaletteChange || e->type() == QEvent::EnabledChange)
                    touched.insert(cell);
                return false;
            }
        } counter;
        for (int k = 1; k <= kCells; ++k) w->Edit[k]->installEventFilter(&counter);
        for (int task = 0; task < 20; ++task) {
            counter.touched.clear();
            scoreOnce();
            // At most 20 cells change: the ten closed and the ten opened, in mode 0. At least one
            // always changes.
            QVERIFY2(counter.touched.size() <= 20,
                     qPrintable(QString::number(counter.touched.size())));
            QVERIFY(!counter.touched.isEmpty());
        }
    }
};

// QTEST_MAIN builds the application and runs the slots, with init and cleanup around each one.
QTEST_MAIN(HonderdveldWindowTest)
#include "window_test.moc"
