// A verdict is a value held by the control that shows it: one table over every control that shows
// one, as each program's pupil lists them (a cell, a field, a knob, an answer, a worksheet's mark),
// reads what a check shows there: the colour, the sign under the accessible look and the word a
// screen reader hears.
#include "look.h"
#include "pupil.h"

using frame::test::OpenedWindow;
using frame::test::Pupil;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(const frame::test::Pupil*)

class VerdictWindowsTest : public QObject {
    Q_OBJECT

    OpenedWindow w;

private Q_SLOTS:
    void cleanup() {
        w.close();
        frame::setAccessibleLook(false);
    }

    void aVerdictShowsItsColourSignAndWord_data() {
        QTest::addColumn<const Pupil*>("pupil");
        QTest::addColumn<int>("control");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("accessible");
        for (const Pupil* p : frame::test::pupils())
            for (int c = 0; c < p->verdictControls.size(); ++c)
                for (bool right : {true, false})
                    for (bool accessible : {false, true})
                        QTest::addRow("%s %s, %s%s", qPrintable(p->program->name),
                                      qPrintable(p->verdictControls[c].name),
                                      right ? "right" : "wrong",
                                      accessible ? ", accessible look" : "")
                            << p << c << right << accessible;
    }
    void aVerdictShowsItsColourSignAndWord() {
        QFETCH(const Pupil*, pupil);
        QFETCH(int, control);
        QFETCH(bool, right);
        QFETCH(bool, accessible);
        const frame::test::VerdictControl& c = pupil->verdictControls[control];
        frame::setAccessibleLook(accessible);
        QVERIFY(w.open(*pupil->program));
        const frame::test::VerdictShown shown = c.check(w, right);
        // Under the accessible look a colour may be moved to reach its contrast: the hue stays.
        const QColor colour = right ? c.right : c.wrong;
        if (accessible)
            QCOMPARE(shown.colour.hue(), colour.hue());
        else
            QCOMPARE(shown.colour, colour);
        const bool signShown = accessible || c.signAlways;
        if (c.signPainted)
            QCOMPARE(shown.signPainted, signShown);
        else
            QCOMPARE(shown.signText, signShown ? (right ? c.rightSign : c.wrongSign) : QString());
        QCOMPARE(shown.heard, right ? u"goed"_s : u"fout"_s);
    }
};

QTEST_MAIN(VerdictWindowsTest)
#include "verdict_windows_test.moc"
