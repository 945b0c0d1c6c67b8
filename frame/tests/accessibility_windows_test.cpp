// What assistive technology hears of every window, read in process through Qt's accessibility
// interfaces while the desktop's accessibility bus is on (the test runs under
// scripts/accessibility-bus.sh): the window named by its caption, every control that acts on a
// click a button with a press action and a Dutch name, every label that shows a value exposing that
// value and announcing its changes, and the answer fields named by their place and described by
// their task and verdict.
#include "accessibility.h"
#include "breuken/window.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/clockdial.h"
#include "kloklezen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "openedwindow.h"
#include "splitsen/window.h"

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

// One window: how it opens, its clickable pictures and labels (by layout name), its labels that
// show a value, and what a pupil does so that each of them shows a new one.
struct WindowRow {
    std::function<bool(OpenedWindow&)> open;
    QStringList pictures;
    QStringList valueLabels;
    std::function<void(OpenedWindow&)> play;
};

// The worksheet windows: a sheet checked, the next one asked for, then a timed run of one minute to
// its result screen.
template <class Window> WindowRow sheetWindow(QStringList pictures, QStringList rowLabels) {
    QStringList labels = rowLabels;
    labels +=
        {QStringLiteral("Oef1Kontrol"), QStringLiteral("Label6"),      QStringLiteral("Label8"),
         QStringLiteral("Reeksteller"), QStringLiteral("KlokVenster"), QStringLiteral("Label48"),
         QStringLiteral("Label49"),     QStringLiteral("Label51")};
    return {[](OpenedWindow& w) { return w.open<Window>(); },
            pictures + QStringList{QStringLiteral("Image1"), QStringLiteral("Image3"),
                                   QStringLiteral("Image4")},
            labels,
            [](OpenedWindow& w) {
                auto* s = w.as<frame::SheetWindow>();
                QTest::keyClicks(s->answer(1), QStringLiteral("7"));
                click(s->Kontroleer);
                click(s->VolgendeOefening);
                s->TimerMinuten->setText(QStringLiteral("1"));
                s->timedRun->showStartIfMinutes();
                click(s->timedRun->Startknop);
                w.clock()->advanceMs(1000);
                s->timedRun->Timer1Timer();
                w.clock()->advanceMs(60000);
                s->timedRun->Timer1Timer();
            }};
}

const QHash<QString, WindowRow>& windows() {
    static const QHash<QString, WindowRow> table{
        {QStringLiteral("Delen"), sheetWindow<delen::TForm1>({}, {QStringLiteral("Oef1Term1"),
                                                                  QStringLiteral("Oef1Term2")})},
        {QStringLiteral("Breuken"),
         sheetWindow<breuken::TForm1>({},
                                      {QStringLiteral("Oef1Teller"), QStringLiteral("Oef1Noemer"),
                                       QStringLiteral("Oef1Getal")})},
        {QStringLiteral("Omzetten"),
         sheetWindow<omzetten::TForm1>(
             {QStringLiteral("AlleOptiesWissen"), QStringLiteral("Label3")},
             {QStringLiteral("Oef1Teller"), QStringLiteral("Oef1doel")})},
        {QStringLiteral("Honderdveld"),
         {[](OpenedWindow& w) { return w.open<honderdveld::TForm1>(); },
          {QStringLiteral("Image1"), QStringLiteral("StopKnop")},
          {QStringLiteral("Label6"), QStringLiteral("Label8")},
          [](OpenedWindow& w) { click(w.as<honderdveld::TForm1>()->VolgendeOpgave); }}},
        {QStringLiteral("Kloklezen"),
         {[](OpenedWindow& w) { return w.open<kloklezen::TForm1>(); },
          {QStringLiteral("Image1"), QStringLiteral("Image4"), QStringLiteral("DigitaalAnaloog"),
           QStringLiteral("AnaloogDigitaal")},
          {QStringLiteral("Label6"), QStringLiteral("Label8")},
          [](OpenedWindow& w) {
              // One task answered (wrongly, with nothing typed), then back to the choice panel.
              auto* k = w.as<kloklezen::TForm1>();
              click(k->AnaloogDigitaal);
              click(w.control(QStringLiteral("MinutenAan")));
              click(w.control(QStringLiteral("Notitie4")));
              click(w.control(QStringLiteral("KeuzePaneelOkKnop")));
              for (int ticks = 0; k->Timer3->isActive() && ticks < 100; ++ticks) k->Timer3Timer();
              click(w.control(QStringLiteral("ADOkKnop")));
          }}},
        {QStringLiteral("Splitsen"),
         {[](OpenedWindow& w) { return w.open<splitsen::TForm1>(); },
          {QStringLiteral("Image1"), QStringLiteral("Label3")},
          {QStringLiteral("Splitsgetal"), QStringLiteral("LinkerSplitsgetal"),
           QStringLiteral("Reeksteller"), QStringLiteral("Label6"), QStringLiteral("Label8")},
          [](OpenedWindow& w) {
              auto* s = w.as<splitsen::TForm1>();
              click(s->RechterSplitsgetal);
              QTest::keyClicks(s->RechterSplitsgetal, QStringLiteral("0"));
              click(s->VolgendeOefening);
          }}},
    };
    return table;
}

