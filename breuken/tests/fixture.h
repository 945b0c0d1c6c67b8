#pragma once
// A Breuken window with a hand-set clock and a repeatable random source, and the pupil's actions.

#include "fraction.h"
#include "window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace breuken::test {

class Fixture {
public:
    std::unique_ptr<frame::ManualClock> clock;
    std::unique_ptr<frame::FixedSeedRandom> random;
    std::unique_ptr<TForm1> w;

    bool open(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0))) {
        clock = std::make_unique<frame::ManualClock>(start);
        random = std::make_unique<frame::FixedSeedRandom>(42);
        w = std::make_unique<TForm1>(frame::Services{clock.get(), random.get()});
        w->show();
        return QTest::qWaitForWindowActive(w.get());
    }
    void close() { w.reset(); }

    QString text(const QString& name) const {
        if (auto* l = w->findChild<QLabel*>(name)) return l->text();
        if (auto* e = w->findChild<QLineEdit*>(name)) return e->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    QString score() const {
        return text(QStringLiteral("Label6")) + QStringLiteral(" OP ") +
               text(QStringLiteral("Label8"));
    }
    QString counter() const { return text(QStringLiteral("Reeksteller")); }
    // The whole sheet as text, to see whether a new one was made.
    QString sheet() const {
        QString s;
        for (const auto& r : w->rows)
            s += r.teller->text() + u'/' + r.noemer->text() + u' ' + r.getal->text() + u' ';
        return s;
    }
    QString rightAnswer(int row) const { return w->ExpectedAnswerText[row - 1]; }
    void answerRow(int row, const QString& answer) {
        QTest::mouseClick(w->answer(row), Qt::LeftButton);
        QTest::keyClicks(w->answer(row), answer);
    }
    // Click into a settings field, type, and leave it by clicking an answer.
    void enterSetting(frame::SettingsField* field, const QString& typed) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(field, typed);
        QTest::mouseClick(w->answer(5), Qt::LeftButton);
    }
    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }
    void tick(qint64 ms) {
        clock->advanceMs(ms);
        w->Timer1Timer();
    }
};

} // namespace breuken::test
