#pragma once
// A worksheet window with a hand-set clock and a repeatable random source, and the pupil's
// actions. Each worksheet program's test fixture adds what reads its own rows.

#include "services.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace frame::test {

template <class Window> class SheetFixture {
public:
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<FixedSeedRandom> random;
    std::unique_ptr<Window> w;

    bool open(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0))) {
        clock = std::make_unique<ManualClock>(start);
        random = std::make_unique<FixedSeedRandom>(42);
        w = std::make_unique<Window>(Services{clock.get(), random.get()});
        w->show();
        return QTest::qWaitForWindowActive(w.get());
    }
    void close() { w.reset(); }

    QString text(const QString& name) const {
        if (auto* l = w->template findChild<QLabel*>(name)) return l->text();
        if (auto* e = w->template findChild<QLineEdit*>(name)) return e->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    QString score() const {
        return text(QStringLiteral("Label6")) + QStringLiteral(" OP ") +
               text(QStringLiteral("Label8"));
    }
    QString counter() const { return text(QStringLiteral("Reeksteller")); }
    void answerRow(int row, const QString& answer) {
        QTest::mouseClick(w->answer(row), Qt::LeftButton);
        QTest::keyClicks(w->answer(row), answer);
    }
    // Click into a settings field, type, and leave it by clicking an answer.
    void enterSetting(QLineEdit* field, const QString& typed) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, typed);
        QTest::mouseClick(w->answer(5), Qt::LeftButton);
    }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    void tick(qint64 ms) {
        clock->advanceMs(ms);
        w->timedRun->Timer1Timer();
    }
};

} // namespace frame::test
