# Shared by the benchmarks (sourced, not run): builds the release binary,
# installs vsftpd when missing, makes a work folder removed at exit, and
# starts both servers on free loopback ports serving $work/files:
#   bench_setup              sets $root, $work; makes $work/files and $work/conf
#   start_servers WRITABLE   sets $our_port and $their_port; account bench/bench
#                            for ours, anonymous for vsftpd (uploads when WRITABLE=YES)
#   median                   the median of the numbers on standard input
bench_setup() {
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  make -C "$root" build >/dev/null
  command -v vsftpd >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq vsftpd >/dev/null
  mkdir -p /var/run/vsftpd/empty
  work="$(mktemp -d /tmp/brevant-bench-XXXXXX)"
  trap bench_cleanup EXIT
  mkdir -p "$work/files" "$work/conf"
  chmod 755 "$work" "$work/files"
}

bench_cleanup() {
  [ -n "${ours:-}" ] && kill "$ours" 2>/dev/null || true
  [ -n "${theirs:-}" ] && kill "$theirs" 2>/dev/null || true
  rm -rf "$work"
}

free_port() { python3 -c 'import socket;s=socket.socket();s.bind(("127.0.0.1",0));print(s.getsockname()[1])'; }

start_servers() {
  local writable="$1"
  our_port="$(free_port)"
  local digest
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
write_enable=$writable
anon_upload_enable=$writable
anon_umask=022
seccomp_sandbox=NO
background=NO
pasv_enable=YES
secure_chroot_dir=/var/run/vsftpd/empty
CONF
  vsftpd "$work/vsftpd.conf" > "$work/theirs.log" 2>&1 &
  theirs=$!
  sleep 1
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
