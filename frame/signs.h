#pragma once
// The sign option of the exercises and the rule of the three boxes that choose it.

#include <array>

namespace frame {

// Positive numbers only, negative numbers only, or a random sign for each number.
enum class Signs { Positive, Negative, Mixed };

// The ticks of the three sign boxes, in the order Positief, Negatief, PositiefNegatief.
using SignTicks = std::array<bool, 3>;

// The three boxes act as one choice that cannot be left empty. `ticks` holds the boxes just after
// box `clicked` (0 to 2) was ticked or unticked; the result is what they must show: a ticked box
// unticks the other two, and when none is ticked, Positief is ticked.
SignTicks signRule(SignTicks ticks, int clicked);

// The option the boxes choose.
Signs signsOf(const SignTicks& ticks);

} // namespace frame
