#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with the address and undefined-behaviour sanitizers) in their
# own build folder and runs each for a bounded time from its seed corpus in tests/fuzz/<target>/.
# Fails on any crash, leak, timeout, out-of-memory or sanitizer report; a failing input is left in
# <build>/artifacts/ and its reproducer command is printed.
#
#   tools/fuzz.sh [seconds-per-target]       (or FUZZ_SECONDS; default 30)
#   FUZZ_JOBS=5        targets run side by side (default 5)
#   FUZZ_BUILD=dir     the build folder (default build-fuzz); FUZZ_NINJA_JOBS=6 its ninja -j
#   FUZZ_TARGETS="FuzzLevel FuzzTuning"      run only these
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-${FUZZ_SECONDS:-30}}
jobs=${FUZZ_JOBS:-5}
build=${FUZZ_BUILD:-$root/build-fuzz}
case $seconds in '' | *[!0-9]*) echo "fuzz.sh: seconds must be a whole number, got '$seconds'" >&2; exit 2 ;; esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DVELMORA_FUZZ=ON -DVELMORA_BENCH=OFF >/dev/null
ninja -C "$build" -j "${FUZZ_NINJA_JOBS:-6}" velmora_fuzz

targets=${FUZZ_TARGETS:-$(cd "$root/fuzz" && ls Fuzz*.cpp | sed 's/\.cpp$//' | grep -v '^FuzzInput$')}
runs="$build/fuzz-runs"
rm -rf "$runs"
mkdir -p "$runs" "$build/artifacts"
# The targets write their inputs to files: keep that off the disk where memory allows, and away
# from everything else.
scratch=$(mktemp -d "${FUZZ_TMP:-$( [ -d /dev/shm ] && echo /dev/shm || echo /tmp)}/velmora-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

run_one() {
  local t=$1
  local corpus="$build/corpus/$t"
  mkdir -p "$corpus" "$scratch/$t"
  # New inputs go to the build's corpus; the seeds in tests/ are only read.
  local rc=0
  TMPDIR="$scratch/$t" "$build/fuzz/$t" "$corpus" "$root/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$t-" >"$runs/$t.log" 2>&1 || rc=$?
  echo "$rc" >"$runs/$t.rc"
}

echo "fuzz.sh: $(echo $targets | wc -w) targets, ${seconds}s each, $jobs at a time"
running=0
for t in $targets; do
  [ -d "$root/tests/fuzz/$t" ] || { echo "fuzz.sh: no seed corpus tests/fuzz/$t" >&2; exit 2; }
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
printf '%-20s %10s %8s %8s %8s  %s\n' target execs cov ft corpus result
for t in $targets; do
  log="$runs/$t.log"
  rc=$(cat "$runs/$t.rc" 2>/dev/null || echo 1)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  result=ok
  if [ "$rc" != 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: ' "$log"; then
    result="FAILED (see $log)"
    failed=1
  fi
  printf '%-20s %10s %8s %8s %8s  %s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result"
done
if [ "$failed" != 0 ]; then
  echo "fuzz.sh: failures; reproduce one with: $build/fuzz/<target> <artifact>" >&2
  for t in $targets; do
    if grep -qE 'ERROR: |runtime error:|SUMMARY: ' "$runs/$t.log"; then
      echo "---- $t" >&2
      grep -E -m 12 'ERROR: |runtime error:|SUMMARY: |#[0-9]+ 0x|Test unit written|loaded but wrong|does not name' "$runs/$t.log" >&2 || true
    fi
  done
  exit 1
fi
echo "fuzz.sh: no crash, leak, timeout or sanitizer report"
