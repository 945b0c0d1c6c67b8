// The accessible look (--accessible), against every program's window: every text that shows
// reaches 4.5:1 against what it stands on (3:1 for large text), read from the colours the
// controls are drawn with, in each state of the window (at start, checked, the result screen, the
// info panel); every verdict shown by colour also shows a sign; every settings control and picture
// is in the Tab order; and the help bar follows the keyboard.
#include "commandline.h"
#include "helpbar.h"
#include "look.h"
#include "openedwindow.h"
#include "panels.h"
#include "pupil.h"
#include "sheetwindow.h"
#include "timedrun.h"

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
// out, as the guideline leaves them out. `own` gives the face a control draws itself.
QList<Pair> shownTexts(QWidget* window, const std::function<QColor(const QWidget&)>& own) {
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
        if (const QColor face = own(*c); face.isValid()) background = face;
        const QPalette::ColorRole role = qobject_cast<QLineEdit*>(c)     ? QPalette::Text
                                         : qobject_cast<QPushButton*>(c) ? QPalette::ButtonText
                                                                         : c->foregroundRole();
        const qreal px = c->font().pixelSize();
        pairs.append({c->objectName() + u" \""_s + text.left(20) + u'"', c->palette().color(role),
                      background, px >= 24 || (c->font().bold() && px >= 18.66)});
    }
    return pairs;
}

QString failures(QWidget* window, const std::function<QColor(const QWidget&)>& own) {
    QString failed;
    for (const Pair& p : shownTexts(window, own)) {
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
    const frame::test::Pupil* pupil = nullptr;

    void verifyContrast(const char* state) {
        const QString failed = failures(w.window(), pupil->ownBackground);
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
private Q_SLOTS:
    void cleanup() {
        w.close();
        pupil = nullptr;
    }

    // Without the option the Parts' own colours stay, the marks among them (below 4.5:1 on the
    // exercise panel); the table finds them.
    // In the first program's window, a worksheet window.
    void withoutTheOptionThePartsColoursStay() {
        pupil = frame::test::pupils().front();
        QVERIFY(w.open(*pupil->program));
        auto* d = w.as<frame::SheetWindow>();
        d->CheckSheet();
        QCOMPARE(d->mark(1)->palette().color(QPalette::WindowText), frame::colour::red);
        QVERIFY(failures(w.window(), pupil->ownBackground).contains(u"FOUT"_s));
        w.close();
        frame::setAccessibleLook(true); // for every test after this one
    }

    // Each window at start, in its further states, on the result screen where it has the timed
    // mode and with the info panel; its settings and pictures in the Tab order.
    void everyWindow_data() {
        QTest::addColumn<QString>("program");
        for (const frame::ProgramRecord* program : frame::programs())
            QTest::newRow(qPrintable(program->name)) << program->name;
    }
    void everyWindow() {
        QFETCH(QString, program);
        pupil = &frame::test::pupil(program);
        QVERIFY(w.open(*pupil->program));
        verifyContrast("start");
        pupil->lookStates(w, [this](const char* state) { verifyContrast(state); });
        if (QTest::currentTestFailed()) return;
        if (auto* run = w.window()->findChild<frame::TimedRun*>()) verifyResultContrast(run);
        verifyInfoContrast();
        pupil->accessibleReach(w);
    }

    // With presets and the lock: the locked settings stay out of reach, F6 passes them by.
    // In the first program's window, with its --help example preset.
    void withPresetsAndLock() {
        pupil = frame::test::pupils().front();
        QVERIFY(w.open(*pupil->program));
        const QStringList groups = pupil->program->settingsGroups;
        const QStringList preset = pupil->program->presetExample.split(u'=');
        QCOMPARE(preset.size(), 2);
        frame::applyPresets(*w.window(), {{preset[0], preset[1]}}, groups);
        new frame::SettingsLock(*w.window(), groups);
        QCOMPARE(w.text(preset[0]), preset[1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QVERIFY(qobject_cast<frame::ClickableImage*>(QApplication::focusWidget()));
        QVERIFY(!w.control(preset[0])->isEnabled());
    }
};

QTEST_MAIN(AccessibleWindowsTest)
#include "accessible_windows_test.moc"
