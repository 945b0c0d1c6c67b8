// What assistive technology hears of every window, read in process through Qt's accessibility
// interfaces while the desktop's accessibility bus is on (the test runs under
// scripts/accessibility-bus.sh): the window named by its caption, every control that acts on a
// click a button with a press action and a Dutch name, every label that shows a value exposing that
// value and announcing its changes, and the answer fields named by their place and described by
// their task and verdict.
#include "accessibility.h"
#include "look.h"
#include "openedwindow.h"
#include "panels.h"
#include "pupil.h"
#include "sheetwindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <functional>

using frame::test::OpenedWindow;

namespace {

// The updates assistive technology was sent.
struct Update {
    QPointer<QObject> object;
    QAccessible::Event type;
};
QList<Update>& updates() {
    static QList<Update> list;
    return list;
}
void recordUpdate(QAccessibleEvent* e) {
    updates().append({e->object(), e->type()});
}
// Told that what the control shows changed, in one of the ways a screen reader listens for.
bool announced(const QObject* control) {
    return std::any_of(updates().cbegin(), updates().cend(), [control](const Update& u) {
        return u.object == control &&
               (u.type == QAccessible::NameChanged || u.type == QAccessible::ValueChanged ||
                u.type == QAccessible::TextUpdated);
    });
}

QAccessibleInterface* heard(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

using frame::test::Pupil;

void addWindowRows() {
    QTest::addColumn<QString>("program");
    for (const Pupil* p : frame::test::pupils())
        QTest::newRow(qPrintable(p->program->name)) << p->program->name;
}

bool isActionable(QWidget* control, const Pupil& row) {
    return qobject_cast<QAbstractButton*>(control) || row.pictures.contains(control->objectName());
}

// What the program's own checks ask of the updates sent.
const Pupil::SentUpdates kSentUpdates{
    [] { updates().clear(); },
    [](const QObject* control, QAccessible::Event type) {
        return std::any_of(updates().cbegin(), updates().cend(), [control, type](const Update& u) {
            return u.object == control && u.type == type;
        });
    }};

} // namespace

class AccessibilityWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;
    const Pupil* pupil = nullptr;

