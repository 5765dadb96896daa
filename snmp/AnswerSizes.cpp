/*
 * Keeps one map for the whole process from agent address and port to a learnt answer size. Of
 * gives Largest for an unknown agent.
 */
#include "snmp/AnswerSizes.h"

#include <algorithm>
#include <map>

namespace qsr {

namespace {

std::map<std::pair<uint32_t, uint16_t>, int> &learnt()
{
    static std::map<std::pair<uint32_t, uint16_t>, int> sizes;
    return sizes;
}

} // namespace

int AnswerSizes::Of(uint32_t ipv4, uint16_t port)
{
    const auto known = learnt().find({ipv4, port});
    return known == learnt().end() ? Largest : known->second;
}

void AnswerSizes::Learn(uint32_t ipv4, uint16_t port, int octets)
{
    const int known = Of(ipv4, port);
    // The size only shrinks: with 65000 known, learning 70000 keeps 65000, and learning 0 gives 1.
    learnt()[{ipv4, port}] = std::clamp(octets, 1, known);
}

int AnswerSizes::Smaller(int octets)
{
    // Halving stops at a frame: 2000 gives max(1000, 1300), that is 1300, and 1300 gives 0.
    return octets > Frame ? std::max(octets / 2, Frame) : 0;
}

} // namespace qsr
