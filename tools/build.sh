#!/usr/bin/env bash
# Installs what is missing, configures and builds the game, its tools, assets and tests.
# Usage: tools/build.sh [build-dir]   (default: build)
# In the environment:
#   PEPPERLOFT_WERROR=ON    warnings are errors (CI does).
#   PEPPERLOFT_SANITIZE=ON  clang with AddressSanitizer and UndefinedBehaviorSanitizer at -O1 with
#                           line tables, and the libFuzzer targets beside the tests (CI does).
#                           Built by clang because it is the quicker build here: the sanitized
#                           tree costs no more than the plain one does with gcc.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
"$root/tools/install-deps.sh"
config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${PEPPERLOFT_SANITIZE:-OFF}" = ON ]; then
  "$root/tools/install-deps.sh" --fuzz
  config=(-DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only"
          -DCMAKE_CXX_COMPILER=clang++ -DPEPPERLOFT_FUZZ=ON)
fi
cmake -S "$root" -B "$build" "${config[@]}" \
  ${PEPPERLOFT_WERROR:+"-DPEPPERLOFT_WERROR=$PEPPERLOFT_WERROR"} >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j"$jobs"