    bool open() {
        QFETCH(QString, program);
        pupil = &frame::test::pupil(program);
        updates().clear();
        return w.open(*pupil->program);
    }

private Q_SLOTS:
    void initTestCase() {
        // Without the bus nothing is sent to assistive technology, and nothing could be heard.
        // Qt joins it once its event loop runs.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                                  "accessibility is off: run under scripts/accessibility-bus.sh",
                                  10000);
        QAccessible::installUpdateHandler(recordUpdate);
    }
    void cleanup() {
        w.close();
        frame::setAccessibleLook(false);
    }

    void theWindowIsAWindowNamedByItsCaption_data() { addWindowRows(); }
    void theWindowIsAWindowNamedByItsCaption() {
        QVERIFY(open());
        QAccessibleInterface* window = heard(w.window());
        QCOMPARE(window->role(), QAccessible::Window);
        QVERIFY(!w.window()->windowTitle().isEmpty());
        QCOMPARE(window->text(QAccessible::Name), w.window()->windowTitle());
    }

    // Buttons, boxes, pictures and clickable labels: a button-like role, an action that presses
    // or toggles it, and a name of its own (never its layout name).
    void everyActionableControlIsAButtonWithAnActionAndADutchName_data() { addWindowRows(); }
    void everyActionableControlIsAButtonWithAnActionAndADutchName() {
        QVERIFY(open());
        int seen = 0;
        for (QWidget* control : w.window()->findChildren<QWidget*>()) {
            if (!isActionable(control, *pupil)) continue;
            ++seen;
            const QString name = control->objectName();
            QAccessibleInterface* i = heard(control);
            QVERIFY2(i, qPrintable(name));
            QVERIFY2(QList<QAccessible::Role>(
                         {QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton})
                         .contains(i->role()),
                     qPrintable(name));
            // Never a layout name such as "Label3" or "Image1".
            const QString spoken = i->text(QAccessible::Name);
            static const QRegularExpression layoutName(QStringLiteral("^[A-Za-z]+[0-9]+$"));
            QVERIFY2(!spoken.isEmpty() && !layoutName.match(spoken).hasMatch(),
                     qPrintable(name + u' ' + spoken));
            QVERIFY2(i->actionInterface(), qPrintable(name));
            if (!control->isEnabled()) continue; // a disabled control offers no action
            const QStringList actions = i->actionInterface()->actionNames();
            QVERIFY2(actions.contains(QAccessibleActionInterface::pressAction()) ||
                         actions.contains(QAccessibleActionInterface::toggleAction()),
                     qPrintable(name + u' ' + actions.join(u',')));
        }
        for (const QString& picture : std::as_const(pupil->pictures))
            QVERIFY2(w.control(picture), qPrintable(picture));
        QVERIFY(seen > pupil->pictures.size());
    }

    // Pressing the info picture through assistive technology opens the info panel, as a click
    // does.
    void thePressActionOfAPictureActsAsAClick_data() { addWindowRows(); }
    void thePressActionOfAPictureActsAsAClick() {
        QVERIFY(open());
        QWidget* info = w.window()->findChild<frame::InfoPanel*>();
        QVERIFY(info && !info->isVisible());
        heard(w.control(QStringLiteral("Image1")))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(info->isVisible());
    }

    // Each label that shows a task, a verdict, a score, a counter, the countdown or a result
    // figure is heard by what it shows now, and assistive technology was told when that changed.
    // Its hint is its description, not its name.
    void aLabelThatShowsAValueIsHeardByItAndAnnouncesChanges_data() { addWindowRows(); }
    void aLabelThatShowsAValueIsHeardByItAndAnnouncesChanges() {
        QVERIFY(open());
        pupil->playHeard(w);
        for (const QString& name : std::as_const(pupil->valueLabels)) {
            auto* label = qobject_cast<QLabel*>(w.control(name));
            QVERIFY2(label, qPrintable(name));
            QVERIFY2(!label->text().isEmpty(), qPrintable(name));
            QAccessibleInterface* i = heard(label);
            QCOMPARE(i->text(QAccessible::Name), label->text());
            QVERIFY2(announced(label), qPrintable(name));
            if (!label->toolTip().isEmpty())
                QCOMPARE(i->text(QAccessible::Description), label->toolTip());
        }
    }

    // After the time-out the focus rests on a control the pupil can see and use.
    void afterATimeOutTheFocusRestsOnAVisibleControl_data() {
        QTest::addColumn<QString>("program");
        for (const Pupil* p : frame::test::pupils())
            if (p->sheetRows > 0) QTest::newRow(qPrintable(p->program->name)) << p->program->name;
    }
    void afterATimeOutTheFocusRestsOnAVisibleControl() {
        QVERIFY(open());
        pupil->playHeard(w);
        QVERIFY(w.control(QStringLiteral("Panel3"))->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus->isVisible() && focus->isEnabled(), qPrintable(focus->objectName()));
    }

    // The worksheet windows describe each field by its row's numbers, and by the verdict once
    // checked.
    void everyWorksheetAnswerFieldCarriesItsTaskAndVerdict_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("rowLabels");
        for (const Pupil* p : frame::test::pupils())
            if (!p->answerDescribedBy.isEmpty())
                QTest::newRow(qPrintable(p->program->name))
                    << p->program->name << p->answerDescribedBy;
    }
    void everyWorksheetAnswerFieldCarriesItsTaskAndVerdict() {
        QFETCH(QStringList, rowLabels);
        QVERIFY(open());
        auto* s = w.as<frame::SheetWindow>();
        click(s->Kontroleer); // nothing typed: every row is wrong
        for (int k = 1; k <= s->rowCount(); ++k) {
            QAccessibleInterface* i = heard(s->answer(k));
            QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Antwoord %1").arg(k));
            const QString description = i->text(QAccessible::Description);
            qsizetype at = 0;
            for (const QString& part : std::as_const(rowLabels)) {
                const QString shown = w.text(QStringLiteral("Oef%1%2").arg(k).arg(part));
                at = description.indexOf(shown, at);
                QVERIFY2(at >= 0, qPrintable(description + QStringLiteral(" lacks ") + shown));
            }
            // The verdict as the mark shows it, FOUT, without the answer the window keeps back.
            QVERIFY2(description.endsWith(QStringLiteral(", fout")), qPrintable(description));
        }
    }

    // Each program's own checks of what is heard, from the window's start.
    void whatAProgramTells_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("check");
        for (const Pupil* p : frame::test::pupils())
            for (int k = 0; k < p->heardChecks.size(); ++k)
                QTest::addRow("%s %s", qPrintable(p->program->name),
                              qPrintable(p->heardChecks[k].name))
                    << p->program->name << k;
    }
    void whatAProgramTells() {
        QFETCH(int, check);
        QVERIFY(open());
        pupil->heardChecks[check].check(w, kSentUpdates);
    }

    // What a screen reader hears of one control in one state of a window. Every row opens its
    // own window, so that it says the same run alone or after any other row.
    void whatIsHeard_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("row");
        for (const Pupil* p : frame::test::pupils())
            for (int k = 0; k < p->heardRows.size(); ++k)
                QTest::addRow("%s %s", qPrintable(p->program->name),
                              qPrintable(p->heardRows[k].name))
                    << p->program->name << k;
    }
    void whatIsHeard() {
        QFETCH(int, row);
        QVERIFY(open());
        const Pupil::HeardRow& heardRow = pupil->heardRows[row];
        QWidget* control = heardRow.state(w);
        QVERIFY(control);
        QCOMPARE(heard(control)->text(QAccessible::Description), heardRow.description);
    }
};

QTEST_MAIN(AccessibilityWindowsTest)
#include "accessibility_windows_test.moc"
