#pragma once
// A program's window made from its record, given its command line and shown, as its main() does:
// for the tests of presets and the lock.

#include "commandline.h"
#include "countdown.h"
#include "pupil.h"

#include <QAbstractButton>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <vector>

namespace frame::test {

struct Run {
    ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    FixedSeedRandom random{7};
    std::unique_ptr<QWidget> w;

    // The window alone, without a command line.
    void make(const ProgramRecord& p) { w = p.makeWindow(Services{&clock, &random}); }

    bool open(const ProgramRecord& p, QStringList arguments) {
        arguments.prepend(p.name);
        std::vector<QByteArray> bytes;
        for (const QString& a : arguments) bytes.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& b : bytes) argv.push_back(b.data());
        const CommandLine commandLine(int(argv.size()), argv.data(), p.name);
        if (commandLine.finished()) return false;
        make(p);
        if (commandLine.applyTo(*w, p.settingsGroups)) return false;
        w->show();
        return QTest::qWaitForWindowActive(w.get());
    }

    void timeOut() {
        auto* countdown = w->findChild<Countdown*>();
        QVERIFY(countdown && countdown->TimerRunning);
        clock.advanceMs(61 * 1000);
        countdown->tick();
    }
};

inline QStringList setArguments(const QStringList& presets) {
    QStringList arguments;
    for (const QString& p : presets) arguments << QStringLiteral("--set") << p;
    return arguments;
}

// The colour in the middle of a radio button's circle or a check box's square, as drawn.
inline QColor indicatorFill(QWidget* control) {
    auto* button = qobject_cast<QAbstractButton*>(control);
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect box = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    return button->grab().toImage().pixelColor(box.center());
}

} // namespace frame::test
