// The numeric settings field, once against every window that has one: a click empties the field,
// an entry that is not a whole number comes back as it was, and a new whole number, left or
// confirmed with Enter, starts a new series. What a restored entry does besides differs per field
// and stands in each row.
#include "look.h"
#include "openedwindow.h"
#include "pupil.h"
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

using Field = frame::test::Pupil::NumberField;

// Every numeric settings field of every program, with its program.
QList<std::pair<const frame::test::Pupil*, Field>> fields() {
    QList<std::pair<const frame::test::Pupil*, Field>> list;
    for (const frame::test::Pupil* p : frame::test::pupils())
        for (const Field& f : p->numberFields) list.append({p, f});
    return list;
}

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
    const frame::test::Pupil* pupil = nullptr;
    QLineEdit* field = nullptr;

    bool open() {
        QFETCH(QString, program);
        QFETCH(QString, field);
        pupil = &frame::test::pupil(program);
        if (!w.open(*pupil->program)) return false;
        pupil->toSettings(*w.window());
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
            pupil->leaveField(w);
        QVERIFY(!field->hasFocus()); // Enter moves the focus on as well
    }

private Q_SLOTS:
    void cleanup() {
        w.close();
        field = nullptr;
        pupil = nullptr;
    }

    // The remembered text comes back. A plain field then changes nothing; the timer field and
    // the fields whose pupil says so (a mode, a maximum) start a new series after Enter all the
    // same, and some after every exit.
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
        for (const auto& [pupil, f] : fields()) {
            const QString& program = pupil->program->name;
            const bool timer = f.name == u"TimerMinuten";
            for (const Entry& e : entries) {
                if (e.withEnter && !f.enterValidates) continue;
                const bool restarts =
                    f.restartsOnLeave || (e.withEnter && (timer || f.restartsOnEnter));
                if (f.oneCharacter && QByteArray(e.typed).contains(',')) continue;
                QTest::addRow("%s %s, %s", qPrintable(program), qPrintable(f.name), e.name)
                    << program << f.name << f.initial << f.freshSeries
                    << QString::fromLatin1(e.typed) << e.withEnter << restarts;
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
        pupil->playOn(w);
        const QString series = w.series(), sheet = pupil->exerciseShown(w);
        QVERIFY(series != freshSeries);
        enter(typed, withEnter);
        QCOMPARE(field->text(), initial);
        if (restarts) {
            // Enter puts a wrong entry back before the field is left, and leaving the timer
            // field with any whole number starts a new series.
            QCOMPARE(w.series(), freshSeries);
        } else {
            QCOMPARE(w.series(), series);
            QCOMPARE(pupil->exerciseShown(w), sheet);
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
        // The first field of the first program.
        const frame::test::Pupil& first = *frame::test::pupils().front();
        const Field& f = first.numberFields.front();
        QVERIFY(w.open(*first.program));
        auto* term1 = qobject_cast<QLineEdit*>(w.control(f.name));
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
            QCOMPARE(term1->text(), f.initial);
            QVERIFY(w.window()->focusWidget() != term1);
        } else {
            QCOMPARE(term1->text(), f.initial + typed);
            QCOMPARE(w.window()->focusWidget(), term1);
        }
    }

    void aNewWholeNumberStartsANewSeries_data() {
        addFieldColumns();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("withEnter");
        for (const auto& [pupil, f] : fields()) {
            const QString& program = pupil->program->name;
            for (bool withEnter : {false, true}) {
                if (withEnter && !f.enterValidates) continue;
                QTest::addRow("%s %s, %s", qPrintable(program), qPrintable(f.name),
                              withEnter ? "Enter" : "left")
                    << program << f.name << f.initial << f.freshSeries << pupil->newNumberTyped
                    << pupil->newNumberShown << withEnter;
            }
            // The minutes typed again, unchanged, start a new series too.
            if (f.name == u"TimerMinuten")
                QTest::addRow("%s %s, the same typed", qPrintable(program), qPrintable(f.name))
                    << program << f.name << f.initial << f.freshSeries << f.initial << f.initial
                    << false;
        }
    }
    void aNewWholeNumberStartsANewSeries() {
        QFETCH(QString, freshSeries);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, withEnter);
        QVERIFY(open());
        pupil->playOn(w);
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
