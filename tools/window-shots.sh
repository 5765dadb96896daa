#!/usr/bin/env bash
# Pictures of a few catalog windows against the switch simulator:
#   tools/window-shots.sh [output dir] [component...]
# Default: an editor page, a table page and a tabbed window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QSR_BUILD_DIR:-$root/build}
out=${1:-$root/build/shots}
shift || true
components=("$@")
[ ${#components[@]} -gt 0 ] || components=(IPConfig1 SyslogEntry1 SNMPTargetMIB1)
port=$(python3 -c 'import socket;s=socket.socket(socket.AF_INET,socket.SOCK_DGRAM);s.bind(("127.0.0.1",0));print(s.getsockname()[1])' 2>/dev/null || echo 17161)
"$build/sim/qsr-switch-sim" --port "$port" >/dev/null &
sim=$!
trap 'kill $sim 2>/dev/null; wait $sim 2>/dev/null || true' EXIT
sleep 0.5
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$build/tools/window-shots" "$port" "$out" "${components[@]}"
