#!/usr/bin/env bash
# Runs a command where assistive technology can listen: a private session bus, the desktop's
# accessibility bus on it, a virtual screen, and Qt's accessibility switched on for the programs
# it starts. A missing piece is an error, never a skip: scripts/deps.sh test installs them all.
#   scripts/accessibility-bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
launcher=/usr/libexec/at-spi-bus-launcher

if [ -z "${REKENEN_ACCESSIBILITY_BUS:-}" ]; then
  for tool in dbus-run-session dbus-send xvfb-run "$launcher"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$0: $tool is missing: run scripts/deps.sh test" >&2
      exit 1
    fi
  done
  # The session bus first, the screen inside it: both end with the command.
  exec env REKENEN_ACCESSIBILITY_BUS=1 dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

# Asking the session bus for the accessibility bus starts it (its launcher is a service there).
ready=
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "$0: the accessibility bus did not start" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
