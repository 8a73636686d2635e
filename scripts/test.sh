#!/usr/bin/env bash
# Runs every test: sets up and builds first, then the unit, engine and whole-program tests, then
# a short fuzz run of every engine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
export ASAN_OPTIONS=detect_leaks=0
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
# Every engine's fuzz target, a short run from the sample puzzles (scripts/fuzz.sh N runs longer).
"$root/scripts/fuzz.sh"
