// The sign boxes, once against each window that has them: where they sit, how they start, and that
// a click or a tick from code leaves exactly one box ticked, starts a new series and sets the
// option that generation reads.
#include "breuken/window.h"
#include "delen/window.h"
#include "look.h"
#include "sheetfixture.h"
#include "startup.h"

#include <QApplication>
#include <QGroupBox>
#include <memory>

namespace {

// One open window of a program with the sign boxes.
class Opened {
public:
    virtual ~Opened() = default;
    virtual bool open() = 0;
    virtual frame::SheetWindow* window() const = 0;
    virtual const frame::SignBoxes& boxes() const = 0;
    virtual frame::Signs settingsSigns() const = 0; // the option generation reads
};

template <class Window> class OpenedWindow : public Opened {
    frame::test::SheetFixture<Window> f;

public:
    bool open() override { return f.open(); }
    frame::SheetWindow* window() const override { return f.w.get(); }
    const frame::SignBoxes& boxes() const override { return f.w->signBoxes; }
    frame::Signs settingsSigns() const override { return f.w->settings().signs; }
};

std::unique_ptr<Opened> makeWindow(const QString& program) {
    if (program == u"Delen") return std::make_unique<OpenedWindow<delen::TForm1>>();
    return std::make_unique<OpenedWindow<breuken::TForm1>>();
}

QString label(frame::SheetWindow* w, const QString& name) {
    return w->findChild<QLabel*>(name)->text();
}

} // namespace

class SignBoxesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Opened> opened;
    frame::SheetWindow* w = nullptr;

    void addPrograms() {
        QTest::addColumn<QString>("program");
        for (const char* program : {"Delen", "Breuken"})
            QTest::addRow("%s", program) << QString::fromLatin1(program);
    }
    // Opens the window of the test row's program.
    bool open() {
        QFETCH(QString, program);
        opened = makeWindow(program);
        w = nullptr;
        if (!opened->open()) return false;
        w = opened->window();
        return true;
    }
    // Checks the sheet and goes on to the next one: the series holds two sheets.
    void startASecondSheet() {
        QTest::mouseClick(w->Kontroleer, Qt::LeftButton);
        QTest::mouseClick(w->VolgendeOefening, Qt::LeftButton);
        QCOMPARE(label(w, QStringLiteral("Reeksteller")), QStringLiteral("2"));
    }
    void verifyNewSeries() {
        QCOMPARE(label(w, QStringLiteral("Reeksteller")), QStringLiteral("1"));
        QCOMPARE(label(w, QStringLiteral("Label8")), QString::number(w->rowCount()));
    }
    void verifyTicked(int only) {
        const auto boxes = opened->boxes().boxes();
        for (int b = 0; b < 3; ++b) QCOMPARE(boxes[b]->isChecked(), b == only);
    }

private Q_SLOTS:
    void cleanup() { opened.reset(); }

    void boxesStartOnPositiefInsideTheirFrame_data() { addPrograms(); }
    void boxesStartOnPositiefInsideTheirFrame() {
        QVERIFY(open());
        auto* frame = w->Instellingen->findChild<QGroupBox*>(QStringLiteral("RadioGroup1"));
        QVERIFY(frame);
        QCOMPARE(frame->geometry(), QRect(246, 0, 197, 115));
        QVERIFY(frame->title().isEmpty());
        const QPoint places[] = {{277, 22}, {276, 54}, {276, 83}};
        const auto boxes = opened->boxes().boxes();
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(boxes[b]->parentWidget(), w->Instellingen);
            QCOMPARE(boxes[b]->pos(), places[b]);
            QVERIFY(frame->geometry().contains(boxes[b]->geometry()));
        }
        verifyTicked(0);
        QCOMPARE(opened->settingsSigns(), frame::Signs::Positive);
    }

    // From every starting state, a click leaves exactly one box ticked and starts a new series.
    void aClickLeavesExactlyOneBoxTicked_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("start");   // which box is ticked first
        QTest::addColumn<int>("clicked"); // which box the pupil clicks
        QTest::addColumn<int>("result");  // which box is ticked in the end
        const char* names[] = {"Positief", "Negatief", "PositiefNegatief"};
        for (const char* program : {"Delen", "Breuken"})
            for (int start = 0; start < 3; ++start)
                for (int clicked = 0; clicked < 3; ++clicked)
                    QTest::addRow("%s, %s ticked, click %s", program, names[start], names[clicked])
                        << QString::fromLatin1(program) << start << clicked
                        << (start == clicked ? 0 : clicked);
    }
    void aClickLeavesExactlyOneBoxTicked() {
        QFETCH(int, start);
        QFETCH(int, clicked);
        QFETCH(int, result);
        QVERIFY(open());
        const auto boxes = opened->boxes().boxes();
        if (start != 0) QTest::mouseClick(boxes[start], Qt::LeftButton);
        verifyTicked(start);
        startASecondSheet();
        QTest::mouseClick(boxes[clicked], Qt::LeftButton);
        verifyTicked(result);
        verifyNewSeries();
        const frame::Signs option[] = {frame::Signs::Positive, frame::Signs::Negative,
                                       frame::Signs::Mixed};
        QCOMPARE(opened->settingsSigns(), option[result]);
    }

    // A box ticked or unticked by the program runs the same rule as a click.
    void tickingFromCodeRunsTheRule_data() { addPrograms(); }
    void tickingFromCodeRunsTheRule() {
        QVERIFY(open());
        const frame::SignBoxes& boxes = opened->boxes();
        startASecondSheet();
        boxes.PositiefNegatief->setChecked(true);
        verifyTicked(2);
        verifyNewSeries();
        startASecondSheet();
        boxes.PositiefNegatief->setChecked(false);
        verifyTicked(0);
        verifyNewSeries();
        QCOMPARE(opened->settingsSigns(), frame::Signs::Positive);
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::prepareApplication(app);
    SignBoxesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "signboxes_test.moc"
