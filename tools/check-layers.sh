#!/usr/bin/env bash
# Checks every '#include "<folder>/..."' of the tree against the layering:
# each top-level folder holding sources (.h, .cpp) has a row below naming the
# folders it may include besides itself. Prints each folder without a row and
# each include against the rows, and exits 1 when there is one. Build trees
# (folders holding a CMakeCache.txt) are not sources.
#   tools/check-layers.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# Bottom up: a layer includes only the layers it stands on; the programs and
# what drives them (tools, tests, benchmarks, fuzz targets) sit on top.
below_programs="opener panel features configwin binding placement snapshotwin snapshot startup catalog snmp program"
declare -A allowed=(
  [program]=""
  [snmp]="program"
  [catalog]="snmp program"
  [startup]="catalog snmp program"
  [placement]=""
  [snapshot]="catalog snmp program"
  [snapshotwin]="snapshot startup catalog snmp program"
  [binding]="snmp program"
  [configwin]="binding snmp program"
  [panel]="configwin placement binding catalog snmp program"
  [features]="configwin binding catalog snmp program"
  [opener]="features configwin placement binding catalog snmp program"
  [app]="$below_programs"
  [configtool]="snapshot startup catalog snmp program"
  [switches]="placement startup catalog snmp program"
  [sim]="catalog snmp program"
  [tools]="app $below_programs"
  [fuzz]="switches testbed $below_programs"
  [testbed]="sim program"
  [bench]="app switches sim testbed $below_programs"
  [tests]="app switches sim testbed $below_programs"
)

cd "$root"
folders=()
failures=0
for dir in */; do
  dir=${dir%/}
  [[ -e $dir/CMakeCache.txt ]] && continue
  [[ -n $(find "$dir" -type f \( -name '*.h' -o -name '*.cpp' \) -print -quit) ]] || continue
  folders+=("$dir")
  if [[ ! -v allowed[$dir] ]]; then
    echo "$dir/: a folder with sources but no row in the layering ($0)"
    failures=$((failures + 1))
  fi
done

while IFS= read -r -d '' file; do
  from=${file%%/*}
  [[ -v allowed[$from] ]] || continue # named above
  while IFS= read -r hit; do
    [[ $hit =~ ^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    included=${BASH_REMATCH[2]}
    to=${included%%/*}
    # Only includes of the tree's folders: others are the folder's own
    # include paths or the system's.
    [[ $included == */* && -d $to ]] || continue
    [[ $to == "$from" || " ${allowed[$from]} " == *" $to "* ]] && continue
    echo "$file:${BASH_REMATCH[1]}: $from may not include $included"
    failures=$((failures + 1))
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(((${#folders[@]} > 0)) && find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

if ((failures > 0)); then
  echo "$failures finding(s) against the layering"
  exit 1
fi
echo "includes follow the layering"
