#!/usr/bin/env bash
# Runs every libFuzzer target of a QSR_FUZZ build for a bounded time each.
#   tools/fuzz.sh [build dir] [seconds per target]
# New inputs go to a scratch corpus; those that reach code the seeds do not
# are merged into the target's seeds (fuzz/corpus/<target>/), so that the
# corpus in the repository grows with every run: commit them. A crash leaves
# its input in <build dir>/fuzz-artifacts/ and fails the run: add it to the
# target's seeds too, so that it stays a regular test.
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
  before=$(ls "$seeds" | wc -l)
  "$target" -merge=1 -rss_limit_mb=2048 -timeout=10 "$seeds" "$work" >>"$artifacts/$name.log" 2>&1 || true
  echo "fuzz_$name: $(( $(ls "$seeds" | wc -l) - before )) new seeds"
  rm -rf "$work"
done
exit $status
