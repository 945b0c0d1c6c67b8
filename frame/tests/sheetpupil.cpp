// The pupil of every worksheet window: the sheet's rows, CONTROLEER and the next sheet.
#include "keypupil.h"
#include "pupil.h"
#include "sheetwindow.h"
#include "timedrun.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace frame::test {

namespace {

// A static_cast, so each window handed to these actions must be a SheetWindow.
SheetWindow& sheetOf(QWidget& window) {
    return static_cast<SheetWindow&>(window);
}

// Rows run from 1 to rowCount; a wrong answer is "x", never an expected one.
void answerAll(SheetWindow& w, bool right) {
    for (int row = 1; row <= w.rowCount(); ++row)
        w.answer(row)->setText(right ? w.expectedAnswer(row) : u"x"_s);
}

// Some answers typed and checked, by keys: something a pupil would lose.
void answerSheet(OpenedWindow& w) {
    auto* s = w.as<SheetWindow>();
    // The right first answer, then a wrong one, then 7 left unchecked until F2, so only row 1 must
    // be marked GOED.
    type(w, s->expectedAnswer(1));
    press(w, Qt::Key_Return);
    type(w, u"123456"_s);
    press(w, Qt::Key_Return);
    type(w, u"7"_s);
    press(w, Qt::Key_F2);
    QCOMPARE(s->mark(1)->text(), u"GOED"_s);
    QCOMPARE(w.text(u"Label6"_s), u"1"_s);
}

} // namespace

// Every action works through the window's numbered answer rows and its Kontroleer and
// VolgendeOefening buttons, and sheetRows is kept for the tests that need the row count.
Pupil sheetPupil(const ProgramRecord& program, int sheetRows) {
    Pupil p;
    p.program = &program;
    p.answerRight = [](QWidget& window) { answerAll(sheetOf(window), true); };
    p.unit = [](QWidget& window, bool right) {
        SheetWindow& w = sheetOf(window);
        answerAll(w, right);
        QTest::mouseClick(w.Kontroleer, Qt::LeftButton);
        QTest::mouseClick(w.VolgendeOefening, Qt::LeftButton);
    };
    // Wrong answers checked first, then right ones checked again, so the marks must follow the
    // later check and not the first.
    p.correctedUnit = [](QWidget& window) {
        SheetWindow& w = sheetOf(window);
        answerAll(w, false);
        QTest::mouseClick(w.Kontroleer, Qt::LeftButton);
        answerAll(w, true);
        QTest::mouseClick(w.Kontroleer, Qt::LeftButton);
        for (int row = 1; row <= w.rowCount(); ++row)
            QCOMPARE(w.mark(row)->text(), u"GOED"_s); // a later check shows its marks
        QTest::mouseClick(w.VolgendeOefening, Qt::LeftButton);
    };
    p.keyWork = {{QString(), answerSheet}};
    p.answerTaskByKeys = answerSheet;
    p.beforeHiddenKey = [](OpenedWindow& w) { type(w, u"7"_s); };
    p.timer = Pupil::Timer{};
    p.sheetRows = sheetRows;
    // A sheet checked and the next one asked for.
    p.playOn = [](OpenedWindow& w) {
        QTest::mouseClick(w.control(u"Kontroleer"_s), Qt::LeftButton);
        QTest::mouseClick(w.control(u"VolgendeOefening"_s), Qt::LeftButton);
    };
    p.leaveField = [](OpenedWindow& w) {
        // Clicking the answer box Oef5Result takes the focus off a settings field, which is what
        // makes it check its entry.
        QTest::mouseClick(w.control(u"Oef5Result"_s), Qt::LeftButton);
    };
    p.lookStates = [](OpenedWindow& w, const Pupil::Contrast& contrast) {
        auto* s = w.as<SheetWindow>();
        QTest::keyClicks(s->answer(1), u"1"_s);
        // Called directly rather than by the button, so the look is captured with its GOED and
        // FOUT marks showing.
        s->CheckSheet(); // GOED and FOUT marks
        contrast("checked");
    };
    p.accessibleReach = [](OpenedWindow& w) {
        auto* s = w.as<SheetWindow>();
        // The timer field, the three pictures and every box in Instellingen must be reachable with
        // Tab.
        for (QWidget* c : {static_cast<QWidget*>(s->TimerMinuten), static_cast<QWidget*>(s->Image1),
                           static_cast<QWidget*>(s->Image3), static_cast<QWidget*>(s->Image4)})
            QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(c->objectName()));
        for (QCheckBox* box : s->Instellingen->findChildren<QCheckBox*>())
            QVERIFY2(box->focusPolicy() & Qt::TabFocus, qPrintable(box->objectName()));
        // The help bar follows the keyboard.
        s->TimerMinuten->setFocus(Qt::TabFocusReason);
        QVERIFY(!s->Help->shownText().isEmpty());
    };
    p.next = [](QWidget& w) {
        clickButton(w, u"Kontroleer"_s);
        clickButton(w, u"VolgendeOefening"_s);
    };
    // A sheet checked, the next one asked for, then a timed run of one minute to its result screen.
    p.pictures = {u"Image1"_s, u"Image3"_s, u"Image4"_s};
    p.valueLabels = {u"Oef1Kontrol"_s, u"Label6"_s,  u"Label8"_s,  u"Reeksteller"_s,
                     u"KlokVenster"_s, u"Label48"_s, u"Label49"_s, u"Label51"_s};
    p.playHeard = [](OpenedWindow& w) {
        auto* s = w.as<SheetWindow>();
        QTest::keyClicks(s->answer(1), u"7"_s);
        QTest::mouseClick(s->Kontroleer, Qt::LeftButton);
        QTest::mouseClick(s->VolgendeOefening, Qt::LeftButton);
        // One minute is typed and the start screen shown before Startknop can be clicked.
        s->TimerMinuten->setText(u"1"_s);
        s->timedRun->showStartIfMinutes();
        QTest::mouseClick(s->timedRun->Startknop, Qt::LeftButton);
        // The clock only moves by hand, so Timer1Timer is called after each step: 1 s in, then 61
        // s, past the one-minute run.
        w.clock()->advanceMs(1000);
        s->timedRun->Timer1Timer();
        w.clock()->advanceMs(60000);
        s->timedRun->Timer1Timer();
    };
    p.exerciseShown = [](OpenedWindow& w) {
        QString s;
        // All label texts of Panel1, each followed by a space, so two sheets compare as one
        // string.
        for (QLabel* l : w.control(u"Panel1"_s)->findChildren<QLabel*>()) s += l->text() + u' ';
        return s;
    };
    return p;
}

} // namespace frame::test
