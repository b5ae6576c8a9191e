#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for FUZZ_SECONDS (default 600),
# two at a time, as the unprivileged user "nobody" when run as root (the
# command-line target drives a real server). Every crash input is copied
# into tests/fuzz/corpus/<target>/, which the test command replays.
#
#   FUZZ_SECONDS=600 FUZZ_TARGETS="command_line paths ini_file log_markup" make fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${FUZZ_SECONDS:-600}
targets=${FUZZ_TARGETS:-"command_line paths ini_file log_markup"}

bash scripts/install-deps.sh --fuzz
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DBREVANT_FUZZ=ON -DBREVANT_SANITIZE=ON -DBREVANT_TESTS=OFF
cmake --build build/fuzz -j 2

work=$(mktemp -d /tmp/brevant-fuzz-run-XXXXXX)
chmod 755 "$work"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi

run_target() {
  local name=$1 dir="$work/$1"
  mkdir -p "$dir/corpus" "$dir/crashes"
  cp "tests/fuzz/corpus/$name/"* "$dir/corpus/" 2>/dev/null || true
  [ "${#as_user[@]}" -eq 0 ] || chown -R nobody:nogroup "$dir"
  local status=0
  (cd "$dir" && "${as_user[@]}" "$root/build/fuzz/tests/fuzz/fuzz_$name" \
      -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix=crashes/ -print_final_stats=1 corpus >log 2>&1) || status=$?
  cp "$dir/crashes/"* "tests/fuzz/corpus/$name/" 2>/dev/null || true
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz_$name: exit $status, $runs runs in ${seconds}s, $(ls "$dir/crashes" | wc -l) crash inputs (log: $dir/log)"
  return "$status"
}

failed=0
set -- $targets
while [ $# -gt 0 ]; do
  run_target "$1" & first=$!
  second=""
  if [ $# -gt 1 ]; then run_target "$2" & second=$!; fi
  wait "$first" || failed=1
  if [ -n "$second" ]; then wait "$second" || failed=1; fi
  shift; [ $# -gt 0 ] && shift
done
exit "$failed"
