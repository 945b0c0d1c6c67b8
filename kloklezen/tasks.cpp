/*
 * Draws exercise task times, steps the hands toward them and checks answers, all on plain values
 * with no widgets. drawTask picks the hour, then the minute from the time set, then the second,
 * and last zeroes what the notation style cannot show. animationStep moves a copy of the hands one
 * unit per tick, and animationTicks counts those ticks. checkTypedAnswer parses each field with
 * parseWholeNumber and compares it with expectedTypedHour and the task, while checkHands compares
 * hand positions. Both fill an AnswerCheck whose correct flag comes from allRight, so a field left
 * NotExamined never makes an answer wrong.
 */
#include "tasks.h"

#include <limits>

namespace kloklezen {

int effectiveNotationStyle(int style, TimeSet timeSet) {
    // Only style 1 is lifted, and only for half hours or quarters: (1, Kwartieren) gives 2, while
    // (1, Minuten) stays 1 and drawTask then zeroes the minute.
    if (style == 1 && (timeSet == TimeSet::HalveUren || timeSet == TimeSet::Kwartieren)) return 2;
    return style;
}

TaskTime drawTask(const TaskSettings& s, int previousHour, frame::RandomSource& random) {
    random.Reseed();
    const int hourRange = s.twentyFour ? 24 : 12;
    TaskTime t;
    t.TaskHour = random.Random(hourRange);
    // A previousHour outside 0..hourRange-1 never matches, so the loop ends at once. After
    // kMaxHourRedraws equal draws the hour is the next one, wrapping: previous 11 on the 12-hour
    // clock gives 0.
    for (int redraws = 0; t.TaskHour == previousHour; ++redraws) {
        if (redraws == kMaxHourRedraws) {
            t.TaskHour = (previousHour + 1) % hourRange;
            break;
        }
        t.TaskHour = random.Random(hourRange);
    }
    switch (s.timeSet) {
    case TimeSet::Uren:
        break;
    case TimeSet::HalveUren:
        // Scaling the draw by 30 keeps the minute on a half-hour step, as 15 does for quarters
        // below.
        t.TaskMinute = random.Random(2) * 30;
        break;
    case TimeSet::Kwartieren:
        t.TaskMinute = random.Random(4) * 15;
        break;
    case TimeSet::Minuten:
        t.TaskMinute = random.Random(60);
        break;
    }
    // Without both conditions TaskSecond keeps its default 0.
    if (s.secondsOn && s.timeSet == TimeSet::Minuten) t.TaskSecond = random.Random(60);
    // The style limits come after all draws, so a style-1 task is a whole hour even when the time
    // set is Minuten.
    if (s.notationStyle == 1) {
        t.TaskMinute = 0;
        t.TaskSecond = 0;
    } else if (s.notationStyle == 2) {
        t.TaskSecond = 0;
    }
    return t;
}

QString morningAfternoonText(int taskHour, bool twentyFour) {
    if (!twentyFour) return {};
    // Hours 0..11 are morning, 12..23 afternoon.
    return taskHour < 12 ? QStringLiteral("In de voormiddag") : QStringLiteral("In de namiddag");
}

bool animationStep(Animation& a, const TaskTime& target) {
    // The target hour is folded onto the 12-hour dial in place, so a target of 15 becomes 3.
    if (a.AnimTargetHour > 11) a.AnimTargetHour -= 12;
    // Each hand only moves forward with wrap-around: a minute of 58 heading for 2 passes 59, 0, 1
    // and 2.
    if (a.AnimHour != a.AnimTargetHour) a.AnimHour = (a.AnimHour + 1) % 12;
    if (a.AnimMinute != target.TaskMinute) a.AnimMinute = (a.AnimMinute + 1) % 60;
    if (a.AnimSecond != target.TaskSecond) a.AnimSecond = (a.AnimSecond + 1) % 60;
    return a.AnimHour == a.AnimTargetHour && a.AnimMinute == target.TaskMinute &&
           a.AnimSecond == target.TaskSecond;
}

// The Animation is a copy, so the caller's hands stay put. Hour 0 toward 2 with minute and second
// already there: the first step reaches 1 (ticks becomes 2), the second reaches 2, giving 2. A run
// already at its target still counts 1.
int animationTicks(Animation a, const TaskTime& target) {
    int ticks = 1;
    while (!animationStep(a, target) && ticks < 100) ++ticks;
    return ticks;
}

std::optional<int> parseWholeNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // An empty text or a lone sign is not a number.
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        // The bound during the loop allows one past INT_MAX, so "-2147483648" parses; the range
        // check after the sign then rejects "+2147483648".
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(value);
}

int expectedTypedHour(int taskHour, bool twelveHour) {
    if (!twelveHour) return taskHour;
    int hour = taskHour > 12 ? taskHour - 12 : taskHour;
    // On the 12-hour clock 13..23 lose 12 and 0 is typed as 12: task hour 0 expects 12, 15 expects
    // 3, 12 stays 12.
    return hour == 0 ? 12 : hour;
}

namespace {
FieldVerdict verdict(bool right) {
    return right ? FieldVerdict::Right : FieldVerdict::Wrong;
}
// Only Wrong fails, so NotExamined fields count as right.
bool allRight(const AnswerCheck& c) {
    for (FieldVerdict v : c.verdicts)
        if (v == FieldVerdict::Wrong) return false;
    return true;
}
} // namespace

AnswerCheck checkTypedAnswer(const std::array<QString, 3>& fields, const TaskTime& task,
                             int notationStyle, bool twelveHour) {
    AnswerCheck c;
    c.texts = fields;
    // An empty field becomes "0" before parsing, so an empty minute field matches minute 0; the
    // changed texts are returned for display.
    for (QString& t : c.texts)
        if (t.isEmpty()) t = QStringLiteral("0");
    const std::array<int, 3> expected{expectedTypedHour(task.TaskHour, twelveHour), task.TaskMinute,
                                      task.TaskSecond};
    // Styles up to 1 examine the hour only, 2 the hour and minute, anything higher all three; the
    // rest stay NotExamined.
    const int examined = notationStyle <= 1 ? 1 : notationStyle == 2 ? 2 : 3;
    for (int f = 0; f < examined; ++f) {
        const auto value = parseWholeNumber(c.texts[f]);
        // Text that does not parse is judged Wrong.
        c.verdicts[f] = verdict(value && *value == expected[f]);
    }
    c.correct = allRight(c);
    return c;
}

AnswerCheck checkHands(int handHour, int handMinute, int handSecond, const TaskTime& task,
                       bool twentyFour, bool secondsOn) {
    AnswerCheck c;
    // On the 24-hour clock an afternoon task adds 12 to the hand's hour: task 15 with the hour
    // hand at 3 gives 15 and is right.
    const int hour = twentyFour && task.TaskHour > 11 ? handHour + 12 : handHour;
    c.verdicts[0] = verdict(hour == task.TaskHour);
    c.verdicts[1] = verdict(handMinute == task.TaskMinute);
    // A hidden second hand leaves the second NotExamined, so it cannot fail the answer.
    if (secondsOn) c.verdicts[2] = verdict(handSecond == task.TaskSecond);
    c.correct = allRight(c);
    return c;
}

} // namespace kloklezen
