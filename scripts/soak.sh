#!/usr/bin/env bash
# The long random-event run: the random pupil on every program's window, under AddressSanitizer
# and UndefinedBehaviorSanitizer, over the seeds given, two runs at a time.
#
#   bash scripts/soak.sh [EVENTS] [SEED...]
#
# EVENTS defaults to 20000 events per run, the seeds to ten that the tests do not use. Each run's
# whole output is kept in build-asan/soak/<program>-<seed>.log; a failing run's log says how to
# replay it. The last line reads "N events, P programs, F failures"; the exit status is 1 when a
# run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-20000}
shift || true
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(6101 6102 6103 6104 6105 6106 6107 6108 6109 6110)
case "$events" in
  '' | *[!0-9]*) echo "usage: $0 [EVENTS] [SEED...]" >&2; exit 2 ;;
esac

. scripts/phases.sh # the compiler cache, as the test command uses it
phase "packages"
bash scripts/deps.sh test
phase "sanitizer build"
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_launcher" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 $sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    -DREKENEN_TESTS=ON -DREKENEN_BENCH=OFF -DREKENEN_FUZZ=OFF >/dev/null
cmake --build build-asan --target monkey_tests

phase "runs"
binary=$PWD/build-asan/monkey/monkey_tests
logs=$PWD/build-asan/soak
rm -rf "$logs"
mkdir -p "$logs"
# The programs of the random-event table, from a run of one event each. That run must pass
# whole: a crash in it would otherwise leave the programs after it out of the soak.
listing=$(QT_QPA_PLATFORM=offscreen MONKEY_SEED=1 MONKEY_EVENTS=1 \
    "$binary" randomEventsKeepEveryInvariant 2>&1) ||
    { printf '%s\n' "$listing" | tail -40 >&2; echo "the one-event run of $binary failed" >&2; exit 1; }
mapfile -t names < <(printf '%s\n' "$listing" |
    sed -n 's/^PASS *: MonkeyTest::randomEventsKeepEveryInvariant(\(.*\) seed 1)$/\1/p')
[ ${#names[@]} -gt 0 ] || { echo "no programs found in $binary" >&2; exit 1; }

# One run: one program, one seed. Its status goes into a file of its own.
run_one() {
    local name=$1 seed=$2 log="$logs/$1-$2.log"
    if QT_QPA_PLATFORM=offscreen LC_ALL=nl_NL.UTF-8 LANG=nl_NL.UTF-8 \
        ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        MONKEY_PROGRAM="$name" MONKEY_SEED="$seed" MONKEY_EVENTS="$events" \
        "$binary" -maxwarnings 0 randomEventsKeepEveryInvariant >"$log" 2>&1; then
        echo pass >"$log.status"
        echo "pass  $name seed $seed"
    else
        echo fail >"$log.status"
        echo "FAIL  $name seed $seed: $log"
    fi
}
export -f run_one
export logs events binary

for seed in "${seeds[@]}"; do
    for name in "${names[@]}"; do printf '%s %s\n' "$name" "$seed"; done
done | xargs -P "$(nproc)" -L 1 bash -c 'run_one "$0" "$1"'

runs=$(find "$logs" -name '*.status' | wc -l)
failures=$(find "$logs" -name '*.status' -exec cat {} + | awk '$0 == "fail" {n++} END {print n + 0}')
[ "$runs" -eq $((${#names[@]} * ${#seeds[@]})) ] || failures=$((failures + 1))
echo "$((runs * events)) events, ${#names[@]} programs, $failures failures"
[ "$failures" -eq 0 ]
