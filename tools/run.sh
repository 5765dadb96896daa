#!/usr/bin/env bash
# Installs what is missing, builds, starts the switch simulator on a free
# loopback port and opens the console on it over SNMPv2c. Arguments are passed
# on to the console after its own (/I127.0.0.1 /Rrdcomm /Wwrcommx).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
build=${QSR_BUILD_DIR:-$root/build}
source "$root/tools/console-env.sh"

# The console's working directory: boot counter, settings store, device file.
work=$(mktemp -d)
sim_pid=
trap '[ -z "$sim_pid" ] || kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
start_simulator "$build" "$work"
echo "switch simulator on 127.0.0.1:$sim_port (pid $sim_pid)"
write_console_files "$build" "$work" "$sim_port"

cd "$work"
QSR_SETTINGS_FILE="$work/registry.ini" "$build/bin/qsr7110f-console" /I127.0.0.1 /Rrdcomm /Wwrcommx "$@"
