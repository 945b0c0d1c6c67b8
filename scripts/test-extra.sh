#!/usr/bin/env bash
# The robustness runs, after the normal tests: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan, gcc), then a short libFuzzer run of each fuzz target
# (build-fuzz, clang) on a copy of its seed corpus. Any finding fails the script. The super-build
# test is left out here: it tests the install rules only, in a build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
jobs=$(nproc)
fuzz_seconds=${REKENEN_FUZZ_SECONDS:-30}

sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

echo "== sanitizer build and tests"
cmake -S . -B build-asan -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 $sanitize" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" \
    -DREKENEN_TESTS=ON -DREKENEN_BENCH=OFF -DREKENEN_FUZZ=OFF \
    -DREKENEN_SUPERBUILD_TEST=OFF >/dev/null
cmake --build build-asan -j "$jobs"
# Leak detection is on. Qt (offscreen, fonts, print dialog) frees what it allocates at exit in
# these tests, so no suppressions are needed; a leak report is ours to mend.
ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz build and short runs (${fuzz_seconds}s each)"
cmake -S . -B build-fuzz -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    -DREKENEN_FUZZ=ON -DREKENEN_TESTS=OFF -DREKENEN_BENCH=OFF >/dev/null
# Every fuzz target with its corpus and dict, as the build lists them (cmake/RekenenChecks.cmake).
list=build-fuzz/fuzz-targets.txt
targets=$(cut -d' ' -f1 "$list")
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$jobs" --target $targets

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
while read -r target corpus dictfile; do
    echo "-- $target"
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp "$corpus"/* "$work/$target/corpus/"
    dict=()
    [ "$dictfile" != "-" ] && dict=(-dict="$repo/$dictfile")
    if ! (cd "$work/$target" &&
        ASAN_OPTIONS="detect_leaks=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
            "$repo/build-fuzz/fuzz/$target" -max_total_time="$fuzz_seconds" -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
            "${dict[@]}" corpus </dev/null >"$work/$target/log" 2>&1); then
        tail -n 60 "$work/$target/log"
        for f in "$work/$target"/artifacts/*; do
            [ -f "$f" ] || continue
            echo "failing input $(basename "$f") (base64): $(base64 -w0 "$f")"
        done
        echo "fuzz target $target failed"
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/$target/log" || true
done <"$list"
