#!/usr/bin/env bash
# Builds every engine's fuzz target (clang, libFuzzer, AddressSanitizer, UBSan) into build-fuzz/
# (or $PLAYR_FUZZ_BUILD) and runs each from a seed corpus made of the sample puzzles of its type
# codes; a seed's flags byte names the type code by its place in the target's list. Each sample
# gives two seeds: the fresh puzzle, and (from the target's fuzz_seed_ maker) the puzzle with a
# save made by a few keys of play, which random inputs rarely grow long enough to hold.
#   scripts/fuzz.sh              a short run: 500 inputs per target (the test command runs this)
#   scripts/fuzz.sh 2000000      a long run: that many inputs per target
#   scripts/fuzz.sh --time 600   a long run: 600 seconds per target
# After each target, libFuzzer's last line tells how many inputs it ran in how many seconds.
# Before that, every target runs every input of tests/fuzz/regressions/ once: each made a
# target fail once, and none may again.
# With PLAYR_WERROR=1 (CI sets it) the build fails on any compiler warning.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "--time" ]; then
  n=${2:-}; limit="-max_total_time=$n"; what="$n seconds"
else
  n=${1:-500}; limit="-runs=$n"; what="$n inputs"
fi
[[ "$n" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [inputs | --time seconds]" >&2; exit 2; }

packages=(clang libclang-rt-14-dev cmake ninja-build pkg-config zlib1g-dev libgtest-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="${PLAYR_FUZZ_BUILD:-$root/build-fuzz}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DPLAYR_FUZZ=ON -DPLAYR_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_COMPILE_WARNING_AS_ERROR="${PLAYR_WERROR:-OFF}" >/dev/null
cmake --build "$build" --target fuzz_all --parallel 4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
status=0
regressions=()
for input in "$root"/tests/fuzz/regressions/*; do
  [ -f "$input" ] && [[ $input != *.md ]] && regressions+=("$input")
done
for src in "$root"/tests/fuzz/*_fuzz.cpp; do
  engine=$(basename "$src" _fuzz.cpp)
  types=$(sed -n 's|^// types: ||p' "$src")
  echo "fuzz_$engine ($types): kept regression inputs: ${#regressions[@]}; then $what"
  if ((${#regressions[@]})) &&
     ! (cd "$work" && "$build/bin/fuzz_$engine" "${regressions[@]}" >"$work/$engine.regressions.log" 2>&1); then
    echo "  a regression input fails"
    status=1
    tail -40 "$work/$engine.regressions.log"
  fi
  corpus="$work/$engine"
  mkdir -p "$corpus"
  longest=0
  place=0
  seeds=0
  saved=0
  unsaved=""
  for t in $types; do
    flags=$(printf '\\%03o' $((2 * place)))
    place=$((place + 1))
    for sample in "$root"/samples/"$t"*.PUZ; do
      [ -e "$sample" ] || continue
      seed="$corpus/$(basename "$sample")"
      # No save; then a few keys: letters, movement, Give, Ask, Show Errors.
      { printf "$flags"; cat "$sample"; printf '\000\001\002\036\037\040\041\025\026\062\063\064'; } >"$seed"
      seeds=$((seeds + 1))
      # The same with a save after some play (nothing when no play leaves the game open).
      if ! (cd "$work" && "$build/bin/fuzz_seed_$engine" "$seed" >"$seed.saved" 2>>"$work/$engine.seeds.log"); then
        echo "  the seed maker fails on $(basename "$sample")"
        status=1
        tail -40 "$work/$engine.seeds.log"
        rm -f "$seed.saved"
      fi
      if [ -s "$seed.saved" ]; then
        saved=$((saved + 1))
      else
        rm -f "$seed.saved"
        unsaved+=" $(basename "$sample")"
      fi
      size=$(stat -c %s "$sample")
      ((size > longest)) && longest=$size
    done
  done
  echo "  $seeds seeds, $saved with a save${unsaved:+ (none for$unsaved)}"
  if (cd "$work" && "$build/bin/fuzz_$engine" "$limit" -max_len=$((2 * longest + 201)) \
     -seed=1 -print_final_stats=0 "$corpus" >"$work/$engine.log" 2>&1); then
    sed -n 's/^Done [0-9]* runs in .*/  &/p' "$work/$engine.log" | tail -1
  else
    status=1
    tail -40 "$work/$engine.log"
  fi
done
exit $status
