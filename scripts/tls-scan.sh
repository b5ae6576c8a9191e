#!/usr/bin/env bash
# testssl.sh against the server's implicit TLS port: a fresh configuration
# in a temporary folder with a certificate of --make-certificate, the
# server headless on free loopback ports, the scan, the server stopped.
# Usage: scripts/tls-scan.sh [BINARY] (default build/release/src/app/brevant-ftpd)
set -euo pipefail
binary="${1:-build/release/src/app/brevant-ftpd}"
command -v testssl >/dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends testssl.sh >/dev/null
}
dir="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
plain="$(port)"
implicit="$(port)"
"$binary" --dir "$dir" --make-certificate >/dev/null
printf '[Setup]\nPort=%s\nBindAddress=127.0.0.1\nTlsMode=require\nImplicitTlsPort=%s\n' \
  "$plain" "$implicit" >"$dir/config.ini"
: >"$dir/users.ini"
"$binary" --dir "$dir" --allow-root >"$dir/server.log" 2>&1 &
pid=$!
for _ in $(seq 50); do grep -q "implicit TLS on port" "$dir/server.log" && break; sleep 0.1; done
# testssl.sh exits with the count of its findings of any weight: the report says what they are.
testssl --quiet --color 0 --warnings batch --protocols --std --vulnerable --fs \
  "127.0.0.1:$implicit" || true
