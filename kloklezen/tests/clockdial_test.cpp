// The clock dial on its own: it draws the hands and places the knobs from its inputs only, and
// tells what the pupil does on it.
#include "clockdial.h"

#include <QSignalSpy>
#include <QTest>

using namespace kloklezen;

// QtTest calls init before and cleanup after each private slot, so each test gets a fresh window
// with a new dial as its child.
class ClockDialTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    ClockDial* dial = nullptr;

    // The grabbed image can be larger than the widget on high-DPI screens, so the point is scaled
    // by its device pixel ratio before reading.
    QColor pixelAt(double degrees, int distance) {
        const QImage img = dial->grab().toImage();
        return img.pixelColor(pointAt(dial->clock(), degrees, distance) * img.devicePixelRatio());
    }
    void setTime(int hour, int minute, int second) {
        dial->setHand(Hand::Second, second);
        dial->setHand(Hand::Minute, minute);
        dial->setHand(Hand::Hour, hour);
    }
    QPoint knobCentre(Hand hand) { return dial->knob(hand)->geometry().center(); }

private Q_SLOTS:
    // The fixed client size and nominalGeometry put the clock at known window coordinates; waiting
    // for exposure lets grab render real pixels.
    void init() {
        window = std::make_unique<QWidget>();
        window->setFixedSize(kClientWidth, kClientHeight);
        dial = new ClockDial(nominalGeometry(), window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Resetting the window deletes the dial with it, as the window is its parent.
    void cleanup() { window.reset(); }

    // The dial's own clock coordinates must map to the window's nominal centre and mark positions.
    void liesOnTheClockOfItsParent() {
        // The clock of the window: centre (201, 290), radius 190, M0 at (179, 107).
        QCOMPARE(dial->mapToParent(QPoint(dial->clock().ClockCentreX, dial->clock().ClockCentreY)),
                 QPoint(201, 290));
        QCOMPARE(dial->clock().ClockRadius, 190);
        QCOMPARE(dial->marks()[0]->mapTo(window.get(), QPoint()), QPoint(179, 107));
        QCOMPARE(dial->marks()[30]->mapTo(window.get(), QPoint()), QPoint(184, 454));
    }

    void drawsEachHandAlongTheLineItsValueGives() {
        // Each probe distance lies short of that hand's tip, and 180 degrees holds no hand at
        // 3:00:45.
        setTime(3, 0, 45); // hour at 90 degrees, minute at 0, second at 270
        QCOMPARE(pixelAt(90.0, 70), QColor(Qt::black));
        QCOMPARE(pixelAt(0.0, 100), QColor(Qt::black));
        QCOMPARE(pixelAt(270.0, 150), QColor(Qt::black));
        QVERIFY(pixelAt(180.0, 100) != QColor(Qt::black)); // no hand there
        // The line follows a new value; the old one is gone.
        dial->setHand(Hand::Minute, 30);
        QCOMPARE(pixelAt(180.0, 100), QColor(Qt::black));
        QVERIFY(pixelAt(0.0, 100) != QColor(Qt::black));
        QCOMPARE(dial->hand(Hand::Minute), 30);
    }

    // Hiding the second hand removes its line but not its value: set to 15 while hidden, it
    // reappears at 90 degrees and not at its old 270.
    void theSecondHandShowsOnlyWhileAskedAndKeepsItsValue() {
        setTime(3, 0, 45);
        dial->setSecondsShown(false);
        QVERIFY(!dial->line(Hand::Second).drawn);
        QVERIFY(pixelAt(270.0, 150) != QColor(Qt::black));
        dial->setHand(Hand::Second, 15);
        QCOMPARE(dial->hand(Hand::Second), 15);
        dial->setSecondsShown(true);
        QCOMPARE(pixelAt(90.0, 150), QColor(Qt::black));
        QVERIFY(pixelAt(270.0, 150) != QColor(Qt::black));
    }

    void theHourHandIsCorrectedByTheMinuteWhileAsked() {
        // 15 is stored as 3; with correction the half hour adds 15 degrees, 90 + 15 = 105.
        setTime(15, 30, 0); // 3:30: half-way between 3 and 4
        QCOMPARE(dial->hand(Hand::Hour), 3);
        QCOMPARE(dial->drawnAngle(Hand::Hour), 105.0);
        QCOMPARE(dial->line(Hand::Hour).tip, pointAt(dial->clock(), 105.0, 100));
        dial->setHand(Hand::Minute, 0); // the hour hand follows the minute at once
        QCOMPARE(dial->line(Hand::Hour).tip, pointAt(dial->clock(), 90.0, 100));
        dial->setHand(Hand::Minute, 30);
        // With correction off, minute 30 leaves the hour hand at 90 degrees.
        dial->setHourCorrection(false);
        QCOMPARE(dial->line(Hand::Hour).tip, pointAt(dial->clock(), 90.0, 100));
        QCOMPARE(pixelAt(90.0, 70), QColor(Qt::black));
    }

    // Only the picked-up hand turns red; std::nullopt drops the pick and it turns black again.
    void thePickedUpHandIsRed() {
        setTime(3, 0, 45);
        dial->setPickedUp(Hand::Minute);
        QCOMPARE(pixelAt(0.0, 100), QColor(Qt::red));
        QCOMPARE(pixelAt(90.0, 70), QColor(Qt::black));
        dial->setPickedUp(std::nullopt);
        QCOMPARE(pixelAt(0.0, 100), QColor(Qt::black));
    }

    // Knobs start hidden; once shown each sits at its knob distance (85, 115, 145) along its hand,
    // minute 20 moves the minute knob to 120 degrees, and hiding seconds hides only the second
    // knob.
    void theKnobsSitOnTheirHandsWhileShownButNeverOnAHiddenSecondHand() {
        setTime(3, 0, 45);
        for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second}) QVERIFY(dial->knob(h)->isHidden());
        dial->setKnobsShown(true);
        QCOMPARE(knobCentre(Hand::Hour), pointAt(dial->clock(), 90.0, 85));
        QCOMPARE(knobCentre(Hand::Minute), pointAt(dial->clock(), 0.0, 115));
        QCOMPARE(knobCentre(Hand::Second), pointAt(dial->clock(), 270.0, 145));
        for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second}) QVERIFY(dial->knob(h)->isVisible());
        dial->setHand(Hand::Minute, 20);
        QCOMPARE(knobCentre(Hand::Minute), pointAt(dial->clock(), 120.0, 115));
        dial->setSecondsShown(false);
        QVERIFY(dial->knob(Hand::Second)->isHidden());
        QVERIFY(dial->knob(Hand::Minute)->isVisible());
        dial->setKnobsShown(false);
        for (Hand h : {Hand::Hour, Hand::Minute, Hand::Second}) QVERIFY(dial->knob(h)->isHidden());
    }

    // Right shows in the knob's brush, no verdict leaves it white, and Wrong is read from the
    // knob's drawn middle pixel.
    void knobVerdictsShowInTheirColours() {
        dial->setKnobsShown(true);
        dial->setKnobVerdict(Hand::Hour, frame::Verdict::Right);
        dial->setKnobVerdict(Hand::Minute, frame::Verdict::Wrong);
        QCOMPARE(dial->knob(Hand::Hour)->brush(), QColor(0, 255, 0));
        QCOMPARE(dial->knob(Hand::Second)->brush(), QColor(Qt::white));
        const QImage knob = dial->knob(Hand::Minute)->grab().toImage();
        QCOMPARE(knob.pixelColor(QPoint(7, 7) * knob.devicePixelRatio()), QColor(Qt::red));
    }

    // A click on a knob reports its hand, moving over a mark reports its index, and a press and
    // release on the same mark reports a click.
    void tellsWhatThePupilDoesOnIt() {
        dial->setKnobsShown(true);
        QSignalSpy pressed(dial, &ClockDial::knobPressed);
        QSignalSpy pointed(dial, &ClockDial::pointedAt);
        QSignalSpy clicked(dial, &ClockDial::markClicked);
        QTest::mouseClick(dial->knob(Hand::Minute), Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed[0][0].value<Hand>(), Hand::Minute);
        Mark* m35 = dial->marks()[35];
        QTest::mouseMove(m35); // its centre: the numeral box reaches under the dot beside it
        QTest::mouseMove(m35, m35->rect().center() + QPoint(1, 0));
        QVERIFY(!pointed.isEmpty());
        QCOMPARE(pointed.last()[0].toInt(), 35);
        QTest::mouseClick(m35, Qt::LeftButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0][0].toInt(), 35);
        // A release beside the mark pressed is no click.
        QTest::mousePress(m35, Qt::LeftButton);
        QTest::mouseRelease(m35, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(clicked.size(), 1);
    }

    // Mark 20 is the fourth hour mark (20 / 5), so Romeins writes IV there, while minute mark 21
    // keeps "*".
    void numeralStylesRewriteTheHourMarksOnly() {
        dial->setNumeralStyle(NumeralStyle::Romeins);
        QCOMPARE(dial->marks()[20]->text(), u"IV"_qs);
        QCOMPARE(dial->marks()[21]->text(), u"*"_qs);
        dial->setNumeralStyle(NumeralStyle::Cijfers);
        QCOMPARE(dial->marks()[0]->text(), u"12"_qs);
    }
};

// QTEST_MAIN supplies main, which runs every private slot in turn.
QTEST_MAIN(ClockDialTest)
#include "clockdial_test.moc"
