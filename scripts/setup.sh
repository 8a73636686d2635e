#!/usr/bin/env bash
# Installs what the build needs (when missing), configures and builds. Sourced by test.sh,
# which gets the test build in build/ (every target, with sanitizers), and by play.sh with
# PLAYR_SETUP_BUILD=play, which gets only the programs, the tools and the window program,
# optimised and without sanitizers, in build-play/. Either way PLAYR_BIN names the programs'
# directory afterwards.
#
# play.sh runs this on every start, so once everything is there it costs two processes: one
# package query for all packages and one look over the source tree.
#
# With PLAYR_WERROR=1 (CI sets it) the test build fails on any compiler warning; the play build
# never does, so that a compiler newer than this machine's cannot stop a player.
set -euo pipefail

here=${BASH_SOURCE[0]%/*}
[ "$here" = "${BASH_SOURCE[0]}" ] && here=.
root=$(cd "$here/.." && pwd)
packages=(cmake ninja-build g++ pkg-config libsdl2-dev zlib1g-dev libgtest-dev libbenchmark-dev
          console-setup-linux
          xvfb xauth libx11-dev libxtst-dev   # the window program's tests: a virtual X server,
          jwm twm)                            # and window managers that frame the window

# One query for all: "name status version" a line; a package dpkg does not know has no line.
installed=$(dpkg-query -W -f='${Package} ${Status} ${Version}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [[ $'\n'$installed == *$'\n'"$p install ok installed "* ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  installed=$(dpkg-query -W -f='${Package} ${Status} ${Version}\n' "${packages[@]}" 2>/dev/null || true)
fi

if [ "${PLAYR_SETUP_BUILD:-test}" = play ]; then
  build="$root/build-play"
  PLAYR_BIN="$build/bin"
  targets=(cpumenu configblock puzzlefile playr-window)
  outputs=(CPU.EXE configblock puzzlefile playr-window)
  for dir in "$root"/playr-?; do
    [ -f "$dir/CMakeLists.txt" ] || continue
    targets+=("${dir##*/}")
    letter=${dir##*-}
    outputs+=("PLAYR-${letter^^}.EXE")
  done
  # The last build that ended well left a stamp holding the packages it was built with. The
  # build runs again when the packages changed (a new compiler or SDL), when a program is
  # missing, or when anything in the source tree is newer than the stamp: an edited, added or
  # removed file (which changes its directory), or a checkout. Otherwise nothing could have
  # changed and neither CMake nor Ninja is asked.
  stamp="$build/play-build.stamp"
  built=""
  if [ -f "$build/build.ninja" ] && [ -f "$stamp" ]; then
    IFS= read -r -d '' built < "$stamp" || true
  fi
  fresh=0
  if [ "$built" = "$installed" ]; then
    fresh=1
    for out in "${outputs[@]}"; do
      [ -x "$PLAYR_BIN/$out" ] || fresh=0
    done
    if ((fresh)) && [ -n "$(find "$root" \( -path "$root/.git" -o -path "$root/build*" -o -path "$root/play" \) \
                              -prune -o -newer "$stamp" -print -quit)" ]; then
      fresh=0
    fi
  fi
  if ((!fresh)); then
    rm -f "$stamp"
    if [ ! -f "$build/build.ninja" ]; then
      cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLAYR_SANITIZE=OFF \
            -DPLAYR_BENCHMARKS=OFF >/dev/null
    fi
    # Written before the build, so that a file changed while it runs is newer; moved into place
    # only once the build has ended well. Ninja runs CMake again itself when a CMakeLists.txt
    # or a globbed folder changed.
    printf '%s' "$installed" > "$stamp.new"
    ninja -C "$build" "${targets[@]}"
    mv -f "$stamp.new" "$stamp"
  fi
else
  cmake -S "$root" -B "$root/build" -G Ninja -DPLAYR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${PLAYR_WERROR:-OFF}" >/dev/null
  cmake --build "$root/build"
  PLAYR_BIN="$root/build/bin"
fi
