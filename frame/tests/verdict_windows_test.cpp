// A verdict is a value held by the control that shows it: one table over every control that shows
// one (Honderdveld's cells, Kloklezen's fields and knobs, Splitsen's answer, the worksheet marks)
// reads what a check shows there: the colour, the sign under the accessible look and the word a
// screen reader hears. A colour a control has for another reason never reads as a verdict.
#include "delen/window.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "look.h"
#include "openedwindow.h"
#include "splitsen/window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

using frame::Verdict;
using frame::test::OpenedWindow;
using namespace Qt::StringLiterals;

namespace {

const QColor kLime(0, 255, 0), kRed(255, 0, 0), kGreen(0, 128, 0), kWhite(255, 255, 255);
const QString kRight = u"\u2713"_s, kWrong = u"\u2717"_s;

// What a control shows of its verdict. A sign painted on the control itself is seen as pixels of
// another colour than the control's where it stands; a sign that is a text is read.
struct Shown {
    QColor colour;
    bool signPainted = false;
    QString signText;
    QString heard;
};

// Something drawn in `area` of the control's picture over its colour `face`.
bool drawnIn(QWidget* control, const QRect& area, const QColor& face) {
    const QImage image = control->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(QPointF(x * ratio, y * ratio).toPoint()) != face) return true;
    return false;
}

QString description(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The last words of a description: "56 gedeeld door 7, fout" is heard as ending in "fout".
QString lastWord(const QString& text) {
    return text.section(u", "_s, -1);
}

QString labelText(QWidget* window, const QString& name) {
    const auto* label = window->findChild<QLabel*>(name);
    return label && label->isVisible() ? label->text() : QString();
}

// Where a cell's sign stands: its top right corner, clear of the number and the border.
const QRect kCellCorner{29, 1, 9, 8};

// The first cell of the open board, and what it shows once the answer typed in it is checked.
Shown honderdveldCell(OpenedWindow& w, bool right) {
    auto* h = w.as<honderdveld::TForm1>();
    int k = 1;
    while (!h->Edit[k]->isEnabled()) ++k;
    h->Edit[k]->setText(QString::number(right ? k : k % 50 + 1));
    h->ControleerMouseDown();
    return {h->cellBackground(k),
            drawnIn(h->Edit[k], kCellCorner, h->cellBackground(k)),
            {},
            description(h->Edit[k])};
}

// A wrong hour and a right minute, checked with the question mark held.
Shown kloklezenField(OpenedWindow& w, bool right) {
    auto* k = w.as<kloklezen::TForm1>();
    k->VraagtekenAan->setChecked(true);
    Q_EMIT k->AnaloogDigitaal->clicked();
    QTest::mouseClick(w.control(u"MinutenAan"_s), Qt::LeftButton);
    QTest::mouseClick(w.control(u"Notitie2"_s), Qt::LeftButton); // hours and minutes
    QTest::mouseClick(w.control(u"KeuzePaneelOkKnop"_s), Qt::LeftButton);
    const kloklezen::TaskTime task = k->currentTask();
    qobject_cast<QLineEdit*>(w.control(u"UurInvoerVeld"_s))
        ->setText(QString::number(task.TaskHour % 12 + 1));
    qobject_cast<QLineEdit*>(w.control(u"MinInvoerVeld"_s))
        ->setText(QString::number(task.TaskMinute));
    QTest::mousePress(w.control(u"ADControleKnop"_s), Qt::LeftButton);
    const QString name = right ? u"MinInvoerVeld"_s : u"UurInvoerVeld"_s;
    QWidget* field = w.control(name);
    return {field->palette().color(QPalette::Base), false,
            labelText(w.window(), name + u"Oordeel"_s), description(field)};
}

// The knobs take the verdict of their hand.
Shown kloklezenKnob(OpenedWindow& w, bool right) {
    kloklezen::ClockDial* dial = w.as<kloklezen::TForm1>()->Dial;
    dial->setKnobsShown(true);
    dial->setKnobVerdict(kloklezen::Hand::Minute, frame::verdictOf(right));
    kloklezen::Knob* knob = dial->knob(kloklezen::Hand::Minute);
    return {knob->brush(), drawnIn(knob, {6, 6, 3, 3}, knob->brush()), {}, description(knob)};
}

Shown splitsenAnswer(OpenedWindow& w, bool right) {
    auto* s = w.as<splitsen::TForm1>();
    s->RechterSplitsgetal->setText(
        QString::number(s->exercise.ExpectedRightPart + (right ? 0 : 1)));
    s->Label3MouseDown();
    return {s->RechterSplitsgetal->palette().color(QPalette::Base), false,
            labelText(w.window(), u"Oordeel"_s), lastWord(description(s->RechterSplitsgetal))};
}

// Row 1 of a worksheet; its mark is itself a word, GOED or FOUT, and no sign is added to it.
Shown delenMark(OpenedWindow& w, bool right) {
    auto* d = w.as<delen::TForm1>();
    const delen::TForm1::Row& row = d->rows[0];
    d->answer(1)->setText(right ? d->expectedAnswer(1) : d->expectedAnswer(1) + u"1"_s);
    d->CheckSheet();
    return {row.kontrol->palette().color(QPalette::WindowText), false, row.kontrol->text(),
            lastWord(description(d->answer(1)))};
}

struct Row {
    const char* name;
    std::function<bool(OpenedWindow&)> open;
    std::function<Shown(OpenedWindow&, bool right)> check;
    QColor right, wrong;
    bool signPainted; // else a text, under the accessible look only
    QString rightSign = kRight, wrongSign = kWrong;
    bool signAlways = false; // the worksheet marks: their word is the sign, in both looks
};

const std::vector<Row>& rows() {
    static const std::vector<Row> list{
        {"Honderdveld cell", [](OpenedWindow& w) { return w.open<honderdveld::TForm1>(); },
         honderdveldCell, kLime, kRed, true},
        {"Kloklezen field", [](OpenedWindow& w) { return w.open<kloklezen::TForm1>(); },
         kloklezenField, kLime, kRed, false},
        {"Kloklezen knob", [](OpenedWindow& w) { return w.open<kloklezen::TForm1>(); },
         kloklezenKnob, kLime, kRed, true},
        {"Splitsen answer", [](OpenedWindow& w) { return w.open<splitsen::TForm1>(); },
         splitsenAnswer, kGreen, kRed, false, u"\u2713 goed"_s, u"\u2717 fout"_s},
        {"Delen mark", [](OpenedWindow& w) { return w.open<delen::TForm1>(); }, delenMark, kGreen,
         kRed, false, u"GOED"_s, u"FOUT"_s, true},
    };
    return list;
}

} // namespace

