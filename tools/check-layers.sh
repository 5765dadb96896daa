#!/usr/bin/env bash
# Checks every '#include "<layer>/..."' of the tree against the directions the
# layers may depend on; prints each include that runs against them and exits 1
# when there is one.
#   tools/check-layers.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# The layers each layer may include besides itself; tools, tests and bench
# may include any of them.
declare -A allowed=(
  [snmp]=""
  [catalog/tables]="snmp"
  [startup]="catalog/tables snmp"
  [placement]=""
  [binding]="snmp"
  [configwin]="placement binding snmp"
  [panel]="configwin placement binding catalog/tables snmp"
  [features]="configwin placement binding catalog/tables snmp"
  [catalog]="features panel configwin placement binding catalog/tables snmp"
  [app]="catalog features panel configwin placement binding startup catalog/tables snmp"
  [sim]="catalog/tables snmp"
)
folders=(snmp startup placement binding configwin panel features catalog app sim tools tests bench)

# The layer a path inside the tree belongs to (catalog/tables before catalog).
layerOf() {
  case $1 in
    catalog/tables/*) echo catalog/tables ;;
    *) echo "${1%%/*}" ;;
  esac
}

isLayer() {
  [[ -v allowed[$1] || $1 == tools || $1 == tests || $1 == bench ]]
}

failures=0
cd "$root"
while IFS= read -r -d '' file; do
  from=$(layerOf "$file")
  [[ -v allowed[$from] ]] || continue # tools, tests, bench
  while IFS= read -r hit; do
    [[ $hit =~ ^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    included=${BASH_REMATCH[2]}
    to=$(layerOf "$included")
    isLayer "$to" || continue
    [[ $to == "$from" || " ${allowed[$from]} " == *" $to "* ]] && continue
    echo "$file:${BASH_REMATCH[1]}: $from may not include $included"
    failures=$((failures + 1))
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null)

if ((failures > 0)); then
  echo "$failures include(s) against the layering"
  exit 1
fi
echo "includes follow the layering"
