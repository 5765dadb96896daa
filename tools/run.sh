#!/usr/bin/env bash
# Installs what is missing, builds, starts the switch simulator on a free
# loopback port and opens the console on it over SNMPv2c. Arguments are passed
# on to the console after its own (/I127.0.0.1 /Rrdcomm /Wwrcommx).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
build=${QSR_BUILD_DIR:-$root/build}

# The console's working directory: boot counter, settings store, device file.
work=$(mktemp -d)
agent=
cleanup() {
  [ -z "$agent" ] || kill "$agent" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  local p
  for _ in $(seq 100); do
    p=$((20000 + RANDOM % 40000))
    ss -Hlun "sport = :$p" | grep -q . || { echo "$p"; return 0; }
  done
  return 1
}
port=$(free_port)

# The switch simulator, stopped with the console.
"$build/sim/qsr-switch-sim" --port "$port" >"$work/simulator.log" 2>&1 &
agent=$!
for _ in $(seq 100); do
  MIBS= snmpget -v2c -c rdcomm -t 0.2 -r 0 "127.0.0.1:$port" .1.3.6.1.2.1.1.3.0 >/dev/null 2>&1 && break
  kill -0 "$agent" 2>/dev/null || { cat "$work/simulator.log" >&2; exit 1; }
  sleep 0.1
done
echo "switch simulator on 127.0.0.1:$port (pid $agent)"

# Registry values: catalogs from the build tree, device files from the work directory.
cat >"$work/registry.ini" <<INI
[SOFTWARE\\Talvara\\Modules\\HelpPath]
1.3.6.1.4.1.32473.10.63.1.1=$build/share/qsr7110f-console/QSR7110F.EXE
[SOFTWARE\\Talvara\\Orbanet5.1\\MibFile]
Path=$work/
INI
cat >"$work/127.0.0.1.cfg" <<CFG
[Program Information]
AgentPort=$port
Version=1
SecurityModel=2
SecurityLevel=0
AuthProtocol=0
PrivProtocol=0
CFG

cd "$work"
QSR_SETTINGS_FILE="$work/registry.ini" "$build/bin/qsr7110f-console" /I127.0.0.1 /Rrdcomm /Wwrcommx "$@"
