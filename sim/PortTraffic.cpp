/*
 * Adds up per-port traffic as fractional doubles. Each TrafficKind bit flag selects one array slot
 * by its bit position. advance derives octets, packets, cast split, errors and collisions from the
 * model's ratios. count sums any set of kinds, given as a bit mask, as whole numbers.
 */
#include "sim/PortTraffic.h"

#include <bit>
#include <cmath>

namespace qsr::sim {

void PortTraffic::advance(int port, const PortLink &link, double load, double seconds)
{
    // map::operator[] value-initializes a new array to zeros. Because this comes before the link
    // check, a port advanced while down still counts 0 rather than being absent.
    std::array<double, TrafficKindCount> &c = m_counts[port]; // zero when new
    if (!link.up)
        return;
    const TrafficModel &m = m_model;
    // 1 Mbps is 125000 octets per second. For example, 100 Mbps at load 0.5 for one second gives
    // 6,250,000 octets.
    const double inOctets = link.mbps * 125000.0 * load * seconds;
    const double outOctets = inOctets * m.outShare;
    const double inPackets = inOctets / m.packetOctets;
    const double outPackets = outOctets / m.packetOctets;
    // The slot is the bit position of the kind. For example, a kind of 0x4 uses slot 2.
    const auto add = [&c](TrafficKind kind, double amount) { c[size_t(std::countr_zero(uint32_t(kind)))] += amount; };
    const auto split = [&](double packets, TrafficKind unicast, TrafficKind multicast, TrafficKind broadcast) {
        add(multicast, packets * m.multicastPerMille / 1000.0);
        add(broadcast, packets * m.broadcastPerMille / 1000.0);
        // Unicast takes the per mille left after multicast and broadcast.
        add(unicast, packets * (1000 - m.multicastPerMille - m.broadcastPerMille) / 1000.0);
    };
    add(InOctets, inOctets);
    add(OutOctets, outOctets);
    split(inPackets, InUnicast, InMulticast, InBroadcast);
    split(outPackets, OutUnicast, OutMulticast, OutBroadcast);
    add(InDiscards, inPackets / m.discardEvery);
    add(FcsErrors, inPackets / m.fcsEvery);
    add(AlignmentErrors, inPackets / m.alignmentEvery);
    if (!link.fullDuplex)
        add(Collisions, outPackets / m.collisionEvery);
}

uint64_t PortTraffic::count(int port, uint32_t kinds) const
{
    const auto counts = m_counts.find(port);
    if (counts == m_counts.end())
        return 0;
    uint64_t sum = 0;
    for (int k = 0; k < TrafficKindCount; ++k)
        if (kinds & (1u << k))
            sum += uint64_t(std::floor(counts->second[size_t(k)]));
    return sum;
}

} // namespace qsr::sim
