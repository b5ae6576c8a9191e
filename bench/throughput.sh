#!/usr/bin/env bash
# Single-stream loopback throughput against vsftpd, measured in the same run.
#   bench/throughput.sh [SIZE_MIB] [RUNS]
# Builds the release binary (make build), installs vsftpd when missing, serves
# one file of SIZE_MIB from a temporary folder with both servers on free
# loopback ports, and times curl downloads and uploads of it. Prints each run
# and the ratio of the medians (vsftpd time / ours: above 1 means faster).
set -euo pipefail
size_mib="${1:-1024}"
runs="${2:-3}"
source "$(dirname "$0")/peers.sh"
bench_setup
mkdir -p "$work/files/pub"
chmod 777 "$work/files/pub"
head -c "$((size_mib * 1024 * 1024))" /dev/zero > "$work/files/pub/data.bin"
head -c "$((size_mib * 1024 * 1024))" /dev/zero > "$work/upload.bin"
start_servers YES

seconds() { /usr/bin/env python3 - "$@" <<'PY'
import subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)
print("%.3f" % (time.monotonic() - start))
PY
}

declare -A times
for i in $(seq "$runs"); do
  times[ours_down]+="$(seconds curl -s -o /dev/null "ftp://bench:bench@127.0.0.1:$our_port/pub/data.bin") "
  times[theirs_down]+="$(seconds curl -s -o /dev/null "ftp://127.0.0.1:$their_port/pub/data.bin") "
  times[ours_up]+="$(seconds curl -s -T "$work/upload.bin" "ftp://bench:bench@127.0.0.1:$our_port/pub/up$i.bin") "
  times[theirs_up]+="$(seconds curl -s -T "$work/upload.bin" "ftp://127.0.0.1:$their_port/pub/v$i.bin") "
  rm -f "$work/files/pub/up$i.bin" "$work/files/pub/v$i.bin"
done

for kind in down up; do
  o="$(tr ' ' '\n' <<< "${times[ours_$kind]}" | grep . | median)"
  t="$(tr ' ' '\n' <<< "${times[theirs_$kind]}" | grep . | median)"
  echo "$kind ${size_mib} MiB: brevant ${times[ours_$kind]}s | vsftpd ${times[theirs_$kind]}s | ratio $(python3 -c "print('%.2f' % ($t / $o))")"
done
