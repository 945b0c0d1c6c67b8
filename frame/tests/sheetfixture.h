#pragma once
// A worksheet window, opened as every window is in the tests, and the pupil's actions. Each
// worksheet program's test fixture adds what reads its own rows.

#include "openedwindow.h"
#include "services.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace frame::test {

template <class Window> class SheetFixture : public OpenedWindow {
public:
    Window* w = nullptr;

    bool open(QDateTime start = QDateTime(QDate(2026, 3, 2), QTime(10, 0))) {
        const bool opened = OpenedWindow::open<Window>(42, start);
        w = as<Window>();
        return opened;
    }
    void close() {
        w = nullptr;
        OpenedWindow::close();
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
        clock()->advanceMs(ms);
        w->timedRun->Timer1Timer();
    }
};

} // namespace frame::test
