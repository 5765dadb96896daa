# Sourced by run.sh and screenshot.sh: starts the switch simulator on a free
# loopback port and prepares a working directory in which the console finds
# it, as the host application would set it up.
#   start_simulator <build dir> <work dir>   sets sim_port and sim_pid
#     (the simulator is $sim_program when set, else <build dir>/sim/qsr-switch-sim)
#   write_console_files <build dir> <work dir> <port>
# The console then runs in <work dir> with QSR_SETTINGS_FILE=<work dir>/registry.ini
# and the parameters /I127.0.0.1 /Rrdcomm /Wwrcommx.

free_port() {
  local p
  for _ in $(seq 100); do
    p=$((20000 + RANDOM % 40000))
    ss -Hlun "sport = :$p" | grep -q . || { echo "$p"; return 0; }
  done
  return 1
}

start_simulator() {
  local build=$1 work=$2
  sim_port=$(free_port)
  "${sim_program:-$build/sim/qsr-switch-sim}" --port "$sim_port" >"$work/simulator.log" 2>&1 &
  sim_pid=$!
  for _ in $(seq 100); do
    MIBS= snmpget -v2c -c rdcomm -t 0.2 -r 0 "127.0.0.1:$sim_port" .1.3.6.1.2.1.1.3.0 >/dev/null 2>&1 && return 0
    kill -0 "$sim_pid" 2>/dev/null || { cat "$work/simulator.log" >&2; return 1; }
    sleep 0.1
  done
  echo "the switch simulator does not answer" >&2
  return 1
}

# Registry values: catalogs from the build tree, device files from the work
# directory; the device file gives the simulator's port and SNMPv2c.
write_console_files() {
  local build=$1 work=$2 port=$3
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
}
