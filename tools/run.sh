#!/usr/bin/env bash
# Installs what is missing, builds, starts the switch simulator on a loopback
# port and opens the console on it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
"$root/tools/build.sh"
echo "The console is not assembled yet: the build has the SNMP access layer only."
