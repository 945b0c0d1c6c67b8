#pragma once
// Any program's window, opened with a hand-set clock and a repeatable random source, for the tests
// that run once against every window that has a piece of the frame. Controls are found by their
// layout name, so the tests read what every window shows in the same way.

#include "clock.h"
#include "programrecord.h"
#include "random.h"
#include "services.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace frame::test {

class OpenedWindow {
public:
    // Opens the window, shown and active, with the clock at `start` (10:00 on a school day unless
    // given) and the random source on `seed`.
    template <class Window>
    bool open(int seed = 42, QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0))) {
        return open(makeWindowOf<Window>, seed, start);
    }
    // The same, with the window of a program's record.
    bool open(const ProgramRecord& program, int seed = 42,
              QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0))) {
        return open(program.makeWindow, seed, start);
    }
    void close() {
        w_.reset();
        random_.reset();
        clock_.reset();
    }

    QWidget* window() const { return w_.get(); }
    ManualClock* clock() const { return clock_.get(); }
    template <class Window> Window* as() const { return static_cast<Window*>(w_.get()); }
    // The control with this layout name; "Form1" is the window itself.
    QWidget* control(const QString& name) const {
        if (name == u"Form1") return w_.get();
        return w_->findChild<QWidget*>(name);
    }
    QString text(const QString& name) const {
        if (auto* l = qobject_cast<QLabel*>(control(name))) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(control(name))) return e->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    // The score panel, e.g. "0 OP 10".
    QString score() const {
        return text(QStringLiteral("Label6")) + QStringLiteral(" OP ") +
               text(QStringLiteral("Label8"));
    }
    // The series as the window shows it: the series counter where the window has one, and the
    // score panel, e.g. "1 | 0 OP 10".
    QString series() const {
        QString s;
        if (control(QStringLiteral("Reeksteller")))
            s = text(QStringLiteral("Reeksteller")) + QStringLiteral(" | ");
        return s + score();
    }

private:
    bool open(const std::function<std::unique_ptr<QWidget>(Services)>& make, int seed,
              QDateTime start) {
        clock_ = std::make_unique<ManualClock>(start);
        random_ = std::make_unique<FixedSeedRandom>(seed);
        w_ = make(Services{clock_.get(), random_.get()});
        w_->show();
        if (!QTest::qWaitForWindowExposed(w_.get())) return false;
        w_->activateWindow();
        return QTest::qWaitForWindowActive(w_.get());
    }

    std::unique_ptr<ManualClock> clock_;
    std::unique_ptr<FixedSeedRandom> random_;
    std::unique_ptr<QWidget> w_;
};

// Moves the mouse to `at` inside `control`, coming from the point beside it: a move to where the
// mouse already is would be no move.
inline void moveMouse(QWidget* control, QPoint at) {
    QTest::mouseMove(control, at + QPoint(at.x() > 0 ? -1 : 1, 0));
    QTest::mouseMove(control, at);
}

} // namespace frame::test
