// The accessible look (--accessible), against every program's window: every text that shows
// reaches 4.5:1 against what it stands on (3:1 for large text), read from the colours the
// controls are drawn with, in each state of the window (at start, checked, the result screen, the
// info panel); every verdict shown by colour also shows a sign; every settings control and picture
// is in the Tab order; and the help bar follows the keyboard.
#include "breuken/window.h"
#include "commandline.h"
#include "delen/window.h"
#include "helpbar.h"
#include "honderdveld/window.h"
#include "kloklezen/window.h"
#include "look.h"
#include "omzetten/window.h"
#include "openedwindow.h"
#include "splitsen/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using frame::test::OpenedWindow;
using namespace Qt::StringLiterals;

namespace {

// The WCAG 2.1 contrast ratio, written out here from the guideline's formula.
double relativeLuminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double ratio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a control is painted on: its own face where it fills one, else the first parent that does.
QColor drawnBackground(const QWidget* c) {
    if (qobject_cast<const QLineEdit*>(c)) return c->palette().color(QPalette::Base);
    if (qobject_cast<const QPushButton*>(c)) return c->palette().color(QPalette::Button);
    for (const QWidget* p = c; p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
    return {};
}

struct Pair {
    QString control;
    QColor text, background;
    bool large;
};

// Every text shown in the window now, with the colours it is drawn in. Disabled controls are left
// out, as the guideline leaves them out.
QList<Pair> shownTexts(QWidget* window) {
    QList<Pair> pairs;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisible() || !c->isEnabled()) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(c))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c))
            text = b->text();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            text = e->text();
        else if (auto* g = qobject_cast<QGroupBox*>(c))
            text = g->title();
        if (text.trimmed().isEmpty()) continue;
        QColor background = drawnBackground(c);
        if (auto* cell = qobject_cast<honderdveld::Cell*>(c)) background = cell->background();
        const QPalette::ColorRole role = qobject_cast<QLineEdit*>(c)     ? QPalette::Text
                                         : qobject_cast<QPushButton*>(c) ? QPalette::ButtonText
                                                                         : c->foregroundRole();
        const qreal px = c->font().pixelSize();
        pairs.append({c->objectName() + u" \""_s + text.left(20) + u'"', c->palette().color(role),
                      background, px >= 24 || (c->font().bold() && px >= 18.66)});
    }
    return pairs;
}

QString failures(QWidget* window) {
    QString failed;
    for (const Pair& p : shownTexts(window)) {
        const double needed = p.large ? 3.0 : 4.5;
        const double r = ratio(p.text, p.background);
        if (r < needed)
            failed += u"%1: %2 on %3 is %4:1\n"_s.arg(p.control, p.text.name(), p.background.name())
                          .arg(r, 0, 'f', 2);
    }
    return failed;
}

} // namespace

class AccessibleWindowsTest : public QObject {
    Q_OBJECT
    OpenedWindow w;

    void verifyContrast(const char* state) {
        const QString failed = failures(w.window());
        QVERIFY2(failed.isEmpty(), qPrintable(QString::fromLatin1(state) + u":\n"_s + failed));
    }
    void verifyInfoContrast() {
        auto* info = w.window()->findChild<frame::InfoPanel*>(u"Info"_s);
        info->show();
        verifyContrast("info panel");
        info->hide();
    }
    void verifyResultContrast(frame::TimedRun* run) {
        run->Panel3->showFigures({u"7"_s, u"10"_s, u"70"_s});
        run->Panel3->show();
        run->Panel3->raise();
        verifyContrast("result screen");
        run->Panel3->hide();
    }
    template <class Window> void sheetWindow() {
        QVERIFY(w.open<Window>());
        auto* s = w.as<Window>();
        verifyContrast("start");
        QTest::keyClicks(s->answer(1), u"1"_s);
        s->CheckSheet(); // GOED and FOUT marks
        verifyContrast("checked");
        verifyResultContrast(s->timedRun);
        verifyInfoContrast();
        // Every settings control and picture in the Tab order.
        for (QWidget* c : {static_cast<QWidget*>(s->TimerMinuten), static_cast<QWidget*>(s->Image1),
                           static_cast<QWidget*>(s->Image3), static_cast<QWidget*>(s->Image4)})
            QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(c->objectName()));
        for (QCheckBox* box : s->Instellingen->template findChildren<QCheckBox*>())
            QVERIFY2(box->focusPolicy() & Qt::TabFocus, qPrintable(box->objectName()));
        // The help bar follows the keyboard.
        s->TimerMinuten->setFocus(Qt::TabFocusReason);
        QVERIFY(!s->Help->shownText().isEmpty());
    }

