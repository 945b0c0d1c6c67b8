/*
 * Describes, for the shared window tests, how a pupil plays Splitsen by filling each hook of a
 * frame::test::Pupil with Splitsen's widgets and answers. Most hooks read the drawn exercise from
 * the window. They then type its expected right part, or that part plus one for a wrong answer.
 * pupil() builds this description once and hands the same object to every caller.
 */
#include "pupil.h"

#include "keypupil.h"
#include "look.h"
#include "program.h"
#include "window.h"

#include <QAccessible>
#include <QLabel>

using namespace Qt::StringLiterals;
using frame::test::OpenedWindow;
using frame::test::press;
using frame::test::type;

namespace splitsen::test {

namespace {

// Every hook gets the window as a plain QWidget, and static_cast takes it to be Splitsen's TForm1.
TForm1& form(QWidget& window) {
    return static_cast<TForm1&>(window);
}

// Sets the field's text directly, without keystrokes: off 0 gives the right answer, and off 1 a
// wrong one, such as 4 when 3 is expected.
void answer(QWidget& window, int off) {
    TForm1& w = form(window);
    w.RechterSplitsgetal->setText(QString::number(w.exercise.ExpectedRightPart + off));
}

// The series is compared after the extra 3 is typed, so typing after F3 must leave it unchanged.
void answerByKeys(OpenedWindow& w) {
    type(w, QString::number(w.as<TForm1>()->exercise.ExpectedRightPart));
    press(w, Qt::Key_F3);
    type(w, u"3"_s);
    QCOMPARE(w.series(), u"2 | 1 OP 1"_s);
}

frame::test::Pupil make() {
    frame::test::Pupil p;
    p.program = &program();
    p.answerRight = [](QWidget& window) { answer(window, 0); };
    // A unit runs kTasksPerUnit exercises, all right or all off by one, and moves on through the
    // button's handler rather than a click.
    p.unit = [](QWidget& window, bool right) {
        for (int task = 0; task < frame::kTasksPerUnit; ++task) {
            answer(window, right ? 0 : 1);
            form(window).VolgendeOefeningClick();
        }
    };
    // Each task is answered wrong and checked, then corrected and checked again before it moves
    // on; the check is the "?" label found by the name Label3.
    p.correctedUnit = [](QWidget& window) {
        auto* check = window.findChild<QLabel*>(u"Label3"_s);
        for (int task = 0; task < frame::kTasksPerUnit; ++task) {
            answer(window, 1);
            frame::test::holdCheck(check);
            answer(window, 0);
            frame::test::holdCheck(check);
            form(window).VolgendeOefeningClick();
        }
    };
    p.keyWork = {{QString(), answerByKeys}};
    p.answerTaskByKeys = [](OpenedWindow& w) {
        type(w, QString::number(w.as<TForm1>()->exercise.ExpectedRightPart));
    };
    p.seriesAfterNext = u"2 | 1 OP 1"_s;
    // Returns a reader rather than a colour, so the test can sample the field's base colour both
    // while the check is held and after it is let go.
    p.checkShown = [](OpenedWindow& w) -> std::function<QColor()> {
        QWidget* field = w.as<TForm1>()->RechterSplitsgetal;
        return [field] { return field->palette().color(QPalette::Base); };
    };
    p.checkRight = [] { return frame::goodColour(); };
    p.beforeHiddenKey = [](OpenedWindow& w) { type(w, u"7"_s); };
    p.nextHiddenAtStart = false;
    p.numberFields = {{u"MaxSplitsgetal"_s, u"5"_s, u"1 | 0 OP 0"_s, true, true, true}};
    // The maximum is typed with blanks around it and must be shown trimmed.
    p.newNumberTyped = u" 8 "_s;
    p.newNumberShown = u"8"_s;
    p.playOn = [](OpenedWindow& w) {
        auto* s = w.as<TForm1>();
        QTest::mouseClick(s->RechterSplitsgetal, Qt::LeftButton);
        QTest::keyClicks(s->RechterSplitsgetal, u"0"_s);
        QTest::mouseClick(s->VolgendeOefening, Qt::LeftButton);
    };
    p.leaveField = [](OpenedWindow& w) {
        QTest::mouseClick(w.as<TForm1>()->RechterSplitsgetal, Qt::LeftButton);
    };
    p.exerciseShown = [](OpenedWindow& w) {
        auto* s = w.as<TForm1>();
        return s->Splitsgetal->text() + u'-' + s->LinkerSplitsgetal->text();
    };
    // The bar is never cleared.
    p.helpRows = {
        {u"MaxSplitsgetal"_s, u"Het maximum te splitsen getal."_s, u"Form1"_s, {5, 640}, false},
        {u"RechterSplitsgetal"_s,
         u"Het in te vullen tweede deel van de splitsing."_s,
         u"Panel1"_s,
         {5, 5},
         false},
    };
    // The contrast callback runs while the "?" is held down: once on the right part, and once on
    // that part plus one.
    p.lookStates = [](OpenedWindow& w, const frame::test::Pupil::Contrast& contrast) {
        auto* s = w.as<TForm1>();
        QTest::keyClicks(s->RechterSplitsgetal, QString::number(s->exercise.ExpectedRightPart));
        s->Label3MouseDown();
        contrast("checked right");
        s->Label3MouseUp();
        s->RechterSplitsgetal->setText(QString::number(s->exercise.ExpectedRightPart + 1));
        s->Label3MouseDown();
        contrast("checked wrong");
        s->Label3MouseUp();
    };
    p.presets = {u"MaxSplitsgetal=10"_s, u"OnderliggendeGetallen=on"_s};
    // With these presets the number to split must lie in 1..10; an empty string means the window
    // agrees.
    p.showsPresets = [](QWidget& window) -> QString {
        const int number = form(window).Splitsgetal->text().toInt();
        if (number >= 1 && number <= 10) return {};
        return u"number to split %1 is not within 1 to 10"_s.arg(number);
    };
    p.next = [](QWidget& w) {
        QTest::keyClicks(form(w).RechterSplitsgetal, u"1"_s);
        frame::test::clickButton(w, u"VolgendeOefening"_s);
    };
    p.presetRanges = {{u"MaxSplitsgetal"_s, 1, 999999}};
    // A maximum of 0 is refused with the message naming the allowed range of 1 to 999999.
    p.presetCases = {
        {u"no number to split"_s,
         {u"MaxSplitsgetal=0"_s},
         u"MaxSplitsgetal (Te splitsen getal max. = 999999) is een getalveld en neemt een "
         u"geheel getal van 1 tot en met 999999, niet '0'."_s},
    };
    p.pictures = {u"Image1"_s, u"Label3"_s};
    p.valueLabels = {u"Splitsgetal"_s, u"LinkerSplitsgetal"_s, u"Reeksteller"_s, u"Label6"_s,
                     u"Label8"_s};
    // These are the same steps as playOn: click the field, type 0 and move on.
    p.playHeard = [](OpenedWindow& w) {
        auto* s = w.as<TForm1>();
        QTest::mouseClick(s->RechterSplitsgetal, Qt::LeftButton);
        QTest::keyClicks(s->RechterSplitsgetal, u"0"_s);
        QTest::mouseClick(s->VolgendeOefening, Qt::LeftButton);
    };
    // The "?" pressed through assistive technology checks the answer, whose description then
    // says the verdict, as the window shows it: not the right part.
    p.heardChecks = {
        {u"the answer carries its verdict"_s,
         [](OpenedWindow& w, const frame::test::Pupil::SentUpdates&) {
             auto* s = w.as<TForm1>();
             const auto heard = [](QWidget* c) { return QAccessible::queryAccessibleInterface(c); };
             // The right part is worked out from the labels, so 7 and 3 give 4; typing 5 must then
             // be heard as wrong.
             const int right =
                 s->Splitsgetal->text().toInt() - s->LinkerSplitsgetal->text().toInt();
             QCOMPARE(heard(s->RechterSplitsgetal)->text(QAccessible::Name), u"Antwoord 1"_s);
             QTest::keyClicks(s->RechterSplitsgetal, QString::number(right + 1));
             heard(s->Label3)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
             QVERIFY2(
                 heard(s->RechterSplitsgetal)->text(QAccessible::Description).endsWith(u", fout"_s),
                 qPrintable(heard(s->RechterSplitsgetal)->text(QAccessible::Description)));
             // Typing again takes the verdict away.
             QTest::keyClick(s->RechterSplitsgetal, Qt::Key_Backspace);
             QVERIFY(
                 !heard(s->RechterSplitsgetal)->text(QAccessible::Description).contains(u"fout"));
         }}};
    // The answer's colour, the sign and word beside it, and the verdict at the end of what is
    // heard.
    p.verdictControls = {
        {u"answer"_s,
         [](OpenedWindow& w, bool right) -> frame::test::VerdictShown {
             // The check is held down and not let go, so the colour, the Oordeel label and the
             // last heard word are all read while the verdict shows.
             auto* s = w.as<TForm1>();
             s->RechterSplitsgetal->setText(
                 QString::number(s->exercise.ExpectedRightPart + (right ? 0 : 1)));
             s->Label3MouseDown();
             return {
                 s->RechterSplitsgetal->palette().color(QPalette::Base), false,
                 frame::test::shownLabelText(w.window(), u"Oordeel"_s),
                 frame::test::lastHeardWord(frame::test::heardDescription(s->RechterSplitsgetal))};
         },
         QColor(0, 128, 0), QColor(255, 0, 0), false, u"\u2713 goed"_s, u"\u2717 fout"_s},
    };
    return p;
}

} // namespace

// It is built on the first call as a function-local static and shared by every later call.
const frame::test::Pupil& pupil() {
    static const frame::test::Pupil p = make();
    return p;
}

} // namespace splitsen::test
