#!/usr/bin/env bash
# Builds the game (installing what it needs) and plays it. Extra arguments go to the game,
# e.g. ./play.sh --level classic:1-1
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" "$root/build"
exec "$root/build/pepperloft" "$@"
