#!/usr/bin/env bash
# Runs every libFuzzer target of a QSR_FUZZ build for a bounded time each.
#   tools/fuzz.sh [build dir] [seconds per target]
# New inputs go to a scratch corpus; a crash leaves its input in
# <build dir>/fuzz-artifacts/ and fails the run: add it to the target's seeds
# (fuzz/corpus/<target>/) so that it stays a regular test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-sanitize}
seconds=${2:-60}
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
status=0
for seeds in "$root"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  target="$build/fuzz/fuzz_$name"
  work=$(mktemp -d)
  echo "fuzz_$name: ${seconds} s"
  if ! "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$name-" "$work" "$seeds" >"$artifacts/$name.log" 2>&1; then
    echo "fuzz_$name failed:" >&2
    tail -n 40 "$artifacts/$name.log" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$artifacts/$name.log" || true
  rm -rf "$work"
done
exit $status
