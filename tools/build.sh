#!/usr/bin/env bash
# Installs what is missing, configures and builds the game, its tools, assets and tests.
# Usage: tools/build.sh [build-dir]   (default: build)
# PEPPERLOFT_WERROR=ON in the environment turns warnings into errors (CI does).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${PEPPERLOFT_WERROR:+"-DPEPPERLOFT_WERROR=$PEPPERLOFT_WERROR"} >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j"$jobs"
