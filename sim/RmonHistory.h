#pragma once

#include "sim/MibStore.h"
#include "sim/PortCounters.h"

#include <map>
#include <vector>

namespace qsr::sim {

// RMON history: every valid control row samples its interface, and at the
// end of each of its intervals a bucket with the interval's traffic joins
// the bucket table, the oldest going once more are kept than granted.
class RmonHistory {
public:
    RmonHistory(MibStore &store, const RmonHistoryLayout &layout);

    // Called every second with the agent's up-time in hundredths of a second.
    void sample(const PortTraffic &traffic, const PortCounters::LinkOf &link, uint32_t uptime);

private:
    struct Interval {
        int port = 0;
        uint32_t start = 0;              // up-time at its start
        std::vector<uint64_t> base;      // counts at its start: bucket columns, then octets and packets
        int64_t lastSample = 0;          // number of the last bucket
    };

    std::optional<int64_t> number(const Oid &column, const Oid &index) const;
    std::vector<uint64_t> counts(const PortTraffic &traffic, int port) const;
    void addBucket(const Oid &control, Interval &interval, const std::vector<uint64_t> &now, int granted,
                   uint32_t uptime, int mbps);
    void dropBuckets(const Oid &control, size_t keep);

    MibStore &m_store;
    const RmonHistoryLayout &m_layout;
    TableNode *m_controls = nullptr;
    TableNode *m_buckets = nullptr;
    Oid m_dataSource, m_requested, m_granted, m_interval, m_status, m_intervalStart, m_utilization;
    std::map<Oid, Interval> m_intervals; // by control row
};

} // namespace qsr::sim