class VerdictWindowsTest : public QObject {
    Q_OBJECT

    OpenedWindow w;

private Q_SLOTS:
    void cleanup() {
        w.close();
        frame::setAccessibleLook(false);
    }

    void aVerdictShowsItsColourSignAndWord_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("accessible");
        for (int r = 0; r < int(rows().size()); ++r)
            for (bool right : {true, false})
                for (bool accessible : {false, true})
                    QTest::addRow("%s, %s%s", rows()[r].name, right ? "right" : "wrong",
                                  accessible ? ", accessible look" : "")
                        << r << right << accessible;
    }
    void aVerdictShowsItsColourSignAndWord() {
        QFETCH(int, row);
        QFETCH(bool, right);
        QFETCH(bool, accessible);
        const Row& r = rows()[row];
        frame::setAccessibleLook(accessible);
        QVERIFY(r.open(w));
        const Shown shown = r.check(w, right);
        // Under the accessible look a colour may be moved to reach its contrast: the hue stays.
        const QColor colour = right ? r.right : r.wrong;
        if (accessible)
            QCOMPARE(shown.colour.hue(), colour.hue());
        else
            QCOMPARE(shown.colour, colour);
        const bool signShown = accessible || r.signAlways;
        if (r.signPainted)
            QCOMPARE(shown.signPainted, signShown);
        else
            QCOMPARE(shown.signText, signShown ? (right ? r.rightSign : r.wrongSign) : QString());
        QCOMPARE(shown.heard, right ? u"goed"_s : u"fout"_s);
    }

    // The hundred chart's own colours (navy, white where open or chosen) say nothing of a verdict:
    // before a check, after it is let go, and with a cell chosen in mode 5.
    void aCellsColourWithoutAVerdictIsNoVerdict() {
        frame::setAccessibleLook(true);
        QVERIFY(w.open<honderdveld::TForm1>());
        auto* h = w.as<honderdveld::TForm1>();
        const auto noVerdictAnywhere = [h](const char* when) {
            for (int k = 1; k <= honderdveld::kCells; ++k) {
                const QString heard = description(h->Edit[k]);
                if (heard == u"goed"_s || heard == u"fout"_s ||
                    h->cellVerdict(k) != Verdict::None ||
                    drawnIn(h->Edit[k], kCellCorner, h->cellBackground(k)))
                    qFatal("%s: cell %d reads as a verdict", when, k);
            }
        };
        noVerdictAnywhere("a new task");
        int k = 1;
        while (!h->Edit[k]->isEnabled()) ++k;
        h->Edit[k]->setText(QString::number(k));
        h->ControleerMouseDown();
        QCOMPARE(h->cellVerdict(k), Verdict::Right);
        h->ControleerMouseUp();
        QCOMPARE(h->cellBackground(k), kWhite);
        noVerdictAnywhere("the check let go");
        // Mode 5: a chosen cell is white and heard as chosen, never as right.
        h->Level->setFocus();
        QTest::mouseClick(h->Level, Qt::LeftButton);
        QTest::keyClicks(h->Level, u"5"_s);
        QTest::keyClick(h->Level, Qt::Key_Return);
        QCOMPARE(h->mode(), 5);
        h->SelectCell(37);
        QCOMPARE(h->cellBackground(37), kWhite);
        QCOMPARE(description(h->Edit[37]), u"gekozen"_s);
        noVerdictAnywhere("a chosen cell");
    }
};

QTEST_MAIN(VerdictWindowsTest)
#include "verdict_windows_test.moc"
