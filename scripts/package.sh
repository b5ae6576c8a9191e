#!/usr/bin/env bash
# Builds the Debian packages brevant-ftpd and brevant-ftp-server from a copy
# of the source tree in $1 (the .deb files land there), then checks them:
# lintian (no errors; warnings are printed), systemd-analyze verify on the
# unit, and the unit's exposure (at most 2.5).
set -euo pipefail
out="$(mkdir -p "$1" && cd "$1" && pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"

# dpkg-buildpackage writes beside the tree it builds: a copy of the tracked
# (and new, not ignored) files in the output folder keeps the work tree clean.
src="$out/brevant-ftp-server-$version"
rm -rf "$src" "$out"/*.deb "$out"/*.buildinfo "$out"/*.changes
mkdir -p "$src"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
  tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$src"

(cd "$src" && DEB_BUILD_OPTIONS="parallel=${JOBS:-2}" dpkg-buildpackage -us -uc -b --no-sign)
ls -l "$out"/*.deb

echo "== lintian"
lintian --fail-on error --info "$out"/brevant-ftp-server_"$version"_*.changes

echo "== systemd-analyze"
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$out"/brevant-ftpd_"$version"_*.deb "$unpacked"
unit="$unpacked/lib/systemd/system/brevant-ftpd.service"
# The unit as packaged, with its program where it was unpacked (the package
# test verifies the installed one, manual page included).
sed "s#/usr/sbin/brevant-ftpd#$unpacked/usr/sbin/brevant-ftpd#" "$unit" \
  >"$unpacked/brevant-ftpd.service"
systemd-analyze verify --man=no "$unpacked/brevant-ftpd.service"
echo "systemd-analyze verify: no complaint"
systemd-analyze security --offline=true --threshold=25 "$unit" | tee "$out/security.txt" | tail -n 1
echo "packages built and checked in $out"
