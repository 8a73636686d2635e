#!/usr/bin/env bash
# Installs what the build needs (when missing), configures and builds. Sourced by test.sh,
# which gets the test build in build/ (every target, with sanitizers), and by play.sh with
# PLAYR_SETUP_BUILD=play, which gets only the programs, the tools and the window program,
# optimised and without sanitizers, in build-play/. Either way PLAYR_BIN names the programs'
# directory afterwards.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
packages=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgtest-dev libbenchmark-dev
          console-setup-linux
          xvfb xauth libx11-dev libxtst-dev   # the window program's tests: a virtual X server,
          jwm twm)                            # and window managers that frame the window

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${PLAYR_SETUP_BUILD:-test}" = play ]; then
  # Configured once; later runs find nothing to do and start at once.
  if [ ! -f "$root/build-play/build.ninja" ]; then
    cmake -S "$root" -B "$root/build-play" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAYR_SANITIZE=OFF \
          -DPLAYR_BENCHMARKS=OFF >/dev/null
  fi
  targets=(cpumenu configblock puzzlefile playr-window)
  for dir in "$root"/playr-?; do
    [ -f "$dir/CMakeLists.txt" ] && targets+=("$(basename "$dir")")
  done
  cmake --build "$root/build-play" --target "${targets[@]}"
  PLAYR_BIN="$root/build-play/bin"
else
  cmake -S "$root" -B "$root/build" -G Ninja -DPLAYR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build"
  PLAYR_BIN="$root/build/bin"
fi
