#!/usr/bin/env bash
# Pictures of the windows of menu entries after their first read, against the
# switch simulator; each entry is chosen from the main window's menu:
#   tools/window-shots.sh [output dir] [component...]
# Any menu component that opens a window will do (editor, table, tabbed,
# dedicated windows, About). Default: an editor page, a table page, a tabbed
# window and a dedicated window. QT_QPA_PLATFORM chooses the platform
# (offscreen unless set).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QSR_BUILD_DIR:-$root/build}
out=${1:-$build/shots}
shift || true
components=("$@")
[ ${#components[@]} -gt 0 ] || components=(IPConfig1 SyslogEntry1 SNMPTargetMIB1 StauticTable1)
mkdir -p "$out"
out=$(cd "$out" && pwd)
source "$root/tools/console-env.sh"

work=$(mktemp -d)
sim_pid=
trap '[ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_simulator "$build" "$work"
write_console_files "$build" "$work" "$sim_port"
cd "$work"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} QSR_SETTINGS_FILE="$work/registry.ini" \
  "$build/tools/window-shots" "$out" "${components[@]}" /I127.0.0.1 /Rrdcomm /Wwrcommx
