#pragma once
// The clock exercises on plain values: drawing a task time, the forward run of the hands to it,
// and checking a typed time (analog to digital) or the hand positions (digital to analog).

#include "random.h"

#include <QString>
#include <array>
#include <optional>

namespace kloklezen {

// The time sets of the choice panel, in the order of their radio buttons.
enum class TimeSet { Uren, HalveUren, Kwartieren, Minuten };

// What a task draw depends on.
struct TaskSettings {
    TimeSet timeSet = TimeSet::Uren;
    int notationStyle = 1; // 1..5
    bool secondsOn = true; // SecondenAan
    bool twentyFour = false;
};

struct TaskTime {
    int TaskHour = 0; // 0..11, or 0..23 on the 24-hour clock
    int TaskMinute = 0;
    int TaskSecond = 0;
    friend bool operator==(const TaskTime&, const TaskTime&) = default;
};

// Style 1 has no field for minutes: with half hours or quarters it would be unanswerable, so the
// exercise runs in style 2 instead.
int effectiveNotationStyle(int style, TimeSet timeSet);

// Draws the next task. The hour never equals `previousHour` (so the first task after start-up,
// with previous hour 0, is never 0). The redraw is bounded: after many equal draws the next hour
// after the previous one is taken. The notation limits are applied to the result (style 1: whole
// hours; style 2: no seconds).
inline constexpr int kMaxHourRedraws = 1000;
TaskTime drawTask(const TaskSettings& settings, int previousHour, frame::RandomSource& random);

// "In de voormiddag" / "In de namiddag" on the 24-hour clock, empty on the 12-hour clock.
QString morningAfternoonText(int taskHour, bool twentyFour);

// The hands' run toward a task: every tick each hand that is not yet there moves one unit forward
// (the hour 0..11, minutes and seconds 0..59, wrapping).
struct Animation {
    int AnimHour = 0;
    int AnimMinute = 0;
    int AnimSecond = 0;
    int AnimTargetHour = 0;
};
// One tick. Returns true when all three have reached the target (the run is over).
bool animationStep(Animation& a, const TaskTime& target);
// How many ticks a run from the given hand values takes (at least one).
int animationTicks(Animation a, const TaskTime& target);

// A field of the answer as the pupil typed it: optional leading blanks, an optional sign and
// decimal digits ("07" is 7). Anything else, or a value outside 32 bits, is not a number.
std::optional<int> parseWholeNumber(const QString& text);

enum class FieldVerdict { NotExamined, Right, Wrong };

struct AnswerCheck {
    std::array<FieldVerdict, 3> verdicts{}; // hour, minute, second
    bool correct = false;                   // LastAnswerCorrect
    std::array<QString, 3> texts;           // the field texts after the check ("" became "0")
};

// Analog to digital: the three typed fields against the task, examined as the style asks (1: hour,
// 2: hour and minute, 3..5: all three). On the 12-hour clock twelve o'clock is typed 12.
AnswerCheck checkTypedAnswer(const std::array<QString, 3>& fields, const TaskTime& task,
                             int notationStyle, bool twelveHour);

// The expected hour as typed in the analog-to-digital direction.
int expectedTypedHour(int taskHour, bool twelveHour);

// Digital to analog: the hand values against the task. On the 24-hour clock an afternoon task is
// answered by the hour hand's position alone. The second hand counts only while it is shown.
AnswerCheck checkHands(int handHour, int handMinute, int handSecond, const TaskTime& task,
                       bool twentyFour, bool secondsOn);

} // namespace kloklezen
