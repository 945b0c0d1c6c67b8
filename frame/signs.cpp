/*
 * Keeps the three sign boxes one non-empty choice and reads which sign option it picks.
 */
#include "signs.h"

namespace frame {

SignTicks signRule(SignTicks ticks, int clicked) {
    if (ticks[clicked]) {
        for (int other = 0; other < 3; ++other)
            if (other != clicked) ticks[other] = false;
    }
    if (!ticks[0] && !ticks[1] && !ticks[2]) ticks[0] = true;
    return ticks;
}

Signs signsOf(const SignTicks& ticks) {
    // Positief is the fallback, also when no box is ticked.
    if (ticks[1]) return Signs::Negative;
    if (ticks[2]) return Signs::Mixed;
    return Signs::Positive;
}

} // namespace frame
