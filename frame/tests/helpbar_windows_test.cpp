// The help bar, once against every exercise window: moving the mouse over a control writes that
// control's explanation, moving it over the empty background, the settings group or a panel clears
// the bar in the windows that clear it (Splitsen never clears it). The texts are written out here
// as each program must show them.
#include "breuken/window.h"
#include "delen/window.h"
#include "helpbar.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "openedwindow.h"
#include "splitsen/window.h"
#include "startup.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>
#include <QtMath>
#include <functional>

using frame::test::moveMouse;
using frame::test::OpenedWindow;

namespace {

// How each program's window is opened. A new program is one line here and its rows below.
bool openProgram(OpenedWindow& w, const QString& program) {
    if (program == u"Delen") return w.open<delen::TForm1>();
    if (program == u"Breuken") return w.open<breuken::TForm1>();
    if (program == u"Omzetten") return w.open<omzetten::TForm1>();
    if (program == u"Honderdveld") return w.open<honderdveld::TForm1>();
    if (program == u"Kloklezen") return w.open<kloklezen::TForm1>();
    if (program == u"Splitsen") return w.open<splitsen::TForm1>();
    return false;
}

const QString kStopHelp = QStringLiteral("\rHet programma beëindigen.");

} // namespace

class HelpBarWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;

    QString bar() const {
        auto* help = qobject_cast<QTextEdit*>(w.control(QStringLiteral("Help")));
        return help ? help->toPlainText() : QStringLiteral("<no help bar>");
    }

    // The bar's frame line is whole in the window as drawn: black somewhere in the last pixels
    // of the bar below its middle, and right of it.
    static void verifyFrameWhole(frame::HelpBar* help) {
        QWidget* window = help->window();
        const qreal scale = window->devicePixelRatioF();
        const QImage drawn = window->grab().toImage();
        const QRect bar(help->mapTo(window, QPoint()), help->size());
        // Device pixels from two layout pixels inside the edge to one outside it.
        const auto blackAcross = [&](int along, int edge, bool vertical) {
            const int first = qFloor((edge - 2) * scale), last = qCeil((edge + 1) * scale);
            const int fixed = qRound(along * scale);
            for (int at = first; at <= last; ++at)
                if (drawn.pixelColor(vertical ? QPoint(fixed, at) : QPoint(at, fixed)) == Qt::black)
                    return true;
            return false;
        };
        QVERIFY2(blackAcross(bar.center().x(), bar.bottom(), true), "no bottom line");
        QVERIFY2(blackAcross(bar.center().y(), bar.right(), false), "no right line");
    }

    void verifyTextsFit(frame::HelpBar* help) {
        verifyFrameWhole(help);
        const QStringList texts = help->helpTexts();
        QVERIFY(!texts.isEmpty());
        for (const QString& text : texts) {
            help->write(text);
            QApplication::processEvents(); // the layout and the scroll bar's range
            const QTextDocument* page = help->document();
            QVERIFY2(help->verticalScrollBar()->maximum() == 0 &&
                         page->size().height() <= help->viewport()->height(),
                     qPrintable(QStringLiteral("%1 of %2 px: %3")
                                    .arg(page->size().height())
                                    .arg(help->viewport()->height())
                                    .arg(text)));
        }
    }

