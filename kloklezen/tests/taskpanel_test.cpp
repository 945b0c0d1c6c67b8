// The task panel on its own: it shows the panel, the entry layout and the field look it is given,
// reads the pupil's choices, and tells what the pupil presses.
#include "controls.h"
#include "taskpanel.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace kloklezen;

// Test fixture for the task panel alone. Qt Test calls init before each test slot and cleanup
// after it, so every test starts from a new window and a new panel that has not yet been given a
// page.
class TaskPanelTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Owned by window as its Qt child and deleted with it in cleanup. The pointer dangles between
    // cleanup and the next init, which replaces it.
    TaskPanel* panel = nullptr;

    // Looks a control up by object name among the panel's descendants, since findChild searches
    // recursively by default. A missing name ends the whole run through qFatal, so a renamed
    // control fails at once instead of as a null dereference further on.
    template <class T = QWidget> T* control(const QString& name) {
        T* c = panel->findChild<T*>(name);
        if (!c) qFatal("no control %s", qPrintable(name));
        return c;
    }
    // QTest::mouseClick with no position clicks the centre of the control, so a partly covered
    // control can still take the click.
    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Entry i of the panel. The tests use indices 0 to 2, and index 2 is the field that
    // setSecondsEntry locks.
    QWidget* field(int i) { return panel->entry(i); }