private Q_SLOTS:
    void cleanup() { w.close(); }

    // Without the option the Parts' own colours stay, the marks among them (below 4.5:1 on the
    // exercise panel); the table finds them.
    void withoutTheOptionThePartsColoursStay() {
        QVERIFY(w.open<delen::TForm1>());
        auto* d = w.as<delen::TForm1>();
        d->CheckSheet();
        QCOMPARE(d->mark(1)->palette().color(QPalette::WindowText), frame::colour::red);
        QVERIFY(failures(w.window()).contains(u"FOUT"_s));
        w.close();
        frame::setAccessibleLook(true); // for every test after this one
    }

    void delen() { sheetWindow<delen::TForm1>(); }
    void breuken() { sheetWindow<breuken::TForm1>(); }
    void omzetten() { sheetWindow<omzetten::TForm1>(); }

    void honderdveld() {
        QVERIFY(w.open<honderdveld::TForm1>());
        auto* h = w.as<honderdveld::TForm1>();
        verifyContrast("start");
        h->ControleerMouseDown(); // lime and red cells
        verifyContrast("checked");
        h->ControleerMouseUp();
        verifyResultContrast(h->timedRun);
        verifyInfoContrast();
        QVERIFY(h->Level->focusPolicy() & Qt::TabFocus);
        QVERIFY(h->StopKnop->focusPolicy() & Qt::TabFocus);
    }

    void kloklezen() {
        QVERIFY(w.open<kloklezen::TForm1>());
        auto* k = w.as<kloklezen::TForm1>();
        verifyContrast("start");
        Q_EMIT k->AnaloogDigitaal->clicked();
        verifyContrast("choice panel");
        // A wrong hour checked with "?": red, with its sign under the field.
        k->VraagtekenAan->setChecked(true);
        QTest::mouseClick(w.control(u"KeuzePaneelOkKnop"_s), Qt::LeftButton);
        auto* hour = qobject_cast<QLineEdit*>(w.control(u"UurInvoerVeld"_s));
        const int wrong = k->currentTask().TaskHour % 12 + 1;
        hour->setText(QString::number(wrong));
        QWidget* check = w.control(u"ADControleKnop"_s);
        QTest::mousePress(check, Qt::LeftButton);
        const auto* sign = w.window()->findChild<QLabel*>(u"UurInvoerVeldOordeel"_s);
        QVERIFY(sign && sign->isVisible());
        QCOMPARE(sign->text(), u"\u2717"_s);
        verifyContrast("checked");
        QTest::mouseRelease(check, Qt::LeftButton);
        QVERIFY(!sign->isVisible());
        verifyResultContrast(k->timedRun);
        verifyInfoContrast();
        QVERIFY(k->TwaalfUren->focusPolicy() & Qt::TabFocus);
    }

    void splitsen() {
        QVERIFY(w.open<splitsen::TForm1>());
        auto* s = w.as<splitsen::TForm1>();
        verifyContrast("start");
        QTest::keyClicks(s->RechterSplitsgetal, QString::number(s->exercise.ExpectedRightPart));
        s->Label3MouseDown();
        verifyContrast("checked right");
        s->Label3MouseUp();
        s->RechterSplitsgetal->setText(QString::number(s->exercise.ExpectedRightPart + 1));
        s->Label3MouseDown();
        verifyContrast("checked wrong");
        s->Label3MouseUp();
        verifyInfoContrast();
    }

    // With presets and the lock: the locked settings stay out of reach, F6 passes them by.
    void withPresetsAndLock() {
        QVERIFY(w.open<delen::TForm1>());
        const QStringList groups = frame::defaultSettingsGroups();
        frame::applyPresets(*w.window(), {{u"Term2"_s, u"7"_s}}, groups);
        new frame::SettingsLock(*w.window(), groups);
        QCOMPARE(w.text(u"Term2"_s), u"7"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(qobject_cast<frame::ClickableImage*>(QApplication::focusWidget()));
        QVERIFY(!w.control(u"Term2"_s)->isEnabled());
    }

    // Each verdict shown by colour also shows its sign: Honderdveld's cells, Kloklezen's fields
    // and knobs, Splitsen's answer.
    void verdictSigns() {
        QVERIFY(w.open<splitsen::TForm1>());
        auto* s = w.as<splitsen::TForm1>();
        QTest::keyClicks(s->RechterSplitsgetal, QString::number(s->exercise.ExpectedRightPart));
        s->Label3MouseDown();
        QCOMPARE(s->Oordeel->text(), u"\u2713 goed"_s);
        s->Label3MouseUp();
        QCOMPARE(s->Oordeel->text(), QString());
        s->RechterSplitsgetal->setText(QString::number(s->exercise.ExpectedRightPart + 1));
        s->Label3MouseDown();
        QCOMPARE(s->Oordeel->text(), u"\u2717 fout"_s);
        s->Label3MouseUp();
    }
};

QTEST_MAIN(AccessibleWindowsTest)
#include "accessible_windows_test.moc"
