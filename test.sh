#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs every test through ctest.
# With PEPPERLOFT_SANITIZE=ON in the environment the tree is built with the address and
# undefined-behaviour sanitizers into build-sanitize/ (see tools/build.sh) and every test runs
# under them: any finding, leaks included, fails its test. CI runs it so.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
build="$root/build"
if [ "${PEPPERLOFT_SANITIZE:-OFF}" = ON ]; then
  build="$root/build-sanitize"
  source "$root/tools/sanitizer-env.sh"
fi
"$root/tools/build.sh" "$build"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 300
