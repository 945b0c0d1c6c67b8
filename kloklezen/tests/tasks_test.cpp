// Task draw, the hands' forward run and both checks.
#include "tasks.h"

#include <gtest/gtest.h>

#include <set>

using namespace kloklezen;

namespace {

// Gives the same value for every draw (bounded by n), to drive the redraw loop.
class ConstantRandom : public frame::RandomSource {
public:
    // Stores the value that every later draw returns, within bounds.
    explicit ConstantRandom(int value) : value_(value) {}
    // Clamps to n - 1 so the result stays in [0, n) for positive n, and gives 0 when n is zero or
    // negative. For example, a value of 23 with n 12 returns 11.
    int Random(int n) override { return n > 0 ? std::min(value_, n - 1) : 0; }
    // Reseeding changes nothing, so the value stays fixed for the whole test.
    void Reseed() override {}

private:
    int value_;
};

// Builds the hour, minute and second entry texts, in that order, from UTF-16 literals, as
// checkTypedAnswer takes them.
std::array<QString, 3> fields(const char16_t* h, const char16_t* m, const char16_t* s) {
    return {QString::fromUtf16(h), QString::fromUtf16(m), QString::fromUtf16(s)};
}

} // namespace

// Draws 300 tasks for every combination of time set, style, seconds and clock. Each task must
// differ in hour from the one before, stay within the hour range and keep to the minute step of
// its set. Seconds may be nonzero only for Minuten with seconds on and a style from 3 up. Over the
// 300 draws every hour must come up at least once.
TEST(DrawTask, EveryTimeSetAndStyleStaysWithinItsLimitsAndNeverRepeatsTheHour) {
    const TimeSet sets[] = {TimeSet::Uren, TimeSet::HalveUren, TimeSet::Kwartieren,
                            TimeSet::Minuten};
    for (TimeSet set : sets)
        for (int style = 1; style <= 5; ++style)
            for (bool seconds : {true, false})
                for (bool twentyFour : {true, false}) {
                    // The style passes through effectiveNotationStyle, so style 1 with half hours
                    // or quarters runs as style 2 and its minutes need not be 0.
                    const TaskSettings s{set, effectiveNotationStyle(style, set), seconds,
                                         twentyFour};
                    // The seed depends only on the style, for example 15 for style 2, so each
                    // combination replays the same draws.
                    frame::FixedSeedRandom random(static_cast<std::uint32_t>(style * 7 + 1));
                    int previous = 0; // as at start-up: the first task is never hour 0
                    std::set<int> hours, minutes;
                    for (int n = 0; n < 300; ++n) {
                        const TaskTime t = drawTask(s, previous, random);
                        // ASSERT_* ends this test function at the first failing draw, so one bad
                        // task does not flood the output.
                        ASSERT_NE(t.TaskHour, previous);
                        ASSERT_GE(t.TaskHour, 0);
                        ASSERT_LT(t.TaskHour, twentyFour ? 24 : 12);
                        hours.insert(t.TaskHour);
                        minutes.insert(t.TaskMinute);
                        if (s.notationStyle == 1) {
                            ASSERT_EQ(t.TaskMinute, 0);
                        }
                        // A nonzero second passes only when all three hold: style 3 or higher,
                        // seconds on and the Minuten set.
                        if (s.notationStyle <= 2 || !seconds || set != TimeSet::Minuten) {
                            ASSERT_EQ(t.TaskSecond, 0);
                        }
                        switch (set) {
                        case TimeSet::Uren:
                            ASSERT_EQ(t.TaskMinute, 0);
                            break;
                        case TimeSet::HalveUren:
                            ASSERT_EQ(t.TaskMinute % 30, 0);
                            break;
                        case TimeSet::Kwartieren:
                            ASSERT_EQ(t.TaskMinute % 15, 0);
                            break;
                        case TimeSet::Minuten:
                            ASSERT_LT(t.TaskMinute, 60);
                            break;
                        }
                        previous = t.TaskHour;
                    }
                    // Every hour of the clock must appear, 12 or 24 of them. With Kwartieren all
                    // four quarter minutes must appear as well.
                    EXPECT_EQ(hours.size(), twentyFour ? 24u : 12u);
                    if (set == TimeSet::Kwartieren) {
                        EXPECT_EQ(minutes.size(), 4u);
                    }
                }
}

