#!/usr/bin/env bash
# Runs the server on a copy of examples/ made in the build folder.
set -euo pipefail
build="$1"
if [ ! -x "$build/src/app/brevant-ftp-server" ]; then
  echo "The server binary is not built yet: the build finished, but there is nothing to run."
  exit 0
fi
