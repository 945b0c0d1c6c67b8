// The numeric settings field, once against every window that has one: a click empties the field,
// an entry that is not a whole number comes back as it was, and a new whole number, left or
// confirmed with Enter, starts a new series. What a restored entry does besides differs per field
// and stands in each row.
#include "breuken/window.h"
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "openedwindow.h"
#include "splitsen/window.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHash>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

using frame::test::OpenedWindow;

namespace {

void click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}

// What the shared test needs to know of a program. A new program is one entry here and its rows.
struct Program {
    std::function<bool(OpenedWindow&)> open;     // opened, with the field in view
    std::function<void(OpenedWindow&)> playOn;   // something to lose: points or a later sheet
    std::function<void(OpenedWindow&)> leave;    // a click on a control that takes the focus
    std::function<QString(OpenedWindow&)> sheet; // the exercise on screen
};

// The worksheet windows: a sheet is checked and the next one asked for.
template <class Window> Program sheetProgram() {
    return {
        [](OpenedWindow& w) { return w.open<Window>(); },
        [](OpenedWindow& w) {
            click(w.control(QStringLiteral("Kontroleer")));
            click(w.control(QStringLiteral("VolgendeOefening")));
        },
        [](OpenedWindow& w) { click(w.control(QStringLiteral("Oef5Result"))); },
        [](OpenedWindow& w) {
            QString s;
            for (QLabel* l : w.control(QStringLiteral("Panel1"))->findChildren<QLabel*>())
                s += l->text() + u' ';
            return s;
        },
    };
}

int firstOpenCell(honderdveld::TForm1* h) {
    for (int k = 1; k <= honderdveld::kCells; ++k)
        if (h->Edit[k]->isEnabled()) return k;
    return 1;
}

const QHash<QString, Program>& programs() {
    static const QHash<QString, Program> table{
        {QStringLiteral("Delen"), sheetProgram<delen::TForm1>()},
        {QStringLiteral("Breuken"), sheetProgram<breuken::TForm1>()},
        {QStringLiteral("Omzetten"), sheetProgram<omzetten::TForm1>()},
        {QStringLiteral("Honderdveld"),
         {
             [](OpenedWindow& w) { return w.open<honderdveld::TForm1>(); },
             [](OpenedWindow& w) { click(w.as<honderdveld::TForm1>()->VolgendeOpgave); },
             [](OpenedWindow& w) {
                 auto* h = w.as<honderdveld::TForm1>();
                 click(h->Edit[firstOpenCell(h)]);
             },
             [](OpenedWindow& w) {
                 auto* h = w.as<honderdveld::TForm1>();
                 QString s;
                 for (int k = 1; k <= honderdveld::kCells; ++k)
                     s += h->Edit[k]->text() + (h->Edit[k]->isEnabled() ? u'+' : u' ');
                 return s;
             },
         }},
        {QStringLiteral("Kloklezen"),
         {
             // The timer field shows once a direction is chosen, and is edited on the choice
             // panel: the settings are locked while an exercise runs.
             [](OpenedWindow& w) {
                 if (!w.open<kloklezen::TForm1>()) return false;
                 click(w.as<kloklezen::TForm1>()->AnaloogDigitaal);
                 return true;
             },
             // One task answered (wrongly, with nothing typed), then back to the choice panel.
             [](OpenedWindow& w) {
                 click(w.control(QStringLiteral("MinutenAan")));
                 click(w.control(QStringLiteral("Notitie4")));
                 click(w.control(QStringLiteral("KeuzePaneelOkKnop")));
                 auto* run = w.window()->findChild<QTimer*>(QStringLiteral("Timer3"));
                 for (int ticks = 0; run->isActive() && ticks < 100; ++ticks)
                     QMetaObject::invokeMethod(run, "timeout", Qt::DirectConnection);
                 click(w.control(QStringLiteral("ADOkKnop")));
                 click(w.control(QStringLiteral("ADKnop1")));
             },
             [](OpenedWindow& w) {
                 w.control(QStringLiteral("UrenAan"))->setFocus(Qt::MouseFocusReason);
             },
             [](OpenedWindow& w) {
                 const kloklezen::TaskTime& t = w.as<kloklezen::TForm1>()->currentTask();
                 return QStringLiteral("%1:%2:%3")
                     .arg(t.TaskHour)
                     .arg(t.TaskMinute)
                     .arg(t.TaskSecond);
             },
         }},
        {QStringLiteral("Splitsen"),
         {
             [](OpenedWindow& w) { return w.open<splitsen::TForm1>(); },
             [](OpenedWindow& w) {
                 auto* s = w.as<splitsen::TForm1>();
                 click(s->RechterSplitsgetal);
                 QTest::keyClicks(s->RechterSplitsgetal, QStringLiteral("0"));
                 click(s->VolgendeOefening);
             },
             [](OpenedWindow& w) { click(w.as<splitsen::TForm1>()->RechterSplitsgetal); },
             [](OpenedWindow& w) {
                 auto* s = w.as<splitsen::TForm1>();
                 return s->Splitsgetal->text() + u'-' + s->LinkerSplitsgetal->text();
             },
         }},
    };
    return table;
}

