// The help bar, once against every exercise window: moving the mouse over a control writes that
// control's explanation, moving it over the empty background, the settings group or a panel clears
// the bar in the windows that clear it. The texts are written out in each program's pupil as the
// program must show them.
#include "helpbar.h"
#include "look.h"
#include "openedwindow.h"
#include "pupil.h"
#include "startup.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextEdit>
#include <QtMath>
#include <functional>

using frame::test::moveMouse;
using frame::test::OpenedWindow;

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
        for (const frame::test::Pupil* p : frame::test::pupils())
            for (const frame::test::Pupil::HelpRow& r : p->helpRows)
                QTest::addRow("%s, %s, then %s", qPrintable(p->program->name),
                              qPrintable(r.control), qPrintable(r.area))
                    << p->program->name << r.control << r.help << r.area << r.at << r.clears;
    }
    void aControlWritesItsTextAndTheBackgroundClearsIt() {
        QFETCH(QString, program);
        QFETCH(QString, control);
        QFETCH(QString, help);
        QFETCH(QString, area);
        QFETCH(QPoint, at);
        QFETCH(bool, clears);
        QVERIFY(w.open(*frame::test::pupil(program).program));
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
        for (const frame::ProgramRecord* program : frame::programs())
            QTest::newRow(qPrintable(program->name)) << program->name;
    }
    void everyHelpTextFitsTheBar() {
        QFETCH(QString, program);
        const frame::test::Pupil& pupil = frame::test::pupil(program);
        QVERIFY(w.open(*pupil.program));
        auto* help = w.window()->findChild<frame::HelpBar*>(QStringLiteral("Help"));
        QVERIFY(help);
        verifyTextsFit(help);
        pupil.helpStates(w, [&] { verifyTextsFit(help); });
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    HelpBarWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "helpbar_windows_test.moc"
