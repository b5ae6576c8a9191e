#!/usr/bin/env bash
# Installs the packages built in $1 into this machine (as root), adds an
# account with --passwd, starts brevant-ftpd as its unit does (the user
# brevant with CAP_NET_BIND_SERVICE only, through setpriv) on a free port
# below 1024, logs in with curl, checks the process's user, stops it,
# upgrades over itself with an edited config.ini (kept byte for byte) and
# purges. What it changes is undone at the end, also after a failure, and
# what an interrupted earlier run left behind is cleared first.
set -euo pipefail
pkgdir="$(cd "$1" && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  echo "package-test: run as root (it installs the packages into this machine)" >&2
  exit 1
fi
version="$(dpkg-parsechangelog -l "$(dirname "$0")/../debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
debs=("$pkgdir/brevant-ftpd_${version}_$arch.deb" "$pkgdir/brevant-ftp-server_${version}_$arch.deb")
state=/var/tmp/brevant-package-test # what this test made, for its own clean-up
passed=0
work=""
server_pid=""

check() { # description, command...
  local what="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok   $what"
  else
    echo "FAIL $what" >&2
    echo "package-test: $passed passed, 1 failed"
    exit 1
  fi
}

not_installed() { ! installed "$1" && ! installed "$2"; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed\|config-files'; }

# Undoes what this test (or an interrupted earlier run) made.
clean_up() {
  if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then kill -KILL "$server_pid"; fi
  if [ -f "$state/server.pid" ]; then
    local pid
    pid="$(cat "$state/server.pid")"
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = /usr/sbin/brevant-ftpd ]; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  for p in brevant-ftp-server brevant-ftpd; do
    if installed "$p"; then dpkg --purge "$p" >/dev/null; fi
  done
  if [ -f "$state/made-user" ] && id brevant >/dev/null 2>&1; then
    userdel brevant 2>/dev/null || true
    if getent group brevant >/dev/null; then groupdel brevant 2>/dev/null || true; fi
  fi
  if [ -f "$state/made-run-dir" ]; then rm -rf /run/brevant-ftpd; fi
  if [ -n "$work" ]; then rm -rf "$work"; fi
  rm -rf "$state"
}

# A free TCP port below 1024 on the loopback address.
free_low_port() {
  python3 - <<'PY'
import random, socket
ports = list(range(600, 1024))
random.shuffle(ports)
for port in ports:
    with socket.socket() as s:
        try:
            s.bind(("0.0.0.0", port))
        except OSError:
            continue
        print(port)
        break
PY
}

wait_for_start() { # output file
  for _ in $(seq 1 100); do
    if grep -q "Server Started" "$1"; then return 0; fi
    if ! kill -0 "$server_pid" 2>/dev/null; then return 1; fi
    sleep 0.2
  done
  return 1
}

clean_up # an earlier run that was interrupted
trap clean_up EXIT
mkdir -p "$state"
id brevant >/dev/null 2>&1 || touch "$state/made-user"
[ -e /run/brevant-ftpd ] || touch "$state/made-run-dir"
work="$(mktemp -d /tmp/brevant-package-test.XXXXXX)"
chmod 0755 "$work"

dpkg -i "${debs[@]}" >"$work/dpkg.log"
check "both packages install" installed brevant-ftpd
check "the system user brevant exists" id brevant
check "users.ini made empty for brevant" \
  test "$(stat -c '%U:%G %a %s' /etc/brevant-ftpd/users.ini)" = "brevant:brevant 640 0"
check "brevant-ftpd links no Qt" sh -c '! ldd /usr/sbin/brevant-ftpd | grep -qi "qt\|libGL\|libX11"'
check "the window program runs" sh -c 'brevant-ftp-server --version | grep -q "0.99.6"'
check "the installed configuration is clean" brevant-ftpd --check-config
check "systemd-analyze verify accepts the installed unit" \
  systemd-analyze verify /lib/systemd/system/brevant-ftpd.service

home="$work/home"
mkdir -m 0755 "$home"
echo "Hello from the package test" >"$home/hello.txt"
check "--passwd adds an account from standard input" \
  sh -c "printf 'Pkg-secret\n' | brevant-ftpd --passwd tester --home '$home' >/dev/null"
check "users.ini keeps its owner" \
  test "$(stat -c '%U:%G' /etc/brevant-ftpd/users.ini)" = "brevant:brevant"
check "--list-users shows it" sh -c "brevant-ftpd --list-users | grep -q '^tester '"

port="$(free_low_port)"
sed -i -E "s/^Port=.*/Port=$port/" /etc/brevant-ftpd/config.ini
cp -p /etc/brevant-ftpd/config.ini "$work/config.ini.edited"
install -d -o brevant -g brevant -m 0755 /run/brevant-ftpd

setpriv --reuid=brevant --regid=brevant --init-groups --no-new-privs \
  --inh-caps=-all,+net_bind_service --ambient-caps=-all,+net_bind_service \
  --bounding-set=-all,+net_bind_service \
  /usr/sbin/brevant-ftpd --dir /etc/brevant-ftpd --log-dir /var/log/brevant-ftpd \
  --run-dir /run/brevant-ftpd >"$work/out" 2>"$work/err" &
server_pid=$!
echo "$server_pid" >"$state/server.pid"
check "the service starts on port $port as brevant" wait_for_start "$work/out"
check "curl downloads with the account" sh -c \
  "curl -sS --max-time 30 ftp://tester:Pkg-secret@127.0.0.1:$port/hello.txt | grep -q 'Hello from'"
uid="$(id -u brevant)"
check "the process runs as brevant" \
  test "$(awk '/^Uid:/ {print $2, $3, $4, $5}' "/proc/$server_pid/status")" = "$uid $uid $uid $uid"
check "the process holds CAP_NET_BIND_SERVICE only" \
  test "$(awk '/^CapEff:/ {print $2}' "/proc/$server_pid/status")" = "0000000000000400"
check "the daily log is written in /var/log/brevant-ftpd" \
  sh -c "ls /var/log/brevant-ftpd/log-*.log >/dev/null"
kill -TERM "$server_pid"
code=0
wait "$server_pid" || code=$?
server_pid=""
check "SIGTERM stops it with status 0" test "$code" -eq 0

dpkg -i "${debs[@]}" >"$work/dpkg-upgrade.log"
check "the upgrade keeps the edited config.ini byte for byte" \
  cmp /etc/brevant-ftpd/config.ini "$work/config.ini.edited"
check "the upgrade keeps the accounts" grep -q '^\[tester\]' /etc/brevant-ftpd/users.ini

dpkg --purge brevant-ftp-server brevant-ftpd >"$work/dpkg-purge.log"
check "the purge removes both packages" not_installed brevant-ftpd brevant-ftp-server
check "the purge removes /etc/brevant-ftpd and the logs" \
  sh -c '[ ! -e /etc/brevant-ftpd ] && [ ! -e /var/log/brevant-ftpd ]'
check "the purge leaves no unit link" \
  sh -c '[ ! -e /etc/systemd/system/multi-user.target.wants/brevant-ftpd.service ]'
echo "package-test: $passed passed, 0 failed"