TEST(DrawTask, StyleOneWithHalfHoursOrQuartersRunsInStyleTwo) {
    EXPECT_EQ(effectiveNotationStyle(1, TimeSet::HalveUren), 2);
    EXPECT_EQ(effectiveNotationStyle(1, TimeSet::Kwartieren), 2);
    EXPECT_EQ(effectiveNotationStyle(1, TimeSet::Minuten), 1);
    EXPECT_EQ(effectiveNotationStyle(1, TimeSet::Uren), 1);
    EXPECT_EQ(effectiveNotationStyle(4, TimeSet::Kwartieren), 4);
}

// The stuck source draws the previous hour every time, so drawTask cannot find another hour by
// drawing. In both cases it returns the hour after the previous one: 5 gives 6, and 23 on the
// 24-hour clock wraps to 0.
TEST(DrawTask, RedrawOfThePreviousHourIsBounded) {
    ConstantRandom stuck(5);
    // The settings are, in order: time set, style, seconds on, and whether the 24-hour clock is
    // used.
    const TaskTime t = drawTask({TimeSet::Uren, 1, true, false}, 5, stuck);
    EXPECT_EQ(t.TaskHour, 6);
    ConstantRandom stuckLast(23);
    EXPECT_EQ(drawTask({TimeSet::Uren, 1, true, true}, 23, stuckLast).TaskHour, 0);
}

// The morning or afternoon text is given only when the second argument is true: 11 is morning and
// 12 is afternoon. On the other clock the text is empty.
TEST(DrawTask, MorningAndAfternoonOnlyOnTheTwentyFourHourClock) {
    EXPECT_EQ(morningAfternoonText(11, true), u"In de voormiddag"_qs);
    EXPECT_EQ(morningAfternoonText(12, true), u"In de namiddag"_qs);
    EXPECT_EQ(morningAfternoonText(17, false), QString());
}

// The run goes forward only. From 10:50 the hour goes 11, 0, 1, 2 and then waits, while the minute
// needs 10 steps to 60 plus 15 more, 25 in all. The larger distance sets the tick count.
TEST(Animation, RunsForwardOnlyAndTakesTheLargestDistanceInTicks) {
    Animation a{10, 50, 0, 2};
    const TaskTime target{2, 15, 0};
    std::vector<int> hours;
    int ticks = 0;
    bool done = false;
    while (!done) {
        done = animationStep(a, target);
        ++ticks;
        hours.push_back(a.AnimHour);
        // Stops the loop if animationStep never reports that it is done.
        ASSERT_LE(ticks, 60);
    }
    EXPECT_EQ(ticks, 25);
    EXPECT_EQ((std::vector<int>(hours.begin(), hours.begin() + 5)),
              (std::vector<int>{11, 0, 1, 2, 2}));
    EXPECT_EQ(a.AnimMinute, 15);
    // animationTicks predicts the same 25 ticks without changing the hands.
    EXPECT_EQ(animationTicks({10, 50, 0, 2}, target), 25);
    // A 24-hour target is reduced; the hands already there stop after one tick.
    EXPECT_EQ(animationTicks({5, 45, 0, 17}, {17, 45, 0}), 1);
    // The longest run: 59 ticks.
    EXPECT_EQ(animationTicks({0, 1, 1, 0}, {0, 0, 0}), 59);
}

// Accepts leading blanks, one optional sign and the digits 0 to 9, over the whole int range. It
// rejects empty input, a lone sign, trailing blanks, any other character, a comma and values
// outside int. A rejected text gives an empty result.
TEST(ParseWholeNumber, LeadingBlanksSignAndDigitsOnly) {
    EXPECT_EQ(parseWholeNumber(u"07"_qs), 7);
    EXPECT_EQ(parseWholeNumber(u" 5"_qs), 5);
    EXPECT_EQ(parseWholeNumber(u"-3"_qs), -3);
    EXPECT_EQ(parseWholeNumber(u"+12"_qs), 12);
    EXPECT_EQ(parseWholeNumber(u"2147483647"_qs), 2147483647);
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    EXPECT_EQ(parseWholeNumber(u"-2147483648"_qs), -2147483647 - 1);
    for (const char16_t* bad : {u"", u" ", u"-", u"5 ", u"a", u"1a", u"1,5", u"2147483648",
                                u"99999999999999999999", u"\u0663"})
        EXPECT_FALSE(parseWholeNumber(QString::fromUtf16(bad)))
            << QString::fromUtf16(bad).toStdString();
}

// The last argument true means the 12-hour clock. A task hour of 0 must be typed as 12, and 0 is
// wrong. Style 2 does not examine seconds, and its empty text comes back as "0".
TEST(CheckTypedAnswer, TwelveHourClockTakesTwelveForTwelveOClock) {
    const TaskTime task{0, 30, 0};
    AnswerCheck c = checkTypedAnswer(fields(u"12", u"30", u""), task, 2, true);
    EXPECT_TRUE(c.correct);
    c = checkTypedAnswer(fields(u"0", u"30", u""), task, 2, true);
    EXPECT_FALSE(c.correct);
    EXPECT_EQ(c.verdicts[0], FieldVerdict::Wrong);
    EXPECT_EQ(c.verdicts[1], FieldVerdict::Right);
    EXPECT_EQ(c.verdicts[2], FieldVerdict::NotExamined);
    EXPECT_EQ(c.texts[2], u"0"_qs);
}

// On the 24-hour clock only the full hour is right: 17 passes and 5 fails. With the last flag
// true, 5 passes for the task at 17.
TEST(CheckTypedAnswer, TwentyFourHourClockTakesTheHourItself) {
    const TaskTime task{17, 45, 0};
    EXPECT_TRUE(checkTypedAnswer(fields(u"17", u"45", u""), task, 2, false).correct);
    EXPECT_FALSE(checkTypedAnswer(fields(u"5", u"45", u""), task, 2, false).correct);
    EXPECT_TRUE(checkTypedAnswer(fields(u"5", u"45", u""), task, 2, true).correct);
}

// The task is 3:00 with entries "03", empty and "x". Every style examines the hour. Style 1 stops
// there, style 2 adds the minute, and styles 3 to 5 also examine the second, where the letter
// fails. An empty minute is read as 0 and given back as "0".
TEST(CheckTypedAnswer, EachStyleExaminesItsFields) {
    const TaskTime task{3, 0, 0};
    struct Case {
        int style;
        std::array<FieldVerdict, 3> verdicts;
    };
    const FieldVerdict R = FieldVerdict::Right, W = FieldVerdict::Wrong,
                       N = FieldVerdict::NotExamined;
    // The hour is right, the minute field is empty (so 0, right), the second holds a letter.
    const Case cases[] = {
        {1, {R, N, N}}, {2, {R, R, N}}, {3, {R, R, W}}, {4, {R, R, W}}, {5, {R, R, W}}};
    for (const Case& c : cases) {
        const AnswerCheck check = checkTypedAnswer(fields(u"03", u"", u"x"), task, c.style, true);
        EXPECT_EQ(check.verdicts, c.verdicts) << c.style;
        EXPECT_EQ(check.correct, c.style <= 2) << c.style;
        EXPECT_EQ(check.texts[1], u"0"_qs);
        EXPECT_EQ(check.texts[2], u"x"_qs);
    }
    // A letter in the hour field makes the answer wrong even when the other fields hold 0.
    EXPECT_FALSE(checkTypedAnswer(fields(u"a", u"0", u"0"), task, 5, true).correct);
}

// The hands are given as hour 0 to 11, minute and second. The fifth flag is the 24-hour clock and
// the last decides whether the second is examined: with it false, the second hand at 33 does not
// matter.
TEST(CheckHands, HourByPositionMinuteAndSecondOnlyWhenShown) {
    // 12-hour clock, task 0:15: hour hand on 12 (hour 0), minute on 15.
    EXPECT_TRUE(checkHands(0, 15, 33, {0, 15, 0}, false, false).correct);
    EXPECT_FALSE(checkHands(0, 15, 33, {0, 15, 0}, false, true).correct);
    // 24-hour clock: 17:45 by the hour hand on 5, and 5:45 too.
    EXPECT_TRUE(checkHands(5, 45, 0, {17, 45, 0}, true, true).correct);
    EXPECT_TRUE(checkHands(5, 45, 0, {5, 45, 0}, true, true).correct);
    // Twelve o'clock on the 24-hour clock: hand on 12 (0) plus 12.
    EXPECT_TRUE(checkHands(0, 0, 0, {12, 0, 0}, true, true).correct);
    // The hour hand on 4 is wrong for 17:45 while the minute is right. The second is not examined,
    // so the answer fails on the hour alone.
    const AnswerCheck c = checkHands(4, 45, 0, {17, 45, 0}, true, false);
    EXPECT_EQ(c.verdicts[0], FieldVerdict::Wrong);
    EXPECT_EQ(c.verdicts[1], FieldVerdict::Right);
    EXPECT_EQ(c.verdicts[2], FieldVerdict::NotExamined);
    EXPECT_FALSE(c.correct);
}
