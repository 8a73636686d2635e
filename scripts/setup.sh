#!/usr/bin/env bash
# Installs what the build needs (when missing), configures and builds into build/ (the test
# build, with sanitizers). Sourced by test.sh, and by play.sh with PLAYR_SETUP_BUILD=0, which
# builds on its own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
packages=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgtest-dev libbenchmark-dev
          console-setup-linux
          xvfb xauth libx11-dev libxtst-dev)  # the window program's tests: a virtual X server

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

if [ "${PLAYR_SETUP_BUILD:-1}" = 1 ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DPLAYR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build"
fi
