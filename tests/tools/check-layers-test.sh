#!/usr/bin/env bash
# The layering check accepts a small tree whose includes follow the layers and
# refuses, naming file and line, each include planted against them, and each
# folder of sources without a row.
#   check-layers-test.sh <check-layers.sh>
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{snmp,binding,configwin,panel,features,opener,catalog/tables,sim,app,switches,tests,bench,resources,build/gen}
echo '#include "snmp/Varbind.h"' >"$tree/binding/Down.cpp"
printf '#include "configwin/TConfigForm.h"\n#include "catalog/tables/PanelTables.h"\n' >"$tree/panel/Front.cpp"
echo '#include "features/DedicatedWindows.h"' >"$tree/opener/Open.cpp"
echo '#include "catalog/tables/VariableTables.h"' >"$tree/sim/Data.cpp"
echo '#include "panel/TQSR7110FPanelForm.h"' >"$tree/app/Main.cpp"
echo '#include "startup/DeviceFile.h"' >"$tree/switches/List.cpp"
echo '#include "app/TMainForm.h"' >"$tree/tests/AnyTest.cpp"
echo '#include "help-gen/HelpWriter.h"' >"$tree/tests/ToolTest.cpp" # a folder's own include path
echo 'logo' >"$tree/resources/logo.txt"                              # no sources: no row needed
touch "$tree/build/CMakeCache.txt"                                   # a build tree is not sources
echo '#include "app/TMainForm.h"' >"$tree/build/gen/moc_Any.cpp"
if ! out=$(bash "$checker" "$tree"); then
  echo "FAIL: a tree that follows the layering was refused: $out"
  exit 1
fi

failed=0
# file | include planted on its second line | what the check says
while IFS='|' read -r file include says; do
  mkdir -p "$(dirname "$tree/$file")"
  printf '#include "snmp/Varbind.h"\n#include "%s"\n' "$include" >"$tree/$file"
  if out=$(bash "$checker" "$tree"); then
    echo "FAIL: $file including $include was accepted"
    failed=1
  elif [[ $out != *"$says"* ]]; then
    echo "FAIL: $file including $include was not named ($says): $out"
    failed=1
  fi
  rm -r "$tree/$file"
done <<'CASES'
snmp/Up.cpp|binding/DiDARURequest2Controls.h|snmp/Up.cpp:2: snmp may not include binding/DiDARURequest2Controls.h
binding/Up.cpp|configwin/TConfigForm.h|binding/Up.cpp:2: binding may not include configwin/TConfigForm.h
catalog/tables/Up.cpp|configwin/TEditsPanel.h|catalog/tables/Up.cpp:2: catalog may not include configwin/TEditsPanel.h
catalog/Up.cpp|features/DedicatedWindows.h|catalog/Up.cpp:2: catalog may not include features/DedicatedWindows.h
sim/Up.cpp|binding/ValueConversions.h|sim/Up.cpp:2: sim may not include binding/ValueConversions.h
configwin/Sideways.cpp|panel/TQSR7110FPanelForm.h|configwin/Sideways.cpp:2: configwin may not include panel/TQSR7110FPanelForm.h
features/Up.cpp|opener/FeatureWindow.h|features/Up.cpp:2: features may not include opener/FeatureWindow.h
switches/Sideways.cpp|app/TMainForm.h|switches/Sideways.cpp:2: switches may not include app/TMainForm.h
tests/Up.cpp|bench/Harness.h|tests/Up.cpp:2: tests may not include bench/Harness.h
bench/Sideways.cpp|tests/support/AgentSuites.h|bench/Sideways.cpp:2: bench may not include tests/support/AgentSuites.h
newlayer/Any.cpp|snmp/Varbind.h|newlayer/: a folder with sources but no row
CASES
((failed == 0)) && echo "passed"
exit $failed
