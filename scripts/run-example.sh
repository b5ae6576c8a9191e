#!/usr/bin/env bash
# Runs the server on a copy of examples/ made in the build folder.
# $1: the build folder (the release build of `make run`).
set -euo pipefail
build="$(cd "$1" && pwd)"
binary="$build/src/app/brevant-ftp-server"
source_dir="$(cd "$(dirname "$0")/../examples" && pwd)"
if [ ! -x "$binary" ]; then
  echo "The server binary is not built yet: the build finished, but there is nothing to run."
  exit 1
fi

# A fresh copy each run, so the example folder itself never changes.
dest="$build/example"
rm -rf "$dest"
cp -R "$source_dir" "$dest"

# Paths in the copy become full paths to the copy.
for ini in "$dest/config.ini" "$dest/users.ini"; do
  sed -i -E "s#^(HomePath|Dir[0-9]+|EnterMessage|ExitMessage)=([^/;].*)\$#\1=$dest/\2#" "$ini"
done

port="$(sed -n -E 's/^Port=([0-9]+).*/\1/p' "$dest/config.ini" | head -n 1)"
echo "Example configuration: $dest"
echo "Connect with:  curl ftp://demo:demo@127.0.0.1:$port/"
echo "         or:   curl ftp://127.0.0.1:$port/    (anonymous)"
echo "Stop with Ctrl+C (or Exit in the window)."
# The window opens when there is a display; otherwise it runs headless.
exec "$binary" --dir "$dest"
