// Fuzz target for Kloklezen's checks. The first four bytes give the task (hour, minute, second)
// and the settings (notation style, 12- or 24-hour clock); the rest is a text (UTF-8) of up to
// three lines: the hour, minute and second fields as typed. The check must never crash, must only
// fill empty fields with "0", must judge its own output the same way, must accept the time typed
// as the notation asks (also with a leading zero, blank or plus sign), and must accept hands set
// to the task.

#include "check.h"
#include "tasks.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

using fuzz::quoted;
using namespace Qt::Literals::StringLiterals;
using namespace kloklezen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4 || size > 4096) return -1;
    const bool twelveHour = (data[3] & 0x80) == 0;
    const int style = data[3] % 5 + 1;
    const TaskTime task{data[0] % (twelveHour ? 12 : 24), data[1] % 60,
                        style >= 3 ? data[2] % 60 : 0};
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 4), static_cast<qsizetype>(size - 4))
            .split(u'\n');
    const std::array<QString, 3> typed{lines.value(0), lines.value(1), lines.value(2)};
    const QString row = u"%1:%2:%3 style %4 %5 h, typed "_s.arg(task.TaskHour)
                            .arg(task.TaskMinute)
                            .arg(task.TaskSecond)
                            .arg(style)
                            .arg(twelveHour ? 12 : 24) +
                        quoted(typed[0]) + u" "_s + quoted(typed[1]) + u" "_s + quoted(typed[2]);

    const AnswerCheck c = checkTypedAnswer(typed, task, style, twelveHour);
    bool anyWrong = false;
    for (int f = 0; f < 3; ++f) {
        FUZZ_CHECK(c.texts[f] == (typed[f].isEmpty() ? u"0"_s : typed[f]), row);
        const bool examined = f < (style == 1 ? 1 : style == 2 ? 2 : 3);
        FUZZ_CHECK((c.verdicts[f] != FieldVerdict::NotExamined) == examined, row);
        if (c.verdicts[f] == FieldVerdict::Wrong) anyWrong = true;
        const auto value = parseWholeNumber(c.texts[f]);
        if (c.verdicts[f] == FieldVerdict::Right) FUZZ_CHECK(value.has_value(), row);
    }
    FUZZ_CHECK(c.correct == !anyWrong, row);
    const AnswerCheck again = checkTypedAnswer(c.texts, task, style, twelveHour);
    FUZZ_CHECK(again.verdicts == c.verdicts && again.texts == c.texts, row);

    const int hour = expectedTypedHour(task.TaskHour, twelveHour);
    FUZZ_CHECK(twelveHour ? hour >= 1 && hour <= 12 : hour == task.TaskHour, row);
    const std::array<int, 3> values{hour, task.TaskMinute, task.TaskSecond};
    for (const QString& prefix : {u""_s, u"0"_s, u" "_s, u"+"_s}) {
        std::array<QString, 3> right;
        for (int f = 0; f < 3; ++f) right[f] = prefix + QString::number(values[f]);
        FUZZ_CHECK(checkTypedAnswer(right, task, style, twelveHour).correct,
                   row + u" refuses the right time with "_s + quoted(prefix));
    }
    FUZZ_CHECK(
        checkHands(task.TaskHour % 12, task.TaskMinute, task.TaskSecond, task, !twelveHour, true)
            .correct,
        row + u" refuses the hands on the task"_s);
    return 0;
}