private Q_SLOTS:
    void cleanup() { w.close(); }

    void aControlWritesItsTextAndTheBackgroundClearsIt_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("help"); // "\r" is a line break
        QTest::addColumn<QString>("area"); // where the mouse goes next
        QTest::addColumn<QPoint>("at");    // an empty place in that area
        QTest::addColumn<bool>("clears");  // whether the bar is emptied there
        const auto row = [](const char* program, const char* control, const QString& help,
                            const char* area, QPoint at, bool clears) {
            QTest::addRow("%s, %s, then %s", program, control, area)
                << QString::fromLatin1(program) << QString::fromLatin1(control) << help
                << QString::fromLatin1(area) << at << clears;
        };
        row("Delen", "Term1",
            QStringLiteral("Dit is de hoogste waarde voor het deeltal in de huidige oefening.\r"
                           "(standaard is dit 10)."),
            "Form1", {120, 140}, true);
        row("Delen", "Oef7Result",
            QStringLiteral("Hier moet u de oplossing invullen.\rNiet numerieke invoer zal als "
                           "\"FOUT\" worden aanzien.\rIndien nodig, tot 3 cijfers na de komma "
                           "doorrekenen."),
            "Panel1", {620, 290}, true);
        row("Breuken", "MaxNoemer",
            QStringLiteral("Dit is de hoogste waarde voor de Noemer in de huidige oefening.\r"
                           "(standaard is dit 10)."),
            "Instellingen", {20, 60}, true);
        row("Breuken", "Oef2Getal",
            QStringLiteral("Dit is het \"Getal\" waarop de breuk word toegepast."), "groep2",
            {30, 95}, true);
        row("Omzetten", "MaxWaarde",
            QStringLiteral("Dit is de hoogste waarde voor de opgave.\r(standaard is dit 1)."),
            "groep2", {180, 102}, true);
        row("Omzetten", "Label3", QStringLiteral("Alle opties in dit kader worden aangevinkt."),
            "Panel2", {10, 300}, true);
        row("Honderdveld", "Level",
            QStringLiteral("Elke mode vertegenwoordigd een andere aanpak van de oefening."),
            "Instellingen", {600, 70}, true);
        row("Honderdveld", "StopKnop", kStopHelp, "Panel2", {5, 364}, true);
        row("Kloklezen", "Image4", kStopHelp, "Form1", {600, 300}, true);
        row("Kloklezen", "Label6", QStringLiteral("Dit is het totaal aantal behaalde punten."),
            "Panel2", {5, 5}, true);
        row("Splitsen", "MaxSplitsgetal", QStringLiteral("Het maximum te splitsen getal."), "Form1",
            {5, 640}, false);
        row("Splitsen", "RechterSplitsgetal",
            QStringLiteral("Het in te vullen tweede deel van de splitsing."), "Panel1", {5, 5},
            false);
    }
    void aControlWritesItsTextAndTheBackgroundClearsIt() {
        QFETCH(QString, program);
        QFETCH(QString, control);
        QFETCH(QString, help);
        QFETCH(QString, area);
        QFETCH(QPoint, at);
        QFETCH(bool, clears);
        QVERIFY(openProgram(w, program));
        QCOMPARE(bar(), QString()); // empty at start
        QWidget* over = w.control(control);
        QVERIFY(over);
        QVERIFY(over->isVisible());
        moveMouse(over, QPoint(over->width() / 2, over->height() / 2));
        const QString shown = QString(help).replace(u'\r', u'\n');
        QCOMPARE(bar(), shown);
        moveMouse(over, QPoint(2, over->height() - 2)); // a second move writes the same text
        QCOMPARE(bar(), shown);

        QWidget* empty = w.control(area);
        QVERIFY(empty);
        QWidget* under = empty->childAt(at);
        QVERIFY2(!under, qPrintable(QStringLiteral("not background, but %1")
                                        .arg(under ? under->objectName() : QString())));
        moveMouse(empty, at);
        QCOMPARE(bar(), clears ? QString() : shown);

        // Back over the control, the text comes again.
        moveMouse(over, QPoint(over->width() / 2, over->height() / 2));
        QCOMPARE(bar(), shown);
    }

    // Every help text fits the bar, its last line whole, also when the desktop scales the
    // window (the test runs again under QT_SCALE_FACTOR=1.22): nothing scrolls out of sight.
    void everyHelpTextFitsTheBar_data() {
        QTest::addColumn<QString>("program");
        for (const char* program :
             {"Delen", "Breuken", "Omzetten", "Honderdveld", "Kloklezen", "Splitsen"})
            QTest::newRow(program) << QString::fromLatin1(program);
    }
    void everyHelpTextFitsTheBar() {
        QFETCH(QString, program);
        QVERIFY(openProgram(w, program));
        auto* help = w.window()->findChild<frame::HelpBar*>(QStringLiteral("Help"));
        QVERIFY(help);
        verifyTextsFit(help);
        if (program != u"Kloklezen") return;
        // Kloklezen's texts change with the direction of the exercise.
        auto* k = w.as<kloklezen::TForm1>();
        for (frame::ClickableLabel* direction : {k->DigitaalAnaloog, k->AnaloogDigitaal}) {
            Q_EMIT direction->clicked();
            QTest::mouseClick(w.control(QStringLiteral("KeuzePaneelOkKnop")), Qt::LeftButton);
            verifyTextsFit(help);
            QTest::mouseClick(w.control(QStringLiteral("ADStopKnop")), Qt::LeftButton);
        }
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    HelpBarWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "helpbar_windows_test.moc"
