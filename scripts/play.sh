#!/usr/bin/env bash
# Lays out the play directory play/ (the programs and the sample puzzles, scrambled) and starts
# the main menu program there in a window. Sets up and builds first (setup.sh: only what is
# played, optimised and without sanitizers, in build-play/; once built, later runs start at once).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
PLAYR_SETUP_BUILD=play source "$root/scripts/setup.sh"

bin="${PLAYR_BIN:-$root/build/bin}"
play="$root/play"
mkdir -p "$play"

# The programs find one another (and the window program) in their own directory, so they all
# go into play/.
cp -f "$bin/CPU.EXE" "$play/"
for exe in "$bin"/playr-window "$bin"/PLAYR-?.EXE; do
  [ -e "$exe" ] && cp -f "$exe" "$play/"
done

# A sample is copied only while neither its puzzle nor a saved game of it is there, so a game
# in progress is never overwritten.
new=()
for sample in "$root"/samples/*.PUZ; do
  [ -e "$sample" ] || continue
  name=$(basename "$sample" .PUZ)
  if [ ! -e "$play/$name.PUZ" ] && [ ! -e "$play/$name.SAV" ]; then
    cp "$sample" "$play/$name.PUZ"
    new+=("$name.PUZ")
  fi
done
if ((${#new[@]})); then
  (cd "$play" && "$bin/puzzlefile" scramble "${new[@]}")
fi

cd "$play"
exec ./CPU.EXE
