#!/usr/bin/env bash
# Installs what the benchmark needs on a Debian machine (run as root):
# iperf3 and valgrind from Debian's packages, and the peers vsftpd,
# pure-ftpd and pyftpdlib unpacked (not installed: their packages conflict as
# services) into the folder given, default build/peers.
set -euo pipefail
dest="${1:-build/peers}"
need=()
for cmd in iperf3 valgrind; do command -v "$cmd" >/dev/null || need+=("$cmd"); done
# vsftpd's one library that a minimal machine lacks.
dpkg -s libwrap0 >/dev/null 2>&1 || need+=(libwrap0)
if [ "${#need[@]}" -gt 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" >/dev/null
fi
if [ ! -x "$dest/usr/sbin/vsftpd" ] || [ ! -x "$dest/usr/sbin/pure-ftpd" ] ||
   [ ! -d "$dest/usr/lib/python3/dist-packages/pyftpdlib" ]; then
  mkdir -p "$dest/debs"
  chmod 777 "$dest/debs" # apt-get downloads as its own user
  (cd "$dest/debs" && apt-get download vsftpd pure-ftpd python3-pyftpdlib >/dev/null)
  for deb in "$dest"/debs/*.deb; do dpkg-deb -x "$deb" "$dest"; done
fi
# vsftpd's anonymous sessions run as the user "ftp" (its package's own set-up
# makes it); its home must exist even though the sessions use anon_root.
id ftp >/dev/null 2>&1 || useradd --system --home-dir /srv/ftp --shell /usr/sbin/nologin ftp
mkdir -p /srv/ftp