private Q_SLOTS:
    // The fixed window size leaves room for the panel's fixed rectangle, which is checked in the
    // first test. Waiting for exposure and then activating the window lets the key presses and
    // focus queries in enterWalksThroughTheShownFieldsToOk reach the fields; without an active
    // window QApplication::focusWidget can stay null.
    void init() {
        window = std::make_unique<QWidget>();
        window->setFixedSize(800, 620);
        panel = new TaskPanel(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
    }
    // Resetting the window also deletes the panel and every control found through control(), so no
    // widget carries over into the next test.
    void cleanup() { window.reset(); }

    // The panel starts with Page::None and is hidden. Choice shows KeuzePaneel and Exercise shows
    // ADOefening, one at a time. Setting None again hides the panel and the child that was shown.
    void showsOnePanelAtATimeInOneRectangle() {
        QVERIFY(panel->isHidden());
        QCOMPARE(panel->page(), TaskPanel::Page::None);
        QCOMPARE(panel->geometry(), QRect(409, 135, 185, 370));
        panel->setPage(TaskPanel::Page::Choice);
        QVERIFY(control(u"KeuzePaneel"_qs)->isVisible());
        QVERIFY(control(u"ADOefening"_qs)->isHidden());
        panel->setPage(TaskPanel::Page::Exercise);
        QCOMPARE(panel->page(), TaskPanel::Page::Exercise);
        QVERIFY(control(u"KeuzePaneel"_qs)->isHidden());
        // Both pages take the same rectangle, so switching pages never moves what is around them.
        QCOMPARE(control(u"ADOefening"_qs)->geometry(), control(u"KeuzePaneel"_qs)->geometry());
        panel->setPage(TaskPanel::Page::None);
        QVERIFY(panel->isHidden());
        QVERIFY(control(u"ADOefening"_qs)->isHidden());
    }

    // Each row pairs a page, a button on that page and the signal its click must emit exactly
    // once. The page is set first so that the button is shown and clickable.
    void tellsWhichButtonThePupilPressed() {
        const struct {
            TaskPanel::Page page;
            const char16_t* button;
            // A pointer to a member signal, in the form QSignalSpy takes for typed connections.
            void (TaskPanel::*signal)();
        } rows[] = {
            {TaskPanel::Page::Choice, u"KeuzePaneelOkKnop", &TaskPanel::chosen},
            {TaskPanel::Page::Choice, u"KeuzePaneelTerugKnop", &TaskPanel::back},
            {TaskPanel::Page::Exercise, u"ADKnop1", &TaskPanel::otherSettings},
            {TaskPanel::Page::Exercise, u"ADStopKnop", &TaskPanel::stop},
            {TaskPanel::Page::Exercise, u"ADOkKnop", &TaskPanel::ok},
        };
        for (const auto& r : rows) {
            panel->setPage(r.page);
            // The spy is made after setPage, so anything emitted while the page changes is not
            // counted against the button.
            QSignalSpy spy(panel, r.signal);
            click(QString::fromUtf16(r.button));
            // On failure the message names the button whose click did not give exactly one signal.
            QVERIFY2(spy.size() == 1, qPrintable(QString::fromUtf16(r.button)));
        }
        // "?" tells the press and the release apart: the colours show only while it is held.
        panel->setCheckShown(true);
        // The "?" button is shown first through setCheckShown, and both spies are attached before
        // any press, so each count starts at zero.
        QSignalSpy pressed(panel, &TaskPanel::checkPressed);
        QSignalSpy released(panel, &TaskPanel::checkReleased);
        // A press alone must emit checkPressed and leave checkReleased at zero. Only the release
        // adds the second signal.
        QTest::mousePress(control(u"ADControleKnop"_qs), Qt::LeftButton);
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(released.size(), 0);
        QTest::mouseRelease(control(u"ADControleKnop"_qs), Qt::LeftButton);
        QCOMPARE(released.size(), 1);
    }

    // Before any click the Choice page reads Uren, "Enkel uren" and style 1. Clicking
    // KwartierenAan and Notitie4 changes all three readings. setNotationStyle(2) then moves the
    // check within the notation buttons only.
    void readsTheChosenTimeSetAndNotationStyle() {
        panel->setPage(TaskPanel::Page::Choice);
        QCOMPARE(panel->timeSet(), TimeSet::Uren);
        QCOMPARE(panel->timeSetCaption(), u"Enkel uren"_qs);
        QCOMPARE(panel->notationStyle(), 1);
        click(u"KwartierenAan"_qs);
        click(u"Notitie4"_qs);
        QCOMPARE(panel->timeSet(), TimeSet::Kwartieren);
        QCOMPARE(panel->timeSetCaption(), u"Enkel kwartieren"_qs);
        QCOMPARE(panel->notationStyle(), 4);
        panel->setNotationStyle(2);
        QVERIFY(control<QRadioButton>(u"Notitie2"_qs)->isChecked());
        QVERIFY(!control<QRadioButton>(u"Notitie4"_qs)->isChecked());
        QVERIFY(control<QRadioButton>(u"KwartierenAan"_qs)->isChecked()); // a set of its own
    }

    // Fields at y 22, labels at y 25; x and label texts as the entry layout table gives them.
    void laysOutTheEntriesOfEachNotationStyle_data() {
        // Each row gives a notation style, six x positions and the texts of the labels that are
        // shown.
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("x"); // field, label, field, label, field, label; -1 hidden
        QTest::addColumn<QStringList>("labels");
        // Style 1 shows only the hour field and its label, so four positions are -1.
        QTest::newRow("1") << 1 << QList<int>{60, 92, -1, -1, -1, -1} << QStringList{u"uur"_qs};
        QTest::newRow("2") << 2 << QList<int>{34, 64, 91, 120, -1, -1}
                           << QStringList{u"uur"_qs, u"min."_qs};
        // The third label of style 3 is shown with an empty text, at x 145.
        QTest::newRow("3") << 3 << QList<int>{32, 64, 76, 108, 119, 145}
                           << QStringList{u":"_qs, u":"_qs, u""_qs};
        QTest::newRow("4") << 4 << QList<int>{4, 32, 58, 86, 117, 145}
                           << QStringList{u"uur"_qs, u"min."_qs, u"sec."_qs};
        QTest::newRow("5") << 5 << QList<int>{34, 63, 70, 98, 105, 134}
                           << QStringList{u"."_qs, u"."_qs, u"uur"_qs};
    }
    // The fields are first laid out for style 4 and filled with 1, 2 and 3, so all three hold
    // text. After layoutEntries(style) every shown field must be empty, so the test relies on
    // layoutEntries clearing the fields it lays out.
    void laysOutTheEntriesOfEachNotationStyle() {
        QFETCH(int, style);
        QFETCH(QList<int>, x);
        QFETCH(QStringList, labels);
        panel->setPage(TaskPanel::Page::Exercise);
        panel->layoutEntries(4);
        panel->setEntryTexts({1, 2, 3});
        panel->layoutEntries(style);
        const QStringList names = {u"UurInvoerVeld"_qs, u"UurLabel"_qs,      u"MinInvoerVeld"_qs,
                                   u"MinLabel"_qs,      u"SecInvoerVeld"_qs, u"SecLabel"_qs};
        for (int i = 0; i < 6; ++i) {
            QWidget* c = control(names[i]);
            // A control is visible exactly when its x is not -1. Hidden ones are skipped before
            // their position is checked.
            QCOMPARE(c->isVisible(), x[i] >= 0);
            if (x[i] < 0) continue;
            // Even indices are fields and odd indices are labels, so i % 2 picks the y. For
            // example, i 3 is MinLabel at y 25.
            QCOMPARE(c->pos(), QPoint(x[i], i % 2 == 0 ? 22 : 25));
            if (i % 2 == 0)
                QCOMPARE(static_cast<QLineEdit*>(c)->text(), QString()); // shown fields empty
            else
                QCOMPARE(static_cast<QLabel*>(c)->text(), labels[i / 2]);
        }
    }

    // Enter walks from field to field and on to OK, past hidden fields and a locked second field.
    void enterWalksThroughTheShownFieldsToOk() {
        // setEntryLook(true) is the typed look, which theFieldsLookAsTheDirectionAsks shows is
        // editable with strong focus.
        panel->setPage(TaskPanel::Page::Exercise);
        panel->setEntryLook(true);
        // Gives f the focus, presses Return on it and returns whatever holds the focus afterwards.
        // This relies on the window that init activated.
        const auto enterFrom = [](QWidget* f) {
            f->setFocus();
            QTest::keyClick(f, Qt::Key_Return);
            return QApplication::focusWidget();
        };
        // Style 4 shows all three fields, so Enter moves from hour to minute to second and then to
        // OK.
        panel->layoutEntries(4);
        QCOMPARE(enterFrom(field(0)), field(1));
        QCOMPARE(enterFrom(field(1)), field(2));
        QCOMPARE(enterFrom(field(2)), control(u"ADOkKnop"_qs));
        // With the seconds entry off, field 2 shows "0" and is disabled. Enter from field 1 then
        // jumps straight to OK.
        panel->setSecondsEntry(false, false);
        QCOMPARE(panel->entryTexts()[2], u"0"_qs);
        QVERIFY(!field(2)->isEnabled());
        QCOMPARE(enterFrom(field(1)), control(u"ADOkKnop"_qs));
        panel->clearEntries(true); // the locked "0" stays
        QCOMPARE(panel->entryTexts()[2], u"0"_qs);
        // Style 1 shows only field 0, so a single Return reaches OK.
        panel->layoutEntries(1);
        QCOMPARE(enterFrom(field(0)), control(u"ADOkKnop"_qs));
    }

    // Typed answers: white fields, black text, editable, tab stops, arrow cursor, hints. The task
    // to set the hands by: blue fields, yellow text, read-only, no tab stops, no-drop cursor, no
    // hints.
    void theFieldsLookAsTheDirectionAsks() {
        // The looks are applied as false, true, false, so both switches are checked, including the
        // return from the typed look to the hands look.
        panel->setPage(TaskPanel::Page::Exercise);
        for (bool typed : {false, true, false}) {
            panel->setEntriesTyped(typed);
            panel->setEntryLook(typed);
            // All three fields must carry the full look: colours, read-only state, focus policy,
            // cursor and whether they have a hint.
            for (int i = 0; i < 3; ++i) {
                auto* f = static_cast<QLineEdit*>(field(i));
                QCOMPARE(f->palette().color(QPalette::Base),
                         typed ? QColor(Qt::white) : QColor(Qt::blue));
                QCOMPARE(f->palette().color(QPalette::Text),
                         typed ? QColor(Qt::black) : QColor(Qt::yellow));
                QCOMPARE(f->isReadOnly(), !typed);
                QCOMPARE(f->focusPolicy(), typed ? Qt::StrongFocus : Qt::ClickFocus);
                QCOMPARE(f->cursor().shape(), typed ? Qt::ArrowCursor : Qt::ForbiddenCursor);
                QCOMPARE(f->toolTip().isEmpty(), !typed);
            }
        }
        // The verdicts are set after the last pass (typed false, blue fields). They replace the
        // base colour: Right gives pure green (0, 255, 0) and Wrong gives red.
        panel->setEntryVerdict(1, frame::Verdict::Right);
        panel->setEntryVerdict(2, frame::Verdict::Wrong);
        QCOMPARE(field(1)->palette().color(QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(field(2)->palette().color(QPalette::Base), QColor(Qt::red));
    }

    // The direction held by the lock lets only its own start through; nothing held, both.
    void aHeldDirectionAllowsOnlyItself() {
        // The spy records every change of the direction hold. With nothing checked, disabling both
        // choices still emits a change but allows both directions. After the true choice is
        // checked and both are disabled, only true is allowed.
        QSignalSpy held(panel, &TaskPanel::directionHoldChanged);
        QVERIFY(panel->directionAllowed(true) && panel->directionAllowed(false));
        // Neither choice is checked yet, so disabling both holds no direction.
        for (bool d : {true, false}) panel->directionChoice(d)->setEnabled(false);
        QVERIFY(!held.isEmpty());
        QVERIFY(panel->directionAllowed(true) && panel->directionAllowed(false));
        for (bool d : {true, false}) panel->directionChoice(d)->setEnabled(true);
        // The choices are enabled again before the check, and disabled again afterwards, so the
        // hold is taken with the true choice checked.
        panel->directionChoice(true)->setChecked(true);
        for (bool d : {true, false}) panel->directionChoice(d)->setEnabled(false);
        QVERIFY(panel->directionAllowed(true));
        QVERIFY(!panel->directionAllowed(false));
        QVERIFY(panel->directionChoice(true)->isHidden()); // never shown: a setting only
    }
};

// QTEST_MAIN builds the QApplication and runs the private slots. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TaskPanelTest)
#include "taskpanel_test.moc"
