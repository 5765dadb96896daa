/*
 * Turns RMON history control rows into bucket rows, one call to sample at a time. Each valid row
 * with a port and a positive interval keeps an Interval in m_intervals. Its first pass only
 * records the start time and a counter baseline. Once the interval has elapsed, addBucket writes
 * the counter deltas and the utilisation as a bucket numbered after the row's last one, makes the
 * current counts the new baseline, and trims the row's buckets to the granted count. Rows that
 * disappear lose their records and buckets at the start of the next sample.
 */
#include "sim/RmonHistory.h"

#include <algorithm>

namespace qsr::sim {

namespace {

Oid columnOid(const char *text)
{
    // A text that fails to parse yields an empty Oid.
    return parseOid(text).value_or(Oid());
}

Oid entryOf(const Oid &column)
{
    return column.empty() ? Oid() : Oid(column.begin(), column.end() - 1);
}

} // namespace

RmonHistory::RmonHistory(MibStore &store, const RmonHistoryLayout &layout)
    : m_store(store), m_layout(layout), m_dataSource(columnOid(layout.dataSource)),
      m_requested(columnOid(layout.bucketsRequested)), m_granted(columnOid(layout.bucketsGranted)),
      m_interval(columnOid(layout.interval)), m_status(columnOid(layout.status)),
      m_intervalStart(columnOid(layout.intervalStart)), m_utilization(columnOid(layout.utilization))
{
    // Both tables are found from the entry above one of their columns; sample does nothing while
    // either is null.
    m_controls = store.table(entryOf(m_dataSource));
    m_buckets = store.table(entryOf(m_intervalStart));
}

std::optional<int64_t> RmonHistory::number(const Oid &column, const Oid &index) const
{
    const std::optional<SimValue> v = m_store.value(concat(column, index));
    // Missing values and OID or string values read as absent, so callers fall back to 0 or, for
    // status, to not valid.
    return v && v->type != ASN_OBJECT_ID && v->type != ASN_OCTET_STR ? std::optional(v->asNumber()) : std::nullopt;
}

std::vector<uint64_t> RmonHistory::counts(const PortTraffic &traffic, int port) const
{
    std::vector<uint64_t> result;
    for (const PortObject &o : m_layout.bucketCounts)
        result.push_back(traffic.count(port, o.traffic) * uint64_t(o.percent) / 100);
    result.push_back(traffic.count(port, InOctets));
    result.push_back(traffic.count(port, InPackets));
    return result;
}

void RmonHistory::sample(const PortTraffic &traffic, const PortCounters::LinkOf &link, uint32_t uptime)
{
    if (!m_controls || !m_buckets)
        return;
    const std::vector<Oid> controls = m_controls->rowIndexes();
    // Buckets and intervals of rows that went.
    for (auto it = m_intervals.begin(); it != m_intervals.end();)
        it = std::find(controls.begin(), controls.end(), it->first) == controls.end() ? m_intervals.erase(it) : ++it;
    for (const Oid &bucket : m_buckets->rowIndexes())
        if (std::none_of(controls.begin(), controls.end(), [&](const Oid &c) { return startsWith(bucket, c); }))
            m_buckets->removeRow(bucket);

    for (const Oid &control : controls) {
        const int requested = int(number(m_requested, control).value_or(0));
        // A missing or negative request grants 0, and one above maxBuckets grants maxBuckets: 80
        // with a maximum of 50 gives 50.
        const int granted = std::clamp(requested, 0, m_layout.maxBuckets);
        m_controls->setValue(concat(m_granted, control), SimValue::number(ASN_INTEGER, granted));
        const int port = PortCounters::portOfRow(*m_controls, control, m_dataSource.back());
        const bool valid = number(m_status, control) == m_layout.validStatus;
        const int64_t seconds = number(m_interval, control).value_or(0);
        // A new control row gets port 0 here, so its first valid pass only records a baseline.
        Interval &interval = m_intervals[control];
        if (!valid || port <= 0 || seconds <= 0) {
            // Port 0 makes the next valid pass restart the interval instead of closing a bucket
            // across the gap.
            interval.port = 0;
            continue;
        }
        if (interval.port != port) {
            // Sampling starts once the row is valid, and afresh on another interface.
            interval.port = port;
            interval.start = uptime;
            interval.base = counts(traffic, port);
            continue;
        }
        // Uptime is in hundredths of a second: with start 1000 and a 30 second interval the bucket
        // closes at 4000 or later; the signed difference keeps an uptime below start from passing.
        if (int64_t(uptime) - int64_t(interval.start) < seconds * 100)
            continue;
        addBucket(control, interval, counts(traffic, port), granted, uptime, link(port).mbps);
    }
}

void RmonHistory::addBucket(const Oid &control, Interval &interval, const std::vector<uint64_t> &now, int granted,
                            uint32_t uptime, int mbps)
{
    const Oid index = concat(control, {oid(++interval.lastSample)});
    m_buckets->addRow(index);
    m_buckets->setValue(concat(m_intervalStart, index), SimValue::number(ASN_TIMETICKS, interval.start));
    const size_t n = m_layout.bucketCounts.size();
    for (size_t i = 0; i < n; ++i) {
        const Oid column = columnOid(m_layout.bucketCounts[i].oid);
        // Deltas are cut to 32 bits: 5000000000 becomes 705032704.
        m_buckets->setValue(concat(column, index), SimValue::number(ASN_COUNTER, int64_t((now[i] - interval.base[i]) & UINT32_MAX)));
    }
    // Share of the line's capacity in hundredths of a percent: each packet
    // adds 160 bits of preamble and gap.
    const double bits = double(now[n] - interval.base[n]) * 8 + double(now[n + 1] - interval.base[n + 1]) * 160;
    const double capacity = double(uptime - interval.start) / 100.0 * mbps * 1e6;
    // For 30000000 octets and 50000 packets over 3000 ticks at 100 Mbit/s, 248000000 bits of a
    // 3000000000 capacity gives 826; zero capacity gives 0, and the result is capped at 10000.
    const int64_t utilization = capacity > 0 ? std::min<int64_t>(10000, int64_t(bits / capacity * 10000)) : 0;
    m_buckets->setValue(concat(m_utilization, index), SimValue::number(ASN_INTEGER, utilization));
    // The next interval starts where this one ended, so no traffic is counted twice or lost.
    interval.start = uptime;
    interval.base = now;
    dropBuckets(control, size_t(granted));
}

void RmonHistory::dropBuckets(const Oid &control, size_t keep)
{
    std::vector<Oid> mine;
    for (const Oid &bucket : m_buckets->rowIndexes())
        if (startsWith(bucket, control) && bucket.size() == control.size() + 1)
            mine.push_back(bucket);
    // Sorting by the sample number, not the whole OID, puts the oldest first; with five buckets
    // and keep 3 the loop removes the first two.
    std::sort(mine.begin(), mine.end(), [](const Oid &a, const Oid &b) { return a.back() < b.back(); });
    for (size_t i = 0; i + keep < mine.size(); ++i)
        m_buckets->removeRow(mine[i]);
}

} // namespace qsr::sim
