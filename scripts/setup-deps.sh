#!/usr/bin/env bash
# Installs the Debian packages that building and testing Kelvane needs, when
# they are missing. Uses sudo when not run as root.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libssl-dev libgl-dev libegl-dev fonts-dejavu-core
  libgtest-dev libgmock-dev googletest libbenchmark-dev libhwy-dev
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi
