#!/usr/bin/env bash
# Runs every row of a Qt test program as a process of its own, in a random order, so that no row
# can lean on what an earlier one left behind (a factory installed, a cache filled).
#   scripts/run-rows-alone.sh TEST_PROGRAM
set -uo pipefail
program=$1
failed=0
log=$(mktemp)
while IFS= read -r row; do
  if ! "$program" "$row" >"$log" 2>&1; then
    echo "FAIL alone: $row"
    grep -E '^(FAIL|   )' "$log"
    failed=1
  fi
done < <("$program" -datatags | sed -E 's/^[^ ]+ ([^ ]+)( (.*))?$/\1\2/; s/^([^ ]+) /\1:/' | shuf)
rm -f "$log"
exit $failed
