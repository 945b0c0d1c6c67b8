#!/usr/bin/env bash
# The robustness runs, after the normal tests: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan, gcc), then a short libFuzzer run of each fuzz target
# (build-fuzz, clang) on a copy of its seed corpus. Any finding fails the script. The super-build
# test is left out here: it tests the install rules only, in a build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/phases.sh
repo=$(pwd)
jobs=$(nproc)
fuzz_seconds=${REKENEN_FUZZ_SECONDS:-30}

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

phase "sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_launcher" \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 $sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    -DREKENEN_TESTS=ON -DREKENEN_BENCH=OFF -DREKENEN_FUZZ=OFF \
    -DREKENEN_SUPERBUILD_TEST=OFF >/dev/null
cmake --build build-asan -j "$jobs"
phase "sanitizer tests"
# Leak detection is on. Qt (offscreen, fonts, print dialog) frees what it allocates at exit in
# these tests, so no suppressions are needed; a leak report is ours to mend. The one exception is
# a leak of Qt's speech-dispatcher plugin, suppressed for the speaker's test alone
# (frame/speech/tests/lsan.supp).
ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

phase "fuzz build"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_launcher" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DREKENEN_FUZZ=ON -DREKENEN_TESTS=OFF -DREKENEN_BENCH=OFF >/dev/null
# Every fuzz target with its corpus and dict, as the build lists them (cmake/RekenenChecks.cmake).
list=build-fuzz/fuzz-targets.txt
targets=$(cut -d' ' -f1 "$list")
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$jobs" --target $targets

phase "fuzz runs (${fuzz_seconds}s each, $jobs at a time)"
work=$(mktemp -d)
trap 'rm -rf "$work"; phases_report' EXIT

# One target's short run on a copy of its corpus. Its report (the figures, or the end of its log
# and the failing inputs) is printed in one piece when it ends, as the runs go side by side.
fuzz_one() {
    local target=$1 corpus=$2 dictfile=$3 dict=() report
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp "$corpus"/* "$work/$target/corpus/"
    [ "$dictfile" != "-" ] && dict=(-dict="$repo/$dictfile")
    if (cd "$work/$target" &&
        ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
            "$repo/build-fuzz/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
            "${dict[@]}" corpus </dev/null >"$work/$target/log" 2>&1); then
        report=$(grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/$target/log")
        printf -- '-- %s\n%s\n' "$target" "$report"
        return 0
    fi
    report=$(tail -n 60 "$work/$target/log")
    for f in "$work/$target"/artifacts/*; do
        [ -f "$f" ] || continue
        report+=$'\n'"failing input $(basename "$f") (base64): $(base64 -w0 "$f")"
    done
    printf -- '-- %s\n%s\nfuzz target %s failed\n' "$target" "$report" "$target"
    return 1
}

running=0
failed=0
while read -r target corpus dictfile; do
    fuzz_one "$target" "$corpus" "$dictfile" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done <"$list"
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done
[ "$failed" -eq 0 ] || exit 1