// One field of each program: its name, its first text, and the series a new one starts with.
struct Field {
    const char* program;
    const char* name;
    const char* initial;
    const char* freshSeries;
    bool enterValidates; // Kloklezen's choice panel takes Enter as its OK
};
const Field kFields[] = {
    {"Delen", "Term1", "10", "1 | 0 OP 10", true},
    {"Delen", "TimerMinuten", "0", "1 | 0 OP 10", true},
    {"Breuken", "TimerMinuten", "0", "1 | 0 OP 5", true},
    {"Omzetten", "MaxWaarde", "1", "1 | 0 OP 10", true},
    {"Omzetten", "TimerMinuten", "0", "1 | 0 OP 10", true},
    {"Honderdveld", "Level", "0", "0 OP 0", true},
    {"Kloklezen", "TimerMinuten", "0", "0 OP 0", false},
    {"Splitsen", "MaxSplitsgetal", "5", "1 | 0 OP 0", true},
};

void addFieldColumns() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("freshSeries");
}

} // namespace

class SettingsFieldWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;
    Program program;
    QLineEdit* field = nullptr;

    bool open() {
        QFETCH(QString, program);
        QFETCH(QString, field);
        if (!programs().contains(program)) return false;
        this->program = programs().value(program);
        if (!this->program.open(w)) return false;
        this->field = qobject_cast<QLineEdit*>(w.control(field));
        return this->field && this->field->isVisible() && this->field->isEnabled();
    }
    // Clicks into the field (which empties it), types, then presses Enter or leaves the field.
    void enter(const QString& typed, bool withEnter) {
        click(field);
        QCOMPARE(field->text(), QString());
        QVERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        if (withEnter)
            QTest::keyClick(field, Qt::Key_Return);
        else
            program.leave(w);
        QVERIFY(!field->hasFocus()); // Enter moves the focus on as well
    }

