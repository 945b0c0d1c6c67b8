// Faults the random-event runs found, each as a plain case that shows it.
#include "monkey.h"

#include "controls.h"
#include "delen/window.h"
#include "printdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;
using namespace monkey;

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

} // namespace

class RegressionTest : public QObject {
    Q_OBJECT

    // Opens Delen's print dialog, moves the focus to `focus` with Tab, and lets `presses` presses
    // of `key` arrive there without the program running in between, as a held key's repeats do when
    // they queue up while the program is busy: the first one closes the dialog, the others still
    // arrive there. Gives the sheet shown afterwards and how often the printer dialog was asked
    // for.
    std::pair<QString, int> printDialogAfterQueuedKeys(const QString& focus, Qt::Key key,
                                                       const QString& text, int presses) {
        frame::ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        frame::FixedSeedRandom random(11);
        ConfirmingPrinter printer;
        delen::TForm1 w(frame::Services{&clock, &random});
        w.printing.setPrinterPort(&printer);
        w.show();
        if (!QTest::qWaitForWindowActive(&w)) return {u"window not active"_s, -1};
        Pupil pupil;
        pupil.click(w.Image3);
        settle();
        if (!w.printing.dialog() || !w.printing.dialog()->isVisible()) return {u"no dialog"_s, -1};
        for (int tabs = 0; tabs < 5 && QApplication::focusWidget()->objectName() != focus; ++tabs)
            pupil.key(Qt::Key_Tab, u"\t"_s);
        if (QApplication::focusWidget()->objectName() != focus)
            return {u"focus not in "_s + focus, -1};
        const QPointer<QWidget> to = w.printing.dialog(); // the keys queue up for the dialog
        for (int i = 0; i < presses && to; ++i) pupil.keyPress(key, text, {}, i > 0, to);
        if (to) pupil.keyRelease(key, text, {}, to);
        settle();
        QString sheet;
        for (const auto& row : w.rows) sheet += row.term1->text() + u':' + row.term2->text() + u' ';
        return {sheet, printer.dialogs};
    }

private Q_SLOTS:
    // A window closed and deleted while the pupil edits a settings field: the field loses the
    // focus as the window goes, and no handler of the half-destroyed window may run for it.
    void aWindowDeletedDuringAnEditRunsNoHandler_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("first"); // what shows the settings fields, if anything
        for (const char* name : {"Delen", "Breuken", "Omzetten", "Honderdveld", "Splitsen"})
            QTest::newRow(name) << QString::fromLatin1(name) << QString();
        QTest::newRow("Kloklezen") << u"Kloklezen"_s << u"AnaloogDigitaal"_s;
    }
    void aWindowDeletedDuringAnEditRunsNoHandler() {
        QFETCH(QString, program);
        QFETCH(QString, first);
        Fakes fakes(1);
        std::unique_ptr<QWidget> w = findProgram(program)->make(fakes);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Pupil pupil;
        if (!first.isEmpty()) pupil.click(w->findChild<QWidget*>(first));
        frame::SettingsField* field = nullptr;
        for (auto* f : w->findChildren<frame::SettingsField*>())
            if (!field && f->isVisible() && f->isEnabled()) field = f;
        QVERIFY(field);
        pupil.click(field);
        pupil.type(u"7"_s);
        QCOMPARE(QApplication::focusWidget(), field);
        w.reset();
        settle();
    }

    // A right click on one settings field while another holds a changed entry: leaving that one
    // makes a new sheet, which sends the focus to the first answer. The context menu of the field
    // clicked must not then paste into it without the focus, where no leave rule would ever see
    // the entry: the field keeps a whole number whenever it does not have the focus.
    void aContextMenuEditsASettingsFieldOnlyWithTheFocus() {
        frame::ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
        frame::FixedSeedRandom random(11);
        delen::TForm1 w(frame::Services{&clock, &random});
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

    // Held Enter or Escape on the print dialog: repeats that were queued for the dialog arrive
    // after the first one closed it. The dialog is closed once: one new sheet, and with Enter one
    // print run (not one per repeat), and nothing is done with the dialog that has gone.
    void keysQueuedForTheClosedPrintDialogCloseItOnce_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("printRuns");
        QTest::newRow("Enter on OK") << u"OKKnop"_s << int(Qt::Key_Return) << u"\r"_s << 1;
        QTest::newRow("Enter in the title") << u"Edit1"_s << int(Qt::Key_Return) << u"\r"_s << 1;
        QTest::newRow("Escape") << u"Edit1"_s << int(Qt::Key_Escape) << u"\x1b"_s << 0;
    }
    void keysQueuedForTheClosedPrintDialogCloseItOnce() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, printRuns);
        QTest::failOnWarning(QRegularExpression(u".+"_s));
        const auto once = printDialogAfterQueuedKeys(focus, Qt::Key(key), text, 1);
        const auto held = printDialogAfterQueuedKeys(focus, Qt::Key(key), text, 4);
        QCOMPARE(once.second, printRuns);
        QCOMPARE(held.second, printRuns);
        QCOMPARE(held.first, once.first);
    }
};

QObject* makeRegressionTest() {
    return new RegressionTest;
}

#include "regression_test.moc"
