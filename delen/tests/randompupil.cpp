#include "delen/tests/randompupil.h"

#include "controls.h"
#include "delen/program.h"
#include "delen/window.h"
#include "monkey/monkey.h"
#include "printdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace delen {

using monkey::Fakes;
using monkey::Pupil;

namespace {

// Every row shows a dividend and a divisor whose quotient can be worked out.
QString invariant(QWidget& window, const Fakes&) {
    auto& w = static_cast<delen::TForm1&>(window);
    for (int k = 1; k <= delen::TForm1::kRows; ++k) {
        const auto& row = w.rows[k - 1];
        if (delen::ExpectedQuotientText(row.term1->text(), row.term2->text()).isEmpty())
            return u"row %1 shows %2 : %3, which has no quotient"_s.arg(k).arg(row.term1->text(),
                                                                               row.term2->text());
    }
    return {};
}

QString answer(QWidget& window, QWidget* focus) {
    auto& w = static_cast<delen::TForm1&>(window);
    for (const auto& row : w.rows)
        if (row.result == focus)
            return delen::ExpectedQuotientText(row.term1->text(), row.term2->text());
    return {};
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A change to Delen's window.
template <class F> auto on(F change) {
    return [change](QWidget& w, Pupil& pupil, Fakes& fakes) {
        change(dynamic_cast<TForm1&>(w), pupil, fakes);
    };
}

// The shared invariants, shown on Delen's window, and Delen's own.
QList<monkey::InvariantCase> invariantCases() {
    return {
        {u"field being typed in holds a half number"_s, on([](TForm1& w, Pupil& pupil, Fakes&) {
             pupil.click(w.Term1);
             pupil.type(u"1-"_s);
         })},
        {u"field left holding a half number"_s, on([](TForm1& w, Pupil&, Fakes&) {
             w.Term1->setText(u"1-"_s);
             w.answer(2)->setFocus();
         }),
         u"Term1"_s},
        {u"score label not whole"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.Panel2->Label6->setText(u"1,5"_s); }), u"Label6"_s},
        {u"points above the maximum"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.Panel2->ShowScore(11, 10); }), u"11 points"_s},
        {u"result screen lowers the maximum"_s, on([](TForm1& w, Pupil& pupil, Fakes& fakes) {
             // A timed run of one minute ends.
             pupil.click(w.TimerMinuten);
             pupil.type(u"1"_s);
             pupil.key(Qt::Key_Return, u"\r"_s);
             pupil.click(w.timedRun->Startknop);
             fakes.clock.advanceMs(61'000);
             w.timedRun->Timer1Timer();
             QVERIFY(w.timedRun->Panel3->isVisible());
             w.Panel2->ShowScore(11, 10);
         })},
        {u"some rows marked"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.mark(3)->setText(u"GOED"_s); }),
         u"1 of the 10 rows"_s},
        {u"checked points not the GOED rows"_s, on([](TForm1& w, Pupil& pupil, Fakes&) {
             pupil.click(w.Kontroleer);
             w.score.PointsEarned += 1;
         }),
         u"GOED"_s},
        {u"row without a quotient"_s,
         on([](TForm1& w, Pupil&, Fakes&) { w.rows[4].term2->setText(u"0"_s); }), u"no quotient"_s},
    };
}

// A printer dialog that is always confirmed, and prints nothing.
class ConfirmingPrinter : public frame::PrinterPort {
public:
    bool choosePrinter(QPrinter&, QWidget*) override {
        ++dialogs;
        return true;
    }
    bool printDocument(QPrinter&, const QString&) override { return true; }
    int dialogs = 0;
};

// Opens the print dialog, moves the focus to `focus` with Tab, and lets `presses` presses of `key`
// arrive there without the program running in between, as a held key's repeats do when they
// queue up while the program is busy: the first one closes the dialog, the others still arrive
// there. Gives the sheet shown afterwards and how often the printer dialog was asked for.
std::pair<QString, int> printDialogAfterQueuedKeys(const QString& focus, Qt::Key key,
                                                   const QString& text, int presses) {
    frame::ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    frame::FixedSeedRandom random(11);
    ConfirmingPrinter printer;
    TForm1 w(frame::Services{&clock, &random});
    w.printing.setPrinterPort(&printer);
    w.show();
    if (!QTest::qWaitForWindowActive(&w)) return {u"window not active"_s, -1};
    Pupil pupil;
    pupil.click(w.Image3);
    settle();
    if (!w.printing.dialog() || !w.printing.dialog()->isVisible()) return {u"no dialog"_s, -1};
    for (int tabs = 0; tabs < 5 && QApplication::focusWidget()->objectName() != focus; ++tabs)
        pupil.key(Qt::Key_Tab, u"\t"_s);
    if (QApplication::focusWidget()->objectName() != focus) return {u"focus not in "_s + focus, -1};
    const QPointer<QWidget> to = w.printing.dialog(); // the keys queue up for the dialog
    for (int i = 0; i < presses && to; ++i) pupil.keyPress(key, text, {}, i > 0, to);
    if (to) pupil.keyRelease(key, text, {}, to);
    settle();
    QString sheet;
    for (const auto& row : w.rows) sheet += row.term1->text() + u':' + row.term2->text() + u' ';
    return {sheet, printer.dialogs};
}

