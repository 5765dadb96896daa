#pragma once

#include "snmp/DiDARURequest.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace qsr::test {

// The entries' text values of a list, in list order.
QStringList ValuesOf(const DiDARUVarList &list);
// A walk with ReadNow: the values after each step that stored a row.
std::vector<QStringList> WalkNow(DiDARURequest &request);
// Runs the event loop until done() holds or ms have passed; whether it holds.
bool RunUntil(const std::function<bool()> &done, int ms);
// A walk through the event pump, as a window does it (at most 20 s): the
// values of each row handed to the callback; the last outcome in *last.
std::vector<QStringList> WalkAsync(DiDARURequest &request, DiDARUError *last = nullptr);

} // namespace qsr::test
