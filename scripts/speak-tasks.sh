#!/usr/bin/env bash
# Writes one sound file (WAV) per program: its first sheet or task, read aloud in Dutch as the
# programs' spoken forms say it, by espeak-ng's Dutch voice. For now the tasks are a fixed sample
# of each program's first sheet; listen to check that every task is understood.
#   scripts/speak-tasks.sh [BUILD_DIR [OUT_DIR]]     (defaults: build, build/spoken-tasks)
# Needs the speak_forms tool (cmake --build BUILD_DIR --target speak_forms) and espeak-ng.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/spoken-tasks}
forms=$build/frame/speech/speak_forms
[ -x "$forms" ] || { echo "$0: $forms is missing: cmake --build $build --target speak_forms" >&2; exit 1; }
command -v espeak-ng >/dev/null || { echo "$0: espeak-ng is missing: run scripts/deps.sh" >&2; exit 1; }
mkdir -p "$out"

# The tasks of each program's first sheet (or its one task), one a line, as the window shows them.
declare -A tasks
tasks[delen]=$'56 : 7\n72 : 8\n12,5 : 5\n-9 : 3\n81 : 9'
tasks[breuken]=$'3/4 van 24\n1/2 van 10\n2/3 van 9\n3/2 van 8\n5/12 van 36'
tasks[omzetten]=$'1 m = ... cm\n3,50 kilometer = ... meter\n250 ml = ... l\n7 dag = ... g\n0,05 hl = ... dl'
tasks[honderdveld]=$'37 + 45\n52 - 18\n6 x 7\n12 : 4'
tasks[kloklezen]='Hoe laat is het?'
tasks[splitsen]='9 = 4 + ...'

# Seconds of sound in a WAV file: its data size over its byte rate (header fields).
seconds() {
  local size rate
  size=$(stat -c %s "$1")
  rate=$(od -An -t u4 -j 28 -N 4 "$1" | tr -d ' ')
  awk -v s="$size" -v r="$rate" 'BEGIN { printf "%.2f", (s - 44) / r }'
}

status=0
for program in delen breuken omzetten honderdveld kloklezen splitsen; do
  # The tasks as one text, a sentence each: the full stop gives the voice a pause between them.
  text=$(sed 's/$/./; s/?\.$/?/' <<<"${tasks[$program]}" | tr '\n' ' ' | "$forms")
  wav=$out/$program.wav
  espeak-ng -v nl -w "$wav" "$text"
  length=$(seconds "$wav")
  printf '%-12s %6s s  %s\n' "$program" "$length" "$(tr '\n' ' ' <<<"$text")"
  if awk -v l="$length" 'BEGIN { exit !(l <= 0.5) }'; then
    echo "$0: $wav holds only $length s of sound" >&2
    status=1
  fi
done
exit $status
