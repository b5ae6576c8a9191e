#!/usr/bin/env bash
# Small files in one session against vsftpd, measured in the same run:
#   bench/small_files.sh [FILES] [ROUNDS]
# Builds the release binary (make build), installs vsftpd when missing, serves
# FILES (default 500) files of 4 KiB from a temporary folder with both servers
# on free loopback ports, and downloads them all in one ftplib session per
# round, alternating the servers. Prints each round's files per second, the
# medians and their ratio (ours / vsftpd: above 1 means faster).
set -euo pipefail
files="${1:-500}"
rounds="${2:-3}"
source "$(dirname "$0")/peers.sh"
bench_setup
mkdir -p "$work/files/small"
chmod 755 "$work/files/small"
for i in $(seq "$files"); do head -c 4096 /dev/urandom > "$work/files/small/f$i.bin"; done
start_servers NO

o_all=""; t_all=""
for i in $(seq "$rounds"); do
  o="$(python3 "$root/bench/small_files.py" 127.0.0.1 "$our_port" bench bench small)"
  t="$(python3 "$root/bench/small_files.py" 127.0.0.1 "$their_port" anonymous x small)"
  echo "round $i: brevant $o files/s | vsftpd $t files/s"
  o_all+="$o "; t_all+="$t "
done
o="$(tr ' ' '\n' <<< "$o_all" | grep . | median)"
t="$(tr ' ' '\n' <<< "$t_all" | grep . | median)"
echo "4 KiB files, one session, median of $rounds: brevant $o files/s | vsftpd $t files/s | ratio $(python3 -c "print('%.2f' % ($o / $t))")"