// Held Enter or Escape on the print dialog: repeats that were queued for the dialog arrive after
// the first one closed it. The dialog is closed once: one new sheet, and with Enter one print run
// (not one per repeat), and nothing is done with the dialog that has gone.
void keysQueuedForTheClosedPrintDialogCloseItOnce(const QString& focus, Qt::Key key,
                                                  const QString& text, int printRuns) {
    QTest::failOnWarning(QRegularExpression(u".+"_s));
    const auto once = printDialogAfterQueuedKeys(focus, key, text, 1);
    const auto held = printDialogAfterQueuedKeys(focus, key, text, 4);
    QCOMPARE(once.second, printRuns);
    QCOMPARE(held.second, printRuns);
    QCOMPARE(held.first, once.first);
}

// A right click on one settings field while another holds a changed entry: leaving that one makes
// a new sheet, which sends the focus to the first answer. The context menu of the field clicked
// must not then paste into it without the focus, where no leave rule would ever see the entry:
// the field keeps a whole number whenever it does not have the focus.
void aContextMenuEditsASettingsFieldOnlyWithTheFocus() {
    frame::ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    frame::FixedSeedRandom random(11);
    TForm1 w(frame::Services{&clock, &random});
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* term1 = w.findChild<frame::SettingsField*>(u"Term1"_s);
    auto* maxQuotient = w.findChild<frame::SettingsField*>(u"MaxQuotient"_s);
    QVERIFY(term1 && maxQuotient);
    const QString before = term1->text();
    QGuiApplication::clipboard()->setText(u"10-27."_s);
    Pupil pupil;
    pupil.click(maxQuotient);
    pupil.type(u"7"_s);
    QTimer::singleShot(0, &w, [] { // the pupil chooses Paste in whatever menu opened
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        menu->close();
        for (QAction* a : menu->actions())
            if (a->shortcut() == QKeySequence::Paste || a->text().contains(u"Ctrl+V"_s))
                a->trigger();
    });
    pupil.click(term1, term1->rect().center(), Qt::RightButton);
    settle();
    if (w.focusWidget() != term1) QCOMPARE(term1->text(), before);
    w.activateWindow(); // as the desktop does when the menu has closed
    QVERIFY(QTest::qWaitForWindowActive(&w));
    pupil.click(w.findChild<QWidget*>(u"Oef2Result"_s));
    settle();
    QCOMPARE(term1->text(), before);
    QCOMPARE(maxQuotient->text(), u"7"_s);
}

QList<monkey::Regression> regressions() {
    const auto queued = [](const QString& focus, Qt::Key key, const QString& text, int runs) {
        return [=] { keysQueuedForTheClosedPrintDialogCloseItOnce(focus, key, text, runs); };
    };
    return {
        {u"a context menu edits a settings field only with the focus"_s,
         aContextMenuEditsASettingsFieldOnlyWithTheFocus},
        {u"held Enter on OK of the closed print dialog"_s,
         queued(u"OKKnop"_s, Qt::Key_Return, u"\r"_s, 1)},
        {u"held Enter in the title of the closed print dialog"_s,
         queued(u"Edit1"_s, Qt::Key_Return, u"\r"_s, 1)},
        {u"held Escape on the closed print dialog"_s,
         queued(u"Edit1"_s, Qt::Key_Escape, u"\x1b"_s, 0)},
    };
}

} // namespace

monkey::ProgramRow randomPupil() {
    return {
        .record = &program(),
        .invariant = invariant,
        .answer = answer,
        .lockedPresets = {u"Term2=10"_s, u"GeheleGetallen=off"_s, u"CijfersNaDeKomma=2"_s,
                          u"TimerMinuten=1"_s},
        .invariantCases = invariantCases(),
        .regressions = regressions(),
    };
}

} // namespace delen
