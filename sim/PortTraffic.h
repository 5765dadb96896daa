#pragma once

#include "sim/SimData.h"

#include <array>
#include <cstdint>
#include <map>

namespace qsr::sim {

// The state of an interface's link.
struct PortLink {
    bool up = true;
    int mbps = 100;
    bool fullDuplex = true;
};

// The traffic the simulated switch has carried on each interface, by kind,
// growing by the second with the load of the interface. Counts only grow.
class PortTraffic {
public:
    explicit PortTraffic(const TrafficModel &model) : m_model(model) {}

    // Adds `seconds` of traffic at a share of the link's rate; nothing while the link is down.
    void advance(int port, const PortLink &link, double load, double seconds = 1.0);
    // The sum of the counts of the TrafficKind bits `kinds`.
    uint64_t count(int port, uint32_t kinds) const;

private:
    const TrafficModel &m_model;
    std::map<int, std::array<double, TrafficKindCount>> m_counts;
};

} // namespace qsr::sim
