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
root="$(cd "$(dirname "$0")/.." && pwd)"

make -C "$root" build >/dev/null
command -v vsftpd >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq vsftpd >/dev/null
mkdir -p /var/run/vsftpd/empty

work="$(mktemp -d /tmp/brevant-bench-XXXXXX)"
cleanup() {
  [ -n "${ours:-}" ] && kill "$ours" 2>/dev/null || true
  [ -n "${theirs:-}" ] && kill "$theirs" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
free_port() { python3 -c 'import socket;s=socket.socket();s.bind(("127.0.0.1",0));print(s.getsockname()[1])'; }

mkdir -p "$work/files/small" "$work/conf"
chmod 755 "$work" "$work/files" "$work/files/small"
for i in $(seq "$files"); do head -c 4096 /dev/urandom > "$work/files/small/f$i.bin"; done

our_port="$(free_port)"
digest="$(printf bench | md5sum | awk '{print toupper($1)}')"
printf '[Setup]\nPort=%s\n' "$our_port" > "$work/conf/config.ini"
printf '[bench]\nPassword=%s\nHomePath=%s/files/\nDir0=%s/files/|DU_EMRY_S__|\nVirtualDir=1\n' \
  "$digest" "$work" "$work" > "$work/conf/users.ini"
"$root/build/release/src/app/brevant-ftp-server" --dir "$work/conf" --headless > "$work/ours.log" &
ours=$!

their_port="$(free_port)"
cat > "$work/vsftpd.conf" <<CONF
listen=YES
listen_ipv6=NO
listen_port=$their_port
anonymous_enable=YES
no_anon_password=YES
anon_root=$work/files
local_enable=NO
seccomp_sandbox=NO
background=NO
pasv_enable=YES
secure_chroot_dir=/var/run/vsftpd/empty
CONF
vsftpd "$work/vsftpd.conf" > "$work/theirs.log" 2>&1 &
theirs=$!
sleep 1

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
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
