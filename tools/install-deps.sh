#!/usr/bin/env bash
# Installs the Debian packages the game, its tools and its tests need; skips what is present.
# Usage: tools/install-deps.sh [--fuzz]
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libpng-dev
  libvorbis-dev
  fonts-wqy-microhei fontconfig libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb libx11-dev
  tiled
)

# With --fuzz: clang and its sanitizer and libFuzzer runtimes, for the sanitized build with the
# fuzz targets (PEPPERLOFT_SANITIZE=ON ./test.sh, which CI runs); nothing else needs them.
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES=(clang libclang-rt-14-dev)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
