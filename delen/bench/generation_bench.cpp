// One sheet (ten rows) of division exercises under default and hard settings.
#include "division.h"

#include <benchmark/benchmark.h>

namespace {

void sheet(benchmark::State& state, delen::DivisionSettings settings) {
    frame::FixedSeedRandom random(1);
    for (auto _ : state) {
        for (int row = 0; row < 10; ++row)
            benchmark::DoNotOptimize(delen::GenerateRow(settings, random));
    }
}

delen::DivisionSettings settings(int m1, int m2, int mq, bool whole = true, int digits = 0,
                                 delen::Signs signs = delen::Signs::Positive) {
    delen::DivisionSettings s;
    s.maxDividend = m1;
    s.maxDivisor = m2;
    s.maxQuotient = mq;
    s.wholeNumbers = whole;
    s.digitsAfterComma = digits;
    s.signs = signs;
    return s;
}

} // namespace

BENCHMARK_CAPTURE(sheet, default_settings, settings(10, 10, 10))->Unit(benchmark::kMicrosecond);
// Whole numbers with a wide dividend and a narrow divisor: few random candidates are admissible.
BENCHMARK_CAPTURE(sheet, worst_whole_999999_by_10, settings(999999, 10, 10))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sheet, worst_whole_999999_by_10_no_limit, settings(999999, 10, 0))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sheet, decimals_3_digits, settings(1000, 100, 0, false, 3))
    ->Unit(benchmark::kMicrosecond);
// Nothing admissible at all: every row falls back to being built directly.
BENCHMARK_CAPTURE(sheet, no_admissible_divisor, settings(999999, 0, 10))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sheet, negative_whole_wide,
                  settings(999999, 999999, 0, true, 0, delen::Signs::Negative))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
