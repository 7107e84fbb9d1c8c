#!/usr/bin/env bash
# Runs the fuzz targets for a given time each, on corpora seeded from the shipped levels.
# Usage: fuzz/run.sh SECONDS [BUILD_DIR] [TARGET...]
#   BUILD_DIR: a tree configured with -DPEPPERLOFT_FUZZ=ON and clang (default: build-fuzz)
#   TARGET:    json, replay, level, levelcheck (default: all)
# Corpora grow in BUILD_DIR/fuzz-corpus/TARGET; a crash leaves BUILD_DIR/fuzz-crash-TARGET-*
# and makes the script fail. Extra libFuzzer flags may come in FUZZ_FLAGS.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: fuzz/run.sh SECONDS [BUILD_DIR] [TARGET...]}
build=${2:-"$root/build-fuzz"}
shift $(($# > 1 ? 2 : 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(json replay level levelcheck)
source "$root/tools/sanitizer-env.sh"

# Seeds: the shipped levels (and the test fixtures) for everything that reads JSON, the kept
# recordings for the replay reader.
seed() {
  local target=$1 corpus=$2
  mkdir -p "$corpus"
  case $target in
    replay) find "$root/tests" -name '*.input' -exec cp -n {} "$corpus"/ \; ;;
    *) find "$root/assets" "$root/tests/fixtures" -name '*.json' -size -256k \
         -exec sh -c 'for f; do cp -n "$f" "$0/$(echo "$f" | md5sum | cut -c1-16).json"; done' \
         "$corpus" {} + ;;
  esac
}

dictionary() {
  case $1 in
    json) echo "$root/fuzz/dict/json.dict" ;;
    replay) echo "$root/fuzz/dict/replay.dict" ;;
    *) echo "$root/fuzz/dict/level.dict" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  binary="$build/fuzz/fuzz_$target"
  [ -x "$binary" ] || { echo "fuzz/run.sh: $binary is not built" >&2; exit 2; }
  corpus="$build/fuzz-corpus/$target"
  seed "$target" "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  log="$build/fuzz-$target.log"
  # A fresh HOME: nothing the targets write may touch anyone's store.
  if HOME=$(mktemp -d) "$binary" "$corpus" -dict="$(dictionary "$target")" \
      -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
      -artifact_prefix="$build/fuzz-crash-$target-" ${FUZZ_FLAGS:-} >"$log" 2>&1; then
    grep -E '^(#[0-9]+ *(INITED|DONE)|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" || true
  else
    tail -n 40 "$log" >&2
    echo "fuzz_$target failed; its input is in $build/fuzz-crash-$target-*, the log in $log" >&2
    status=1
  fi
done
exit $status
