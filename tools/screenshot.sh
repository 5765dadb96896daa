#!/usr/bin/env bash
# Pictures of the console against the switch simulator on a private X display
# (Xvfb): main.png (the main window with its live front panel), about.png (the
# About window after Shift+Alt+F3), screen.png (both on the screen) and
# port.png (port 10's port control window).
#   tools/screenshot.sh <output directory>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:?output directory}" && cd "$1" && pwd)
build=${QSR_BUILD_DIR:-$root/build}
source "$root/tools/console-env.sh"

work=$(mktemp -d)
sim_pid=
xvfb=
trap '[ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
start_simulator "$build" "$work"
write_console_files "$build" "$work" "$sim_port"

cd "$work"
DISPLAY=$display QT_QPA_PLATFORM=xcb QSR_SETTINGS_FILE="$work/registry.ini" \
  "$build/tools/console-screenshot" "$out" /I127.0.0.1 /Rrdcomm /Wwrcommx
