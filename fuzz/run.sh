#!/usr/bin/env bash
# Runs every fuzz target of BUILD for SECONDS seconds (or until RUNS executions, when RUNS is
# given and not 0, whichever comes first), PARALLEL at a time, each from its seed
# corpus and what earlier runs found (BUILD/fuzz-corpus/TARGET, outside the repository), with the
# dictionary. Prints each target's executions; an input that broke a property or crashed is kept
# as BUILD/fuzz-findings/TARGET-*, and the run fails. Copy a finding into fuzz/corpus/TARGET/ as
# finding-NAME once it is fixed, so that `make test` keeps it fixed.
#   usage: fuzz/run.sh BUILD [SECONDS] [PARALLEL] [RUNS]
set -uo pipefail

build=$1
seconds=${2:-60}
parallel=${3:-4}
runs=${4:-0}
[ "$runs" != 0 ] || runs=-1
here=$(cd "$(dirname "$0")" && pwd)
logs=$build/fuzz-logs
findings=$build/fuzz-findings
mkdir -p "$logs" "$findings"

targets=()
for t in "$build"/fuzz/*_fuzz; do [ -x "$t" ] && targets+=("$(basename "$t")"); done
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

run_one() {
  local name=$1
  local corpus=$build/fuzz-corpus/$name
  mkdir -p "$corpus"
  "$build/fuzz/$name" -max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
    -dict="$here/quorvel.dict" -artifact_prefix="$findings/$name-" -print_final_stats=1 \
    "$corpus" "$here/corpus/$name" >"$logs/$name.log" 2>&1
  echo $? >"$logs/$name.rc"
}

running=0
for name in "${targets[@]}"; do
  run_one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
printf '%-22s %14s %10s  %s\n' target executions exec/s result
for name in "${targets[@]}"; do
  log=$logs/$name.log
  executed=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  rc=$(cat "$logs/$name.rc")
  result=ok
  if [ "$rc" != 0 ]; then
    result="FINDING (see $log)"
    failed=1
  fi
  printf '%-22s %14s %10s  %s\n' "$name" "${executed:-?}" "${speed:-?}" "$result"
done
exit $failed
