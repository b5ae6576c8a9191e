#!/usr/bin/env bash
# Installs everything the build and the tests need. Safe to run again.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config clang-format
  googletest libgtest-dev libgmock-dev
  libssl-dev
  qt6-base-dev qt6-base-dev-tools fonts-dejavu-core xvfb xauth x11-utils xdotool x11-apps
  python3 curl lftp wget rclone procps perl
)

# npm for Node's basic-ftp, a client the end-to-end tests drive (a machine
# whose Node comes from elsewhere keeps its own npm).
if ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi

# The fuzzers need clang and its libFuzzer runtime (scripts/fuzz.sh).
if [ "${1:-}" = "--fuzz" ]; then packages+=(clang libclang-rt-14-dev util-linux); fi
# The Debian packages (make package, make package-test): their build, lintian,
# systemd-analyze, and what the package test drives them with.
if [ "${1:-}" = "--package" ]; then
  packages+=(debhelper dpkg-dev fakeroot lintian systemd util-linux adduser git man-db)
fi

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

# basic-ftp into the tests' own folder, at the version its lock file names.
js="$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/js"
if [ ! -f "$js/node_modules/basic-ftp/package.json" ]; then
  npm ci --prefix "$js" --no-audit --no-fund --loglevel=error
fi
