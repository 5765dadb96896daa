#pragma once

#include "sim/MibStore.h"
#include "sim/SimData.h"

namespace qsr::sim {

// The largest forwarding database the simulator fills.
inline constexpr int MaxForwardingEntries = 100000;

// Fills the dot1d and dot1q forwarding tables with learned entries: MAC
// addresses 02:00:00:00:00:01 upwards, spread over the ports with link, all
// in FDB 1. Entries are appended in index order, so filling stays linear.
void fillForwardingDatabase(MibStore &store, const ForwardingTables &tables, const FrontPanelLayout &panel, int entries);

} // namespace qsr::sim
