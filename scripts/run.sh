#!/usr/bin/env bash
# Builds the suite (Release), installs it stripped into ./out (all programs in one folder, so the
# menu finds them beside itself) and starts the start menu Rekenen. Installs only what building and
# running need, and on a machine without a screen xvfb-run as well, which it then says how to use.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run
cmake -S . -B build-app -G Ninja -DCMAKE_BUILD_TYPE=Release -DREKENEN_TESTS=OFF -DREKENEN_BENCH=OFF >/dev/null
cmake --build build-app
cmake --install build-app --prefix "$PWD/out" --strip >/dev/null
program="$PWD/out/lib/rekenen/Rekenen"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # The advice below names xvfb-run: it must be there.
  bash scripts/deps.sh xvfb
  echo "No display found: Rekenen is a desktop program and needs a screen." >&2
  echo "The suite is built and installed in $PWD/out. On a machine without a screen, run it" >&2
  echo "in a virtual one (xvfb-run is in the package xvfb, installed above):" >&2
  echo "    xvfb-run -a $program" >&2
  exit 1
fi
exec "$program"
