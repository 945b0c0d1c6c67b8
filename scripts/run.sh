#!/usr/bin/env bash
# Builds the suite and starts the start menu Rekenen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DREKENEN_TESTS=OFF -DREKENEN_BENCH=OFF >/dev/null
cmake --build build

program=build/rekenen/Rekenen
[ -x "$program" ] || program=build/delen/Delen

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: Rekenen is a desktop program and needs a screen." >&2
  echo "On a machine without a screen, run it in a virtual one:" >&2
  echo "    xvfb-run -a $program" >&2
  exit 1
fi
exec "$program"
