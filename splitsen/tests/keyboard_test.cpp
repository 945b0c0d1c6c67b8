// The keyboard pupil in Splitsen: a round, the check held with F2, the settings by F6.
#include "keypupil.h"
#include "look.h"
#include "window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>

using frame::test::OpenedWindow;
using namespace frame::test;
using namespace Qt::StringLiterals;
using namespace splitsen;

class SplitsenKeyboardTest : public QObject {
    Q_OBJECT
    OpenedWindow w;

private Q_SLOTS:
    void cleanup() { w.close(); }

    void splitsenRound() {
        QVERIFY(w.open<TForm1>());
        auto* s = w.as<TForm1>();
        QCOMPARE(QApplication::focusWidget(), s->RechterSplitsgetal);
        type(w, QString::number(s->exercise.ExpectedRightPart));
        QTest::keyPress(focused(w), Qt::Key_F2);
        QCOMPARE(s->RechterSplitsgetal->palette().color(QPalette::Base), frame::goodColour());
        QTest::keyRelease(focused(w), Qt::Key_F2);
        QCOMPARE(s->RechterSplitsgetal->palette().color(QPalette::Base), frame::colour::white);
        press(w, Qt::Key_F3);
        QCOMPARE(w.series(), u"2 | 1 OP 1"_s);
        infoPanel(w);
        // The settings by F6: the box toggled with Space, the field typed into.
        QVERIFY(focusSetting(w, u"GroupBox1"_s, u"OnderliggendeGetallen"_s));
        const bool before = s->OnderliggendeGetallen->isChecked();
        press(w, Qt::Key_Space);
        QCOMPARE(s->OnderliggendeGetallen->isChecked(), !before);
    }
};

QTEST_MAIN(SplitsenKeyboardTest)
#include "keyboard_test.moc"