private Q_SLOTS:
    void cleanup() {
        w.close();
        field = nullptr;
    }

    // The remembered text comes back. A plain field then changes nothing; the timer field, the
    // mode of Honderdveld and the maximum of Splitsen start a new series after Enter all the
    // same, and Splitsen does so after every exit.
    void anEntryThatIsNotAWholeNumberComesBack_data() {
        addFieldColumns();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("withEnter");
        QTest::addColumn<bool>("restarts");
        struct Entry {
            const char* name;
            const char* typed;
            bool withEnter;
        };
        const Entry entries[] = {
            {"letters, left", "abc", false},
            {"nothing, left", "", false},
            {"a comma number, left", "1,5", false},
            {"letters, Enter", "x", true},
        };
        for (const Field& f : kFields) {
            const QString program = QString::fromLatin1(f.program);
            const bool timer = QByteArray(f.name) == "TimerMinuten";
            for (const Entry& e : entries) {
                if (e.withEnter && !f.enterValidates) continue;
                const bool restarts =
                    program == u"Splitsen" || (e.withEnter && (timer || program == u"Honderdveld"));
                if (QByteArray(f.name) == "Level" && QByteArray(e.typed) == "1,5")
                    continue; // one character only
                QTest::addRow("%s %s, %s", f.program, f.name, e.name)
                    << program << QString::fromLatin1(f.name) << QString::fromLatin1(f.initial)
                    << QString::fromLatin1(f.freshSeries) << QString::fromLatin1(e.typed)
                    << e.withEnter << restarts;
            }
        }
    }
    void anEntryThatIsNotAWholeNumberComesBack() {
        QFETCH(QString, initial);
        QFETCH(QString, freshSeries);
        QFETCH(QString, typed);
        QFETCH(bool, withEnter);
        QFETCH(bool, restarts);
        QVERIFY(open());
        QCOMPARE(field->text(), initial);
        program.playOn(w);
        const QString series = w.series(), sheet = program.sheet(w);
        QVERIFY(series != freshSeries);
        enter(typed, withEnter);
        QCOMPARE(field->text(), initial);
        if (restarts) {
            // Enter puts a wrong entry back before the field is left, and leaving the timer
            // field with any whole number starts a new series.
            QCOMPARE(w.series(), freshSeries);
        } else {
            QCOMPARE(w.series(), series);
            QCOMPARE(program.sheet(w), sheet);
        }
    }

    // Pasting from the context menu or dropping text edits a field only with the focus, so that
    // leaving it checks the entry: in its own active window the menu or the drop gives the field
    // the focus first; while another window is active the field refuses both and keeps its whole
    // number.
    void aMenuOrADropEditsOnlyWithTheFocus_data() {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("otherWindowActive");
        QTest::newRow("menu, own window") << false << false;
        QTest::newRow("menu, another window active") << false << true;
        QTest::newRow("drop, own window") << true << false;
        QTest::newRow("drop, another window active") << true << true;
    }
    void aMenuOrADropEditsOnlyWithTheFocus() {
        QFETCH(bool, drop);
        QFETCH(bool, otherWindowActive);
        QVERIFY(w.open<delen::TForm1>());
        auto* term1 = qobject_cast<QLineEdit*>(w.control(QStringLiteral("Term1")));
        QVERIFY(term1 && w.window()->focusWidget() != term1);
        QWidget other;
        if (otherWindowActive) {
            other.resize(200, 100);
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        const QString typed = QStringLiteral("abc");
        const QPoint at = term1->rect().center();
        if (drop) {
            QMimeData data;
            data.setText(typed);
            QDropEvent event(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // To the field itself: the application passes a drop on only in a drag it runs.
            static_cast<QObject*>(term1)->event(&event);
        } else {
            QGuiApplication::clipboard()->setText(typed);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, term1->mapToGlobal(at));
            QApplication::sendEvent(term1, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QCOMPARE(menu != nullptr, !otherWindowActive);
            if (menu) {
                const QString paste = QKeySequence(QKeySequence::Paste).toString();
                for (QAction* a : menu->actions())
                    if (a->text().endsWith(u'\t' + paste)) a->trigger();
                menu->close();
            }
        }
        if (otherWindowActive) {
            QCOMPARE(term1->text(), QStringLiteral("10"));
            QVERIFY(w.window()->focusWidget() != term1);
        } else {
            QCOMPARE(term1->text(), QStringLiteral("10") + typed);
            QCOMPARE(w.window()->focusWidget(), term1);
        }
    }

    void aNewWholeNumberStartsANewSeries_data() {
        addFieldColumns();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("withEnter");
        struct Entry {
            const char* typed; // blanks around it are removed
            const char* shown;
        };
        const QHash<QByteArray, Entry> entries{
            {"Delen", {" 12 ", "12"}},   {"Breuken", {" 3 ", "3"}},   {"Omzetten", {" 7 ", "7"}},
            {"Honderdveld", {"2", "2"}}, {"Kloklezen", {" 3 ", "3"}}, {"Splitsen", {" 8 ", "8"}},
        };
        for (const Field& f : kFields) {
            const Entry e = entries.value(f.program);
            for (bool withEnter : {false, true}) {
                if (withEnter && !f.enterValidates) continue;
                QTest::addRow("%s %s, %s", f.program, f.name, withEnter ? "Enter" : "left")
                    << QString::fromLatin1(f.program) << QString::fromLatin1(f.name)
                    << QString::fromLatin1(f.initial) << QString::fromLatin1(f.freshSeries)
                    << QString::fromLatin1(e.typed) << QString::fromLatin1(e.shown) << withEnter;
            }
            // The minutes typed again, unchanged, start a new series too.
            if (QByteArray(f.name) == "TimerMinuten")
                QTest::addRow("%s %s, the same typed", f.program, f.name)
                    << QString::fromLatin1(f.program) << QString::fromLatin1(f.name)
                    << QString::fromLatin1(f.initial) << QString::fromLatin1(f.freshSeries)
                    << QString::fromLatin1(f.initial) << QString::fromLatin1(f.initial) << false;
        }
    }
    void aNewWholeNumberStartsANewSeries() {
        QFETCH(QString, freshSeries);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, withEnter);
        QVERIFY(open());
        program.playOn(w);
        QVERIFY(w.series() != freshSeries);
        enter(typed, withEnter);
        QCOMPARE(field->text(), shown);
        QCOMPARE(w.series(), freshSeries);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    SettingsFieldWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "settingsfield_windows_test.moc"
