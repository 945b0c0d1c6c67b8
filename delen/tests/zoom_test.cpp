// --zoom 2 as a program gets it on its command line, before the application object is made: the
// whole window twice its size, drawn at that size, a click at a control's scaled place reaches
// that control, and assistive technology finds each control where it is drawn.
#include "commandline.h"
#include "scaledaccessible.h"
#include "window.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {
const frame::CommandLine* commandLine = nullptr;
}

class ZoomTest : public QObject {
    Q_OBJECT
    frame::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    frame::FixedSeedRandom random{3};
    std::unique_ptr<delen::TForm1> w;

private Q_SLOTS:
    void init() {
        w = std::make_unique<delen::TForm1>(frame::Services{&clock, &random});
        QVERIFY(!commandLine->applyTo(*w)); // as main() does, before the window shows
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() { w.reset(); }

    // A screen reader or switch device reads the screen's pixels: a control reported where it is
    // drawn, at twice the layout's size and place, and found again at a point drawn inside it.
    void assistiveTechnologyFindsControlsWhereTheyAreDrawn() {
        // Placed in the layout's pixels, the window is drawn at twice its place on its screen,
        // whose top left corner stays where it is: with two screens side by side, on the second.
        const QRect screen = QGuiApplication::screens().constLast()->geometry();
        w->move(screen.topLeft() + QPoint(50, 30));
        QTRY_COMPARE(w->screen()->geometry(), screen);
        QTRY_VERIFY(w->geometry().topLeft() != screen.topLeft());
        const QPoint client = screen.topLeft() + 2 * (w->geometry().topLeft() - screen.topLeft());
        const auto drawn = [&](QWidget* control) {
            return QRect(client + 2 * control->mapTo(w.get(), QPoint(0, 0)), 2 * control->size());
        };
        for (QWidget* control :
             {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(w->Term1),
              static_cast<QWidget*>(w->Kontroleer), static_cast<QWidget*>(w->mark(1))}) {
            QAccessibleInterface* reported = QAccessible::queryAccessibleInterface(control);
            QVERIFY(reported);
            QCOMPARE(reported->rect(), drawn(control));
            // Everything else stays as Qt reports it.
            QCOMPARE(reported->object(), control);
        }
        // A point drawn inside a field finds that field in the group that holds it.
        QAccessibleInterface* group = QAccessible::queryAccessibleInterface(w->Term1)->parent();
        const QPoint insideField = drawn(w->Term1).center();
        QAccessibleInterface* hit = group->childAt(insideField.x(), insideField.y());
        QVERIFY(hit);
        QCOMPARE(hit->object(), w->Term1);
        QCOMPARE(QAccessible::queryAccessibleInterface(w->Term1)->parent()->rect(),
                 drawn(w->Term1->parentWidget()));
    }

    void theWindowIsTwiceItsSizeAndDrawnAtIt() {
        QCOMPARE(w->size(), QSize(887, 647)); // the layout, in the window's own pixels
        QCOMPARE(w->devicePixelRatio(), 2.0);
        QCOMPARE(w->windowHandle()->devicePixelRatio(), 2.0);
        const QImage shot = w->grab().toImage();
        QCOMPARE(shot.size(), QSize(2 * 887, 2 * 647)); // the pixels on the screen
        // A control is drawn in the screen's pixels at its scaled place, not enlarged from a
        // smaller picture: the window's pixels there are the control's own.
        QWidget* stop = w->Image4;
        const QImage control = stop->grab().toImage();
        QCOMPARE(control.size(), 2 * stop->size());
        const QPoint at = stop->mapTo(w.get(), QPoint(0, 0)) * 2;
        int differing = 0;
        for (int y = 0; y < control.height(); ++y)
            for (int x = 0; x < control.width(); ++x)
                differing += shot.pixel(at + QPoint(x, y)) != control.pixel(x, y);
        QVERIFY2(differing < control.width() * control.height() / 50,
                 qPrintable(QString::number(differing)));
    }

    // The click goes to the window in the screen's pixels (twice the layout's) and is scaled back
    // by Qt: it lands on the control placed there.
    void aClickAtAControlsScaledPlaceReachesIt() {
        QLineEdit* field = w->Term1;
        const QPoint centre = field->mapTo(w.get(), field->rect().center());
        QCOMPARE(w->childAt(centre), field);
        QCOMPARE(field->text(), u"10"_s);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->text(), QString()); // a click empties a settings field
        QTest::keyClicks(field, u"25"_s);
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {},
                          w->Kontroleer->mapTo(w.get(), w->Kontroleer->rect().center()));
        QCOMPARE(field->text(), u"25"_s);
        QCOMPARE(w->mark(1)->text().isEmpty(), false); // CONTROLEER was reached too
    }
};

int main(int argc, char** argv) {
    // As the program's main() does it; the offscreen screen is not measured (it is small).
    QByteArray program("Delen"), option("--zoom"), factor("2");
    char* arguments[] = {program.data(), option.data(), factor.data()};
    const frame::CommandLine zoomed(3, arguments, u"Delen"_s);
    if (zoomed.finished()) return 1;
    commandLine = &zoomed;
    zoomed.setApplicationScale();
    QApplication app(argc, argv);
    zoomed.restoreDesktopScale();
    frame::reportDrawnAccessibleGeometry();
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zoom_test.moc"
