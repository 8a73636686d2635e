#!/usr/bin/env bash
# Runs every test: sets up and builds first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
export ASAN_OPTIONS=detect_leaks=0
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
