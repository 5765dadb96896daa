#pragma once

#include "snmp/VariableDefinition.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qsr {

// The whole numbers an object takes, as the switch states them.
struct ValueRange {
    int64_t min = 0;
    int64_t max = 0;
};

// A VLAN ID as the user types it: 802.1Q's 1 to 4094, the switch's
// dot1qMaxVlanId. (The Q-bridge's VLAN index itself goes beyond, to local
// VLANs from 4096 on.)
inline constexpr ValueRange VlanIdRange{1, 4094};

// The range a label carries, as in "Max Age[600-4000]" or "MAC Notify
// Interval(1-2147483647)"; nothing for a label without one.
std::optional<ValueRange> LabelRange(std::string_view label);
// The range of a number object: its label's, else the one the switch states
// for its OID (VLAN IDs, the trusted host index, ...); nothing when neither
// is known, or for an object of another syntax. The windows check what is typed against it, the simulator what
// is written.
std::optional<ValueRange> RangeOf(const VariableDefinition &definition);
// The input format of an edit box that takes a whole number of the range:
// "%i{n1x4094l4}", as long as the longer end.
QString RangeFormat(const ValueRange &range);

} // namespace qsr
