#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run, then configures and builds a preset.
# Sourced by ./play and ./check; usage: setup.sh PRESET
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

packages=(
  build-essential clang libclang-rt-14-dev cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-ttf-dev librsvg2-dev libcairo2-dev
  libyaml-cpp-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comfortaa xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

preset="${1:-dev}"
cmake --preset "$preset" >/dev/null
jobs="${JOBS:-$(nproc)}"
cmake --build --preset "$preset" -j "$jobs"
