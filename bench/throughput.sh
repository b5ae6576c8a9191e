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

mkdir -p "$work/files/pub" "$work/conf"
chmod 755 "$work" "$work/files"
chmod 777 "$work/files/pub"
head -c "$((size_mib * 1024 * 1024))" /dev/zero > "$work/files/pub/data.bin"
head -c "$((size_mib * 1024 * 1024))" /dev/zero > "$work/upload.bin"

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
write_enable=YES
anon_upload_enable=YES
anon_umask=022
seccomp_sandbox=NO
background=NO
pasv_enable=YES
secure_chroot_dir=/var/run/vsftpd/empty
CONF
vsftpd "$work/vsftpd.conf" > "$work/theirs.log" 2>&1 &
theirs=$!
sleep 1

seconds() { /usr/bin/env python3 - "$@" <<'PY'
import subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL)
print("%.3f" % (time.monotonic() - start))
PY
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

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
