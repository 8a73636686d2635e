#!/usr/bin/env bash
# Lays out the play directory play/ (the programs and the sample puzzles, scrambled) and starts
# the main menu program there in a window. Sets up and builds first: only the programs, the
# tools and the window program, optimised and without sanitizers, in build-play/ (the tests
# keep their own build in build/). Once built, later runs start at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
PLAYR_SETUP_BUILD=0 source "$root/scripts/setup.sh"

build="$root/build-play"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAYR_SANITIZE=OFF \
        -DPLAYR_BENCHMARKS=OFF >/dev/null
fi
targets=(cpumenu configblock puzzlefile playr-window)
for dir in "$root"/playr-?; do
  [ -f "$dir/CMakeLists.txt" ] && targets+=("$(basename "$dir")")
done
cmake --build "$build" --target "${targets[@]}"

bin="$build/bin"
play="$root/play"
mkdir -p "$play"

# The programs find one another (and the window program) in their own directory, so they all
# go into play/.
cp -f "$bin/CPU.EXE" "$bin/playr-window" "$play/"
for exe in "$bin"/PLAYR-?.EXE; do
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
