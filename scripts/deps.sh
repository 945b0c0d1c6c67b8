#!/usr/bin/env bash
# Installs from Debian's packages what the suite needs, for one of four purposes:
#   run      building and running the programs (the default);
#   package  that, and making the Debian package;
#   test     that, and every test tool (the test command's needs), the desktop's accessibility bus
#            and a client of it among them;
#   xvfb     that, and xvfb-run, to run the programs in a virtual screen on a machine without one.
# Safe to run again: apt-get skips what is already there. Needs root (or sudo).
set -euo pipefail
purpose=${1:-run}

# Building and running: the compiler and build tools, Qt, fontconfig (read at start-up), and what
# the programs need at run time without linking to it: Qt's Dutch translations, the Liberation
# fonts and Qt's SQLite driver (the results log); Qt's charts (the teacher's overview; Debian's
# qt6-charts-dev leaves out the OpenGL module's CMake files its own need). Reading aloud: Qt's
# text-to-speech module (its CMake files need qt6-declarative-dev on Debian 12) and, at run time,
# its plugin for the desktop's speech service, the service and its Dutch voice (espeak-ng).
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  qt6-translations-l10n fonts-liberation fonts-dejavu-core
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  qt6-speech-dev qt6-declarative-dev
  qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng
)
case "$purpose" in
  run) ;;
  xvfb) packages+=(xvfb xauth) ;;
  package) packages+=(dpkg-dev file) ;;
  test)
    packages+=(
      dpkg-dev file ccache
      googletest libgtest-dev libbenchmark-dev
      poppler-utils locales
      clang libclang-rt-14-dev
      clang-format xvfb xauth
      desktop-file-utils appstream
      groff-base
      xdotool x11-utils
      at-spi2-core dbus-daemon dbus-bin python3-pyatspi
      espeak-ng
    ) ;;
  *) echo "usage: $0 [run|package|test|xvfb]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A Dutch locale for the tests: the programs run under it and the tests prove the decimal comma of
# the locale does not leak into the number routines.
if [ "$purpose" = test ] && ! locale -a 2>/dev/null | grep -qi '^nl_NL\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *nl_NL.UTF-8 UTF-8/nl_NL.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^nl_NL.UTF-8 UTF-8' /etc/locale.gen || echo 'nl_NL.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
