/*
 * Draws a split exercise in one or two random draws and judges a typed right part against the
 * expected one.
 */
#include "splitting.h"

#include "numbers.h"

#include <algorithm>

namespace splitsen {

Exercise NewExercise(int maximum, bool alsoSmaller, frame::RandomSource& random) {
    int n = std::max(maximum, 0);
    if (alsoSmaller) n = 1 + random.Random(n); // Random(0) is 0, so 0 becomes 1
    Exercise e;
    e.SplitNumber = n;
    e.LeftPart = random.Random(n); // 0..n - 1, and 0 when n is 0
    // Because L stays below N, R is at least 1 whenever N is at least 1.
    e.ExpectedRightPart = n - e.LeftPart;
    return e;
}

Verdict CheckAnswer(const QString& answer, int expectedRightPart) {
    if (answer.isEmpty()) return Verdict::Empty;
    const auto value = frame::ParseInteger(answer);
    // Text that is not a whole number lands here, and so does 2147483648, which is too large for
    // an int.
    if (!value) return Verdict::NotWhole;
    return *value == expectedRightPart ? Verdict::Right : Verdict::Wrong;
}

} // namespace splitsen
