#pragma once
// Splitting a number into two parts: drawing one exercise and judging a typed right part.
// Pure logic on plain values; the window writes the numbers into its labels.

#include "random.h"

#include <QString>

namespace splitsen {

struct Exercise {
    int SplitNumber = 0;       // N, the number to split
    int LeftPart = 0;          // L, given
    int ExpectedRightPart = 0; // R = N - L, typed by the pupil
};

// Draws one exercise. Without `alsoSmaller` the maximum itself is split; with it the number to
// split is drawn from 1..maximum. The left part is drawn from 0..N - 1, so the right part lies in
// 1..N. A maximum of 0 gives 0 = 0 + 0 (1 = 0 + 1 with `alsoSmaller`); a negative maximum acts as
// 0. Exactly one or two draws, whatever the maximum.
Exercise NewExercise(int maximum, bool alsoSmaller, frame::RandomSource& random);

// What the "?" shows for a typed right part (already trimmed).
enum class Verdict {
    Empty,    // nothing typed: nothing happens
    Right,    // a whole number equal to the expected part
    Wrong,    // another whole number
    NotWhole, // anything else: the field is emptied
};
Verdict CheckAnswer(const QString& answer, int expectedRightPart);

} // namespace splitsen
