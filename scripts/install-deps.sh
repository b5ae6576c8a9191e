#!/usr/bin/env bash
# Installs everything the build and the tests need. Safe to run again.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config clang-format
  googletest libgtest-dev libgmock-dev
  libssl-dev
  qt6-base-dev qt6-base-dev-tools fonts-dejavu-core xvfb xauth x11-utils xdotool x11-apps
  python3 curl lftp wget rclone procps
)

# The fuzzers need clang and its libFuzzer runtime (scripts/fuzz.sh).
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev util-linux); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "install-deps: missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
