// Drawing splitting exercises and judging a typed right part.
#include "splitting.h"

#include <gtest/gtest.h>

#include <set>

using namespace splitsen;

namespace {

// Answers every draw with the largest value it may give (or the smallest), and counts the draws.
class ExtremeRandom : public frame::RandomSource {
public:
    explicit ExtremeRandom(bool largest) : largest_(largest) {}
    int Random(int n) override {
        ++draws;
        return largest_ && n > 0 ? n - 1 : 0;
    }
    void Reseed() override {}
    int draws = 0;

private:
    bool largest_;
};

void expectConsistent(const Exercise& e) {
    EXPECT_EQ(e.SplitNumber, e.LeftPart + e.ExpectedRightPart);
}

TEST(NewExercise, WithoutSmallerNumbersSplitsTheMaximumWithEveryLeftPartFromZero) {
    std::set<int> lefts;
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        frame::FixedSeedRandom random(seed);
        const Exercise e = NewExercise(5, false, random);
        EXPECT_EQ(e.SplitNumber, 5);
        EXPECT_GE(e.LeftPart, 0);
        EXPECT_LE(e.LeftPart, 4);
        EXPECT_GE(e.ExpectedRightPart, 1);
        expectConsistent(e);
        lefts.insert(e.LeftPart);
    }
    EXPECT_EQ(lefts, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(NewExercise, WithSmallerNumbersDrawsEveryNumberFromOneToTheMaximum) {
    std::set<int> numbers;
    for (std::uint32_t seed = 0; seed < 500; ++seed) {
        frame::FixedSeedRandom random(seed);
        const Exercise e = NewExercise(6, true, random);
        EXPECT_GE(e.SplitNumber, 1);
        EXPECT_LE(e.SplitNumber, 6);
        EXPECT_GE(e.LeftPart, 0);
        EXPECT_LT(e.LeftPart, e.SplitNumber);
        expectConsistent(e);
        numbers.insert(e.SplitNumber);
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(NewExercise, TheLargestMaximumStaysInRange) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        frame::FixedSeedRandom random(seed);
        const Exercise e = NewExercise(999999, seed % 2 == 0, random);
        EXPECT_GE(e.SplitNumber, 1);
        EXPECT_LE(e.SplitNumber, 999999);
        EXPECT_GE(e.ExpectedRightPart, 1);
        EXPECT_LE(e.ExpectedRightPart, e.SplitNumber);
        expectConsistent(e);
    }
}

// Small and odd maxima, with the draws at both ends of their range: every exercise is still a
// sound sum, and one or two draws are all it takes.
struct SmallCase {
    int maximum;
    bool alsoSmaller;
    bool largest; // draws give their largest value, else their smallest
    Exercise expected;
    int draws;
};

class SmallMaximum : public testing::TestWithParam<SmallCase> {};

TEST_P(SmallMaximum, GivesASoundExerciseInOneOrTwoDraws) {
    const SmallCase& c = GetParam();
    ExtremeRandom random(c.largest);
    const Exercise e = NewExercise(c.maximum, c.alsoSmaller, random);
    EXPECT_EQ(e.SplitNumber, c.expected.SplitNumber);
    EXPECT_EQ(e.LeftPart, c.expected.LeftPart);
    EXPECT_EQ(e.ExpectedRightPart, c.expected.ExpectedRightPart);
    EXPECT_EQ(random.draws, c.draws);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmallMaximum,
    testing::Values(
        // maximum 1: always 1 = 0 + 1
        SmallCase{1, false, true, {1, 0, 1}, 1}, SmallCase{1, true, true, {1, 0, 1}, 2},
        // maximum 0: 0 = 0 + 0, and 1 = 0 + 1 when smaller numbers are drilled
        SmallCase{0, false, true, {0, 0, 0}, 1}, SmallCase{0, true, true, {1, 0, 1}, 2},
        // a negative maximum acts as 0
        SmallCase{-7, false, true, {0, 0, 0}, 1}, SmallCase{-999999, true, false, {1, 0, 1}, 2},
        // the ends of the ranges
        SmallCase{5, false, true, {5, 4, 1}, 1}, SmallCase{5, false, false, {5, 0, 5}, 1},
        SmallCase{5, true, true, {5, 4, 1}, 2}, SmallCase{5, true, false, {1, 0, 1}, 2}));

struct AnswerCase {
    const char* answer;
    int expected;
    Verdict verdict;
};

TEST(CheckAnswer, JudgesWholeNumbersAndRejectsTheRest) {
    const AnswerCase cases[] = {
        {"", 3, Verdict::Empty},
        {"3", 3, Verdict::Right},
        {"03", 3, Verdict::Right},
        {"+3", 3, Verdict::Right},
        {"0", 0, Verdict::Right},
        {"4", 3, Verdict::Wrong},
        {"-3", 3, Verdict::Wrong},
        {"abc", 3, Verdict::NotWhole},
        {"3,0", 3, Verdict::NotWhole},
        {"3.0", 3, Verdict::NotWhole},
        {"3 3", 3, Verdict::NotWhole},
        {"-", 3, Verdict::NotWhole},
        {"2147483648", 3, Verdict::NotWhole},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(CheckAnswer(QString::fromLatin1(c.answer), c.expected), c.verdict) << c.answer;
}

} // namespace