void addWindowRows() {
    QTest::addColumn<QString>("program");
    for (const char* program :
         {"Delen", "Breuken", "Omzetten", "Honderdveld", "Kloklezen", "Splitsen"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

// One state of a window and the control whose words are checked in it.
using HeardControl = std::function<QWidget*(OpenedWindow&)>;

// The clock showing a time, as the live clock and the tasks set it.
HeardControl clockAt(int hour, int minute) {
    return [hour, minute](OpenedWindow& w) -> QWidget* {
        if (!w.open<kloklezen::TForm1>()) return nullptr;
        kloklezen::ClockDial* dial = w.as<kloklezen::TForm1>()->Dial;
        dial->setSecondsShown(false);
        dial->setHand(kloklezen::Hand::Hour, hour);
        dial->setHand(kloklezen::Hand::Minute, minute);
        return dial;
    };
}

// Honderdveld in mode 5, the sum's cell chosen with Space.
QWidget* chosenCell(OpenedWindow& w) {
    if (!w.open<honderdveld::TForm1>()) return nullptr;
    auto* h = w.as<honderdveld::TForm1>();
    h->Level->setFocus(Qt::TabFocusReason);
    h->Level->selectAll();
    QTest::keyClicks(h->Level, QStringLiteral("5"));
    QTest::keyClick(h->Level, Qt::Key_Return);
    if (h->mode() != 5) return nullptr;
    QWidget* cell = h->Edit[h->ExpectedAnswer];
    cell->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell, Qt::Key_Space);
    return cell;
}

// Kloklezen, analog to digital: a wrong hour scored with OK, then the next task's hour field.
QWidget* nextTasksHourField(OpenedWindow& w) {
    if (!w.open<kloklezen::TForm1>()) return nullptr;
    auto* k = w.as<kloklezen::TForm1>();
    click(k->AnaloogDigitaal);
    click(w.control(QStringLiteral("KeuzePaneelOkKnop")));
    auto* hour = qobject_cast<QLineEdit*>(w.control(QStringLiteral("UurInvoerVeld")));
    const int wrong = k->currentTask().TaskHour % 12 + 1; // 1 to 12, never the task's hour
    QTest::keyClicks(hour, QString::number(wrong));
    QTest::keyClick(hour, Qt::Key_F3);
    if (w.series() != QStringLiteral("0 OP 1") || !hour->text().isEmpty()) return nullptr;
    return hour;
}

bool isActionable(QWidget* control, const WindowRow& row) {
    return qobject_cast<QAbstractButton*>(control) || row.pictures.contains(control->objectName());
}

} // namespace

Q_DECLARE_METATYPE(HeardControl)

class AccessibilityWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;
    WindowRow row;

    bool open() {
        QFETCH(QString, program);
        row = windows().value(program);
        updates().clear();
        return row.open && row.open(w);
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
            if (!isActionable(control, row)) continue;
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
        for (const QString& picture : std::as_const(row.pictures))
            QVERIFY2(w.control(picture), qPrintable(picture));
        QVERIFY(seen > row.pictures.size());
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
        row.play(w);
        for (const QString& name : std::as_const(row.valueLabels)) {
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
        for (const char* program : {"Delen", "Breuken", "Omzetten"})
            QTest::newRow(program) << QString::fromLatin1(program);
    }
    void afterATimeOutTheFocusRestsOnAVisibleControl() {
        QVERIFY(open());
        row.play(w);
        QVERIFY(w.control(QStringLiteral("Panel3"))->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(focus->isVisible() && focus->isEnabled(), qPrintable(focus->objectName()));
    }

    // The example of the task: the field is named by its place, its description is the sum and,
    // once checked, the verdict.
    void anAnswerFieldIsNamedByItsPlaceAndDescribedByItsTaskAndVerdict() {
        QVERIFY(w.open<delen::TForm1>());
        auto* d = w.as<delen::TForm1>();
        for (int k = 1; k <= delen::TForm1::kRows; ++k)
            QCOMPARE(heard(d->answer(k))->text(QAccessible::Name),
                     QStringLiteral("Antwoord %1").arg(k));
        // Rows 3 and 4 hold 56 : 7; one is answered wrongly, one right.
        for (int k : {3, 4}) {
            d->rows[k - 1].term1->setText(QStringLiteral("56"));
            d->rows[k - 1].term2->setText(QStringLiteral("7"));
        }
        QTest::keyClicks(d->answer(3), QStringLiteral("9"));
        QTest::keyClicks(d->answer(4), QStringLiteral("8"));
        updates().clear();
        click(d->Kontroleer);
        QCOMPARE(heard(d->answer(3))->text(QAccessible::Description),
                 QStringLiteral("56 gedeeld door 7, fout"));
        QCOMPARE(heard(d->answer(4))->text(QAccessible::Description),
                 QStringLiteral("56 gedeeld door 7, goed"));
        QVERIFY(std::any_of(updates().cbegin(), updates().cend(), [d](const Update& u) {
            return u.object == d->answer(3) && u.type == QAccessible::DescriptionChanged;
        }));
        // A new sheet takes the verdict away again.
        click(d->VolgendeOefening);
        const QString task = heard(d->answer(3))->text(QAccessible::Description);
        QCOMPARE(task, d->rows[2].term1->text() + QStringLiteral(" gedeeld door ") +
                           d->rows[2].term2->text());
    }

    // The other worksheet windows describe each field by its row's numbers, and by the verdict
    // once checked.
    void everyWorksheetAnswerFieldCarriesItsTaskAndVerdict_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("rowLabels");
        QTest::newRow("Breuken") << QStringLiteral("Breuken")
                                 << QStringList{QStringLiteral("Teller"), QStringLiteral("Noemer"),
                                                QStringLiteral("Getal")};
        QTest::newRow("Omzetten") << QStringLiteral("Omzetten")
                                  << QStringList{QStringLiteral("Teller"), QStringLiteral("doel")};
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

    // Splitsen's "?" pressed through assistive technology checks the answer, whose description
    // then says the verdict, as the window shows it: not the right part.
    void splitsensAnswerCarriesItsVerdict() {
        QVERIFY(w.open<splitsen::TForm1>());
        auto* s = w.as<splitsen::TForm1>();
        const int right = s->Splitsgetal->text().toInt() - s->LinkerSplitsgetal->text().toInt();
        QCOMPARE(heard(s->RechterSplitsgetal)->text(QAccessible::Name),
                 QStringLiteral("Antwoord 1"));
        QTest::keyClicks(s->RechterSplitsgetal, QString::number(right + 1));
        heard(s->Label3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY2(heard(s->RechterSplitsgetal)
                     ->text(QAccessible::Description)
                     .endsWith(QStringLiteral(", fout")),
                 qPrintable(heard(s->RechterSplitsgetal)->text(QAccessible::Description)));
        // Typing again takes the verdict away.
        QTest::keyClick(s->RechterSplitsgetal, Qt::Key_Backspace);
        QVERIFY(!heard(s->RechterSplitsgetal)->text(QAccessible::Description).contains(u"fout"));
    }

    // The clock tells where each hand stands; a knob is named by its hand and tells the verdict
    // its colour shows after a check; a mark is named by its place on the face.
    void theClockTellsItsHandsKnobsAndMarks() {
        QVERIFY(w.open<kloklezen::TForm1>());
        kloklezen::ClockDial* dial = w.as<kloklezen::TForm1>()->Dial;
        dial->setSecondsShown(true);
        dial->setHand(kloklezen::Hand::Hour, 15);
        dial->setHand(kloklezen::Hand::Minute, 20);
        dial->setHand(kloklezen::Hand::Second, 45);
        QAccessibleInterface* clock = heard(dial);
        QCOMPARE(clock->role(), QAccessible::Clock);
        QCOMPARE(clock->text(QAccessible::Description),
                 QStringLiteral("uurwijzer op 3, minutenwijzer op 20, secondewijzer op 45"));
        dial->setSecondsShown(false);
        QCOMPARE(clock->text(QAccessible::Description),
                 QStringLiteral("uurwijzer op 3, minutenwijzer op 20"));

        QCOMPARE(heard(dial->knob(kloklezen::Hand::Hour))->text(QAccessible::Name),
                 QStringLiteral("Knop van de uurwijzer"));
        QCOMPARE(heard(dial->knob(kloklezen::Hand::Minute))->text(QAccessible::Name),
                 QStringLiteral("Knop van de minutenwijzer"));
        QCOMPARE(heard(dial->knob(kloklezen::Hand::Second))->text(QAccessible::Name),
                 QStringLiteral("Knop van de secondewijzer"));
        dial->setKnobVerdict(kloklezen::Hand::Minute, frame::Verdict::Right);
        dial->setKnobVerdict(kloklezen::Hand::Hour, frame::Verdict::Wrong);
        QCOMPARE(heard(dial->knob(kloklezen::Hand::Minute))->text(QAccessible::Description),
                 QStringLiteral("goed"));
        QCOMPARE(heard(dial->knob(kloklezen::Hand::Hour))->text(QAccessible::Description),
                 QStringLiteral("fout"));

        QCOMPARE(heard(dial->marks()[15])->text(QAccessible::Name),
                 QStringLiteral("3 uur, 15 minuten"));
        QCOMPARE(heard(dial->marks()[0])->text(QAccessible::Name),
                 QStringLiteral("12 uur, 0 minuten"));
        QCOMPARE(heard(dial->marks()[7])->text(QAccessible::Name), QStringLiteral("7 minuten"));
        QCOMPARE(heard(dial->marks()[7])->role(), QAccessible::Button);
    }

    // What a screen reader hears of one control in one state of a window. Every row opens its
    // own window, so that it says the same run alone or after any other row.
    void whatIsHeard_data() {
        QTest::addColumn<HeardControl>("state");
        QTest::addColumn<QString>("description");
        // The clock by its hands as a pupil reads them: twelve, never 0.
        QTest::newRow("Kloklezen clock at 12.00")
            << clockAt(12, 0) << QStringLiteral("uurwijzer op 12, minutenwijzer op 0");
        QTest::newRow("Kloklezen clock at 0.30")
            << clockAt(0, 30) << QStringLiteral("uurwijzer op 12, minutenwijzer op 30");
        QTest::newRow("Kloklezen clock at 23.59")
            << clockAt(23, 59) << QStringLiteral("uurwijzer op 11, minutenwijzer op 59");
        QTest::newRow("Honderdveld chosen cell")
            << HeardControl(chosenCell) << QStringLiteral("gekozen");
        // The verdict of the task before is gone with its colour: the field's hint alone, as its
        // tooltip shows it.
        QTest::newRow("Kloklezen next task's hour")
            << HeardControl(nextTasksHourField) << QStringLiteral("Vul hier het juiste uur in");
    }
    void whatIsHeard() {
        QFETCH(HeardControl, state);
        QFETCH(QString, description);
        QWidget* control = state(w);
        QVERIFY(control);
        QCOMPARE(heard(control)->text(QAccessible::Description), description);
    }

    // Under the accessible look a checked cell also shows its verdict as a sign: ✓ on a right
    // cell, ✗ on a wrong one. The tick's left stroke starts low, the cross's both strokes start
    // at the top.
    void aHundredChartCellShowsItsVerdictSign() {
        frame::setAccessibleLook(true);
        QVERIFY(w.open<honderdveld::TForm1>());
        auto* h = w.as<honderdveld::TForm1>();
        QList<int> open;
        for (int k = 1; k <= honderdveld::kCells; ++k)
            if (h->Edit[k]->isEnabled()) open << k;
        QVERIFY(open.size() >= 2);
        QTest::keyClicks(h->Edit[open[0]], QString::number(open[0]));
        QTest::keyClicks(h->Edit[open[1]], QStringLiteral("0"));
        QTest::mousePress(h->Controleer, Qt::LeftButton);
        // A cross looks the same in a mirror, a tick does not.
        const auto tick = [](QWidget* cell) {
            const QImage image = cell->grab().toImage();
            // The sign's dark pixels in the cell's top right corner, the border left out.
            QSet<std::pair<int, int>> dark;
            int left = image.width(), right = -1;
            for (int x = image.width() * 2 / 3; x < image.width() - 2; ++x)
                for (int y = 2; y < image.height() / 2; ++y)
                    if (qGray(image.pixel(x, y)) < 100) {
                        dark.insert({x, y});
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            int mirrored = 0;
            for (const auto& [x, y] : std::as_const(dark))
                mirrored += dark.contains({left + right - x, y});
            return dark.size() >= 4 && mirrored * 2 < dark.size();
        };
        const bool rightTick = tick(h->Edit[open[0]]), wrongTick = tick(h->Edit[open[1]]);
        QTest::mouseRelease(h->Controleer, Qt::LeftButton);
        QVERIFY(rightTick);
        QVERIFY(!wrongTick);
    }

    // A hundred chart cell held under check says its verdict in words, as long as its colour
    // shows it.
    void aHundredChartCellSaysItsVerdict() {
        QVERIFY(w.open<honderdveld::TForm1>());
        auto* h = w.as<honderdveld::TForm1>();
        int open = 0;
        for (int k = 1; k <= honderdveld::kCells && !open; ++k)
            if (h->Edit[k]->isEnabled()) open = k;
        QVERIFY(open);
        QTest::keyClicks(h->Edit[open], QStringLiteral("0")); // no cell holds 0
        QTest::mousePress(h->Controleer, Qt::LeftButton);
        QCOMPARE(heard(h->Edit[open])->text(QAccessible::Description), QStringLiteral("fout"));
        QTest::mouseRelease(h->Controleer, Qt::LeftButton);
        QCOMPARE(heard(h->Edit[open])->text(QAccessible::Description), QString());
    }
};

QTEST_MAIN(AccessibilityWindowsTest)
#include "accessibility_windows_test.moc"
