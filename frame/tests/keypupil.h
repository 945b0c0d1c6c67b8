#pragma once
// The keyboard pupil's hands: keys pressed where the focus is, as a pupil without a mouse does.

#include "openedwindow.h"
#include "panels.h"
#include "timedrun.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace frame::test {

inline QWidget* focused(OpenedWindow& w) {
    QWidget* f = QApplication::focusWidget();
    return f ? f : w.window();
}

inline void press(OpenedWindow& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(focused(w), key, modifiers);
}

inline void type(OpenedWindow& w, const QString& text) {
    QTest::keyClicks(focused(w), text);
}

inline QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
}

// F6 until the focus is in the settings group, then Tab until it is on `name`.
inline bool focusSetting(OpenedWindow& w, const QString& group, const QString& name) {
    QWidget* settings = w.control(group);
    for (int i = 0; i < 3 && !settings->isAncestorOf(QApplication::focusWidget()); ++i)
        press(w, Qt::Key_F6);
    for (int i = 0; i < 40 && focusName() != name; ++i) press(w, Qt::Key_Tab);
    return focusName() == name;
}

// The timed run by keys: one minute entered in the settings, F4, time up, the result, F5.
inline void timedRun(OpenedWindow& w, frame::ManualClock* clock, frame::TimedRun* run,
                     const QString& group = QStringLiteral("Instellingen")) {
    QVERIFY2(focusSetting(w, group, QStringLiteral("TimerMinuten")), qPrintable(focusName()));
    type(w, QStringLiteral("1"));
    press(w, Qt::Key_Return);
    QTRY_VERIFY(run->Startknop->isVisible());
    press(w, Qt::Key_F4);
    QVERIFY(run->countdown->TimerRunning);
    QVERIFY(run->OKKnop1->isVisible());
    clock->advanceMs(61000);
    run->Timer1Timer();
    QVERIFY(run->Panel3->isVisible());
    press(w, Qt::Key_F5);
    QVERIFY(run->Panel3->isHidden());
    QVERIFY(!run->countdown->TimerRunning);
}

// The info panel opened with F1 and closed with Enter.
inline void infoPanel(OpenedWindow& w) {
    auto* info = w.window()->findChild<frame::InfoPanel*>(QStringLiteral("Info"));
    QVERIFY(info->isHidden());
    press(w, Qt::Key_F1);
    QVERIFY(info->isVisible());
    press(w, Qt::Key_Return);
    QVERIFY(info->isHidden());
}

// A key held down as the keyboard sends it: the press, then a release and a press marked as
// auto-repeat for every repeat, then the release. `during` looks at the window at each repeat.
inline void hold(OpenedWindow& w, Qt::Key key, int repeats,
                 const std::function<void()>& during = {}) {
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(focused(w), &e);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
        if (during) during();
    }
    send(QEvent::KeyRelease, false);
}

} // namespace frame::test
