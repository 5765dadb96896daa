#!/usr/bin/env bash
# Installs what is missing, builds, starts a switch agent on a free loopback
# port and opens the console on it. Arguments are passed on to the console
# after its own (/I127.0.0.1 /Rpublic /Wprivate).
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

# The agent: snmpd answering the objects the main window and the front panel
# read (LED status octets, port 9, RMON state, expansion modules).
vendor=.1.3.6.1.4.1.32473.11.63.1.1.2
cat >"$work/snmpd.conf" <<CONF
rocommunity public 127.0.0.1
rwcommunity private 127.0.0.1
override $vendor.1.1.5.0 octet_str 0x03028302030405000303020203030282000083830384
override $vendor.1.1.6.0 integer 1
override $vendor.1.1.7.0 integer 0
override $vendor.2.1.1.5.9 integer 11
override $vendor.2.1.1.4.9 integer 2
override -rw $vendor.1.2.16.0 integer 3
CONF
mkdir -p "$work/mibs" "$work/persist"
MIBS= MIBDIRS="$work/mibs" SNMP_PERSISTENT_DIR="$work/persist" \
  /usr/sbin/snmpd -f -Lf "$work/snmpd.log" -C -c "$work/snmpd.conf" "udp:127.0.0.1:$port" &
agent=$!
echo "switch agent on 127.0.0.1:$port (pid $agent)"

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
QSR_SETTINGS_FILE="$work/registry.ini" "$build/bin/qsr7110f-console" /I127.0.0.1 /Rpublic /Wprivate "$@"
