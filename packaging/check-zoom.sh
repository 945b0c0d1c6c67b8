#!/usr/bin/env bash
# The zoom as a teacher meets it, through the installed suite on real (virtual) screens: the menu
# started with --zoom 2 starts a program whose window is exactly twice its size, also when the
# desktop sets a scale of its own; --zoom fit fills a board screen and a laptop screen as far as
# the window fits; a factor that does not fit is lowered, with one line on standard error.
# Usage: check-zoom.sh BUILD_DIR WORK_DIR PROGRAM_DIR BIN_DIR
set -euo pipefail

if [ "${1:-}" = --inside ]; then
  shift
  scenario=$1
  shift
else
  build=$1 work=$2 program_dir=$3 bin_dir=$4
  for tool in xvfb-run xdotool xwininfo; do
    command -v "$tool" >/dev/null || {
      echo "$tool not found: scripts/deps.sh test installs it" >&2
      exit 1
    }
  done
  rm -rf "$work"
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  export REKENEN_PROGRAMS="$prefix/$program_dir" REKENEN_MENU="$prefix/$bin_dir/rekenen"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/run"
  mkdir -p "$HOME/Desktop" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM QT_SCALE_FACTOR
  self=$(readlink -f "$0")
  run() { # screen size, scenario, arguments
    local screen=$1 said="$work/said"
    shift
    # A virtual screen that could not be reached (xvfb-run -a on a loaded machine) is tried once
    # more; any other failure fails at once.
    for try in 1 2; do
      if xvfb-run -a -s "-screen 0 ${screen}x24" bash "$self" --inside "$@" 2>"$said"; then
        cat "$said" >&2
        return 0
      fi
      cat "$said" >&2
      grep -q 'could not connect to display' "$said" && [ "$try" = 1 ] || exit 1
      echo "the virtual screen could not be reached: once more" >&2
    done
  }
  # Delen's window is 887 x 647 (its layout); the menu's 429 x 467.
  run 3840x2160 menu-starts 2 1 1774x1294
  run 3840x2160 menu-starts 2 1.5 2661x1941
  # The menu passes fit on: Delen fits itself, as it does started on its own below (1,6).
  run 1920x1080 menu-starts fit 1 1419x1035
  run 1920x1080 fits 1920 1080
  run 1366x768 fits 1366 768
  run 1366x768 lowered
  echo "zoom checks passed"
  exit 0
fi

fail() {
  echo "FAIL ($scenario): $*" >&2
  exit 1
}

# Waits for a window whose name matches this pattern and prints its id.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window '$1' appeared"
}

size() { # the window's size on the screen, WIDTHxHEIGHT
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Delen's window, by its caption; the processes started here, and Delen started by the menu, end
# with the check.
delen='^Delen v\.7\.01 \(QVK\)$'
started=()
stop() {
  local p
  for p in $(xdotool search --name "$delen" getwindowpid %@ 2>/dev/null) "${started[@]}"; do
    kill "$p" 2>/dev/null || true
  done
}
trap stop EXIT

case "$scenario" in
  menu-starts) # zoom, the desktop's own scale, Delen's expected size
    zoom=$1 desktop=$2 expected=$3
    QT_SCALE_FACTOR=$desktop "$REKENEN_MENU" --zoom "$zoom" &
    started+=($!)
    menu=$(window '^Rekenen$')
    # The Delen button, at 17,234 and 189 x 40 in the menu's layout, clicked where it is drawn.
    width=$(size "$menu")
    factor=$(awk -v w="${width%x*}" 'BEGIN {print w / 429}')
    x=$(awk -v f="$factor" 'BEGIN {printf "%d", (17 + 94) * f}')
    y=$(awk -v f="$factor" 'BEGIN {printf "%d", (234 + 20) * f}')
    if [ "$zoom" != fit ]; then
      [ "$width" = "$(awk -v f="$zoom" -v d="$desktop" 'BEGIN {printf "%dx%d", 429*f*d, 467*f*d}')" ] ||
        fail "the menu is $width at --zoom $zoom on a desktop scale of $desktop"
    fi
    xdotool mousemove --window "$menu" "$x" "$y" click 1
    shown=$(size "$(window "$delen")")
    [ "$shown" = "$expected" ] ||
      fail "--zoom $zoom on a desktop scale of $desktop: Delen is $shown, expected $expected"
    # What the menu passed on is its --zoom and the desktop's own scale, not its own.
    pid=$(xdotool search --name "$delen" getwindowpid | head -1)
    tr '\0' '\n' <"/proc/$pid/environ" | grep -qx "QT_SCALE_FACTOR=$desktop" ||
      fail "Delen's environment holds $(tr '\0' '\n' <"/proc/$pid/environ" | grep QT_SCALE)"
    ;;
  fits) # screen width and height
    screen_w=$1 screen_h=$2
    "$REKENEN_PROGRAMS/Delen" --zoom fit 2>"$HOME/err" &
    started+=($!)
    shown=$(size "$(window "$delen")")
    w=${shown%x*} h=${shown#*x}
    # With room for a title bar and borders (40 and 8 pixels), the largest factor in hundredths.
    awk -v w="$w" -v h="$h" -v W="$screen_w" -v H="$screen_h" 'BEGIN {
      f = w / 887
      if (w + 8 > W || h + 40 > H) { print "does not fit: " w "x" h; exit 1 }
      g = f + 0.01
      if (int(887 * g + 0.999) + 8 <= W && int(647 * g + 0.999) + 40 <= H) {
        print "a larger factor fits: " f; exit 1 }
    }' || fail "--zoom fit on ${screen_w}x${screen_h}"
    [ ! -s "$HOME/err" ] || fail "fit printed: $(cat "$HOME/err")"
    ;;
  lowered)
    "$REKENEN_PROGRAMS/Delen" --zoom 2 2>"$HOME/err" &
    started+=($!)
    shown=$(size "$(window "$delen")")
    [ "$shown" = "$(awk 'BEGIN {printf "%dx%d", 887*1.12+0.5, 647*1.12+0.5}')" ] ||
      fail "--zoom 2 on 1366x768 gave $shown"
    expected="Delen: --zoom 2 past niet op dit scherm; het venster komt 1,12 keer zo groot."
    [ "$(grep -v XDG_RUNTIME "$HOME/err")" = "$expected" ] ||
      fail "standard error held: $(cat "$HOME/err")"
    ;;
  *) fail "unknown scenario" ;;
esac
