#!/usr/bin/env bash
# Builds everything and runs every test: unit and window tests, then the same tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, then short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/phases.sh
phase "packages"
bash scripts/deps.sh test
jobs=$(nproc)

phase "format check"
bash scripts/check-format.sh

phase "build"
# Tests are switched on here: a folder configured without them (by hand, or by an older recipe)
# must not turn this command into one that tests nothing.
# Warnings are errors here, so that a clean build stays free of them.
cmake -S . -B build -G Ninja -DREKENEN_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$compiler_launcher" >/dev/null
cmake --build build
phase "tests"
ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"

phase_end # the next script names its own phases
if [ -f scripts/test-extra.sh ]; then
  bash scripts/test-extra.sh
fi
phase_end
echo "== all tests passed"
