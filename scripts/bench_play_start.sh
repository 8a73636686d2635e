#!/usr/bin/env bash
# How long a later play run takes to start, next to 100 starts of /bin/true on the same machine
# at the same moment: a play run without a display (PLAYR_HEADLESS=1) whose only key, Esc,
# leaves the main menu at once. The first run builds and lays out play/ and is not counted.
# Prints the median of several rounds of each, taken turn about so that both see the same load.
#   ./scripts/bench_play_start.sh [ROUNDS]   (default 7)
set -euo pipefail
scripts=${BASH_SOURCE[0]%/*}
[ "$scripts" = "${BASH_SOURCE[0]}" ] && scripts=.
rounds=${1:-7}

PLAYR_HEADLESS=1 "$scripts/play.sh" <<< Esc >/dev/null

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
ms() { printf '%d.%d ms' $(($1 / 1000)) $(($1 % 1000 / 100)); }

# Microseconds, from bash's own clock (no process for the timing itself).
play=() true100=()
for ((r = 0; r < rounds; r++)); do
  start=${EPOCHREALTIME/./}
  PLAYR_HEADLESS=1 "$scripts/play.sh" <<< Esc >/dev/null
  end=${EPOCHREALTIME/./}
  play+=($((end - start)))
  start=${EPOCHREALTIME/./}
  for ((i = 0; i < 100; i++)); do /bin/true; done
  end=${EPOCHREALTIME/./}
  true100+=($((end - start)))
done

p=$(median "${play[@]}")
t=$(median "${true100[@]}")
echo "later play run (headless, Esc): $(ms "$p")  (median of $rounds)"
echo "100 starts of /bin/true:        $(ms "$t")  (median of $rounds)"
if ((p <= t)); then
  echo "the play run takes no longer than the 100 process starts"
else
  echo "the play run takes longer than the 100 process starts"
fi
