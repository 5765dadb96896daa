#!/usr/bin/env bash
# The layering check accepts a small tree whose includes follow the layers and
# refuses, naming file and line, each include planted against them.
#   check-layers-test.sh <check-layers.sh>
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{snmp,binding,configwin,panel,catalog/tables,sim,app,switches,tests}
echo '#include "snmp/Varbind.h"' >"$tree/binding/Down.cpp"
printf '#include "configwin/TConfigForm.h"\n#include "catalog/tables/PanelTables.h"\n' >"$tree/panel/Front.cpp"
echo '#include "catalog/tables/VariableTables.h"' >"$tree/sim/Data.cpp"
echo '#include "panel/TQSR7110FPanelForm.h"' >"$tree/app/Main.cpp"
echo '#include "startup/DeviceFile.h"' >"$tree/switches/List.cpp"
echo '#include "app/TMainForm.h"' >"$tree/tests/AnyTest.cpp"
if ! out=$(bash "$checker" "$tree"); then
  echo "FAIL: a tree that follows the layering was refused: $out"
  exit 1
fi

failed=0
# file | include planted on its second line
while IFS='|' read -r file include; do
  printf '#include "snmp/Varbind.h"\n#include "%s"\n' "$include" >"$tree/$file"
  if out=$(bash "$checker" "$tree"); then
    echo "FAIL: $file including $include was accepted"
    failed=1
  elif [[ $out != *"$file:2: "*"may not include $include"* ]]; then
    echo "FAIL: $file including $include was not named: $out"
    failed=1
  fi
  rm "$tree/$file"
done <<'CASES'
snmp/Up.cpp|binding/DiDARURequest2Controls.h
binding/Up.cpp|configwin/TConfigForm.h
catalog/tables/Up.cpp|configwin/TEditsPanel.h
sim/Up.cpp|binding/ValueConversions.h
configwin/Sideways.cpp|panel/TQSR7110FPanelForm.h
switches/Sideways.cpp|app/TMainForm.h
CASES
((failed == 0)) && echo "passed"
exit $failed
