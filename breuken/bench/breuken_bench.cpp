// Breuken: one sheet (five rows) of fraction exercises under default and hard settings, and the
// generation of a print run.
#include "fraction.h"

#include <benchmark/benchmark.h>

namespace {

using breuken::FractionSettings;
using breuken::Signs;

void rows(benchmark::State& state, FractionSettings settings, int count) {
    frame::FixedSeedRandom random(1);
    for (auto _ : state) {
        for (int row = 0; row < count; ++row)
            benchmark::DoNotOptimize(breuken::GenerateRow(settings, random));
    }
}

void sheet(benchmark::State& state, FractionSettings settings) {
    rows(state, settings, 5);
}

FractionSettings settings(int maxT, int maxN, int maxG, bool whole = true, int digits = 0,
                          Signs signs = Signs::Positive, bool tBelowN = true) {
    FractionSettings s;
    s.maxNumerator = maxT;
    s.maxDenominator = maxN;
    s.maxNumber = maxG;
    s.wholeNumbers = whole;
    s.digitsAfterComma = digits;
    s.signs = signs;
    s.numeratorNotAboveDenominator = tBelowN;
    return s;
}

constexpr int kLargest = 2147483647;

} // namespace

BENCHMARK_CAPTURE(sheet, default_settings, settings(10, 10, 10))->Unit(benchmark::kMicrosecond);
// The worst found: whole numbers with the largest number and denominator. Every attempt looks for
// the divisors of a number up to 2 147 483 647 (up to its square root, 46 341), and prime numbers
// are thrown away nine times in ten (their only divisors are 1 and themselves).
BENCHMARK_CAPTURE(sheet, worst_whole_largest_number_and_denominator,
                  settings(999999, 999999, kLargest))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sheet, whole_largest_all,
                  settings(kLargest, kLargest, kLargest, true, 0, Signs::Mixed, false))
    ->Unit(benchmark::kMicrosecond);
// Literal redrawing needs about 500 000 numerator draws a row here (and half the numbers are odd).
BENCHMARK_CAPTURE(sheet, whole_numerator_999999_denominator_2, settings(999999, 2, kLargest))
    ->Unit(benchmark::kMicrosecond);
// Only 2 and 4 survive; most attempts are thrown away.
BENCHMARK_CAPTURE(sheet, whole_smallest_settings, settings(999999, 2, 4))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sheet, decimals_3_digits_largest,
                  settings(999999, 999999, kLargest, false, 3, Signs::Mixed, false))
    ->Unit(benchmark::kMicrosecond);

// The print run makes twelve exercises; forty are timed as well, for comparison with the programs
// that print forty.
BENCHMARK_CAPTURE(rows, print_run_12_worst, settings(999999, 999999, kLargest), 12)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rows, print_run_40_worst, settings(999999, 999999, kLargest), 40)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(rows, print_run_40_default, settings(10, 10, 10), 40)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
