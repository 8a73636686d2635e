#!/usr/bin/env bash
# Lays out the play directory play/ (the programs and the sample puzzles, scrambled) and starts
# the main menu program there in a window. Sets up and builds first (setup.sh: only what is
# played, optimised and without sanitizers, in build-play/). A later run starts at once: once
# everything is built and laid out it starts no process but the package query and the look
# over the sources in setup.sh before the menu program itself.
set -euo pipefail
scripts=${BASH_SOURCE[0]%/*}
[ "$scripts" = "${BASH_SOURCE[0]}" ] && scripts=.
root=$(cd "$scripts/.." && pwd)
PLAYR_SETUP_BUILD=play source "$scripts/setup.sh"

bin="${PLAYR_BIN:-$root/build/bin}"
play="$root/play"
[ -d "$play" ] || mkdir -p "$play"

# The programs find one another (and the window program) in their own directory, so they all
# go into play/; a program is copied only when the build made it anew.
programs=()
for exe in "$bin/CPU.EXE" "$bin/playr-window" "$bin"/PLAYR-?.EXE; do
  [ -e "$exe" ] && [ "$exe" -nt "$play/${exe##*/}" ] && programs+=("$exe")
done
if ((${#programs[@]})); then
  cp -f "${programs[@]}" "$play/"
fi

# A sample is copied only while neither its puzzle nor a saved game of it is there, so a game
# in progress is never overwritten; a puzzle solved (and so deleted with its saved game) comes
# back on the next run.
new=()
for sample in "$root"/samples/*.PUZ; do
  [ -e "$sample" ] || continue
  name=${sample##*/}
  name=${name%.PUZ}
  if [ ! -e "$play/$name.PUZ" ] && [ ! -e "$play/$name.SAV" ]; then
    new+=("$name.PUZ")
  fi
done
if ((${#new[@]})); then
  cp "${new[@]/#/$root/samples/}" "$play/"
  (cd "$play" && "$bin/puzzlefile" scramble "${new[@]}")
fi

cd "$play"
exec ./CPU.EXE
