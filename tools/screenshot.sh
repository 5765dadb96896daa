#!/usr/bin/env bash
# Pictures of the console on a private X display (Xvfb):
#   tools/screenshot.sh <output directory> [console parameters...]
# Writes main.png, about.png and screen.png. Without parameters the console
# talks to 127.0.0.1 with the communities public and private; with
# QSR_AGENT_PORT set, over SNMPv2c to that UDP port (through a device file).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:?output directory}" && cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- /I127.0.0.1 /Rpublic /Wprivate
tool=${QSR_BUILD_DIR:-$root/build}/tools/console-screenshot

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done

# The console keeps its boot counter and looks for device files in its
# working directory.
cd "$work"
export QSR_SETTINGS_FILE=$work/registry.ini # none: catalogs built in, device files here
if [ -n "${QSR_AGENT_PORT:-}" ]; then
  printf '[Program Information]\nAgentPort=%s\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n' \
    "$QSR_AGENT_PORT" >127.0.0.1.cfg
fi
DISPLAY=$display QT_QPA_PLATFORM=xcb "$tool" "$out" "$@"
