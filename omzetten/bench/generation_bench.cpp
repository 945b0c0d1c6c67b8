// One sheet (ten rows) of conversion exercises under default and hard settings.
#include "conversion.h"

#include <benchmark/benchmark.h>

namespace {

void conversionSheet(benchmark::State& state, omzetten::ConversionSettings settings) {
    frame::FixedSeedRandom random(1);
    for (auto _ : state) {
        for (int row = 0; row < 10; ++row)
            benchmark::DoNotOptimize(omzetten::GenerateRow(settings, random));
    }
}

omzetten::ConversionSettings conversion(bool worst) {
    omzetten::ConversionSettings s;
    if (worst) { // every choice at its widest: the largest values, decimals, all units, both ways
        s.maxValue = 999999;
        s.simple = false;
        s.withDecimals = true;
        s.measures.fill(true);
        s.prefixes.fill(true);
    }
    return s;
}

} // namespace

BENCHMARK_CAPTURE(conversionSheet, omzetten_default_settings, conversion(false))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(conversionSheet, omzetten_worst_settings, conversion(true))
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
