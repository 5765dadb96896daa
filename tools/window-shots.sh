#!/usr/bin/env bash
# Pictures of catalog windows after their first read, against the switch
# simulator:
#   tools/window-shots.sh [output dir] [component...]
# Default: an editor page, a table page and a tabbed window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QSR_BUILD_DIR:-$root/build}
out=${1:-$build/shots}
shift || true
components=("$@")
[ ${#components[@]} -gt 0 ] || components=(IPConfig1 SyslogEntry1 SNMPTargetMIB1)
source "$root/tools/console-env.sh"

work=$(mktemp -d)
sim_pid=
trap '[ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_simulator "$build" "$work"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/tools/window-shots" "$sim_port" "$out" "${components[@]}"
