#pragma once

#include <cstdint>

namespace qsr {

// How large a GETBULK answer each agent (address and port) gives, learnt
// while the program runs, in octets of varbinds as BulkSteps estimates them:
// a GETBULK asks for as many rows as fill it. Every agent starts at the
// largest UDP datagram. An answer cut short by the agent (fewer rows than
// asked, before the end of its view) sets the size to what it held; after a
// tooBig answer the request is asked again at half its size, down to one
// Ethernet frame, and a size then answered is kept.
class AnswerSizes {
public:
    static constexpr int Largest = 65000;
    static constexpr int Frame = 1300;

    static int Of(uint32_t ipv4, uint16_t port);
    // The agent answered `octets` and not more.
    static void Learn(uint32_t ipv4, uint16_t port, int octets);
    // The size to ask again with after a tooBig answer to a request of
    // `octets`; 0 at one frame or below, where a tooBig means that the agent
    // does not take GETBULK for these names.
    static int Smaller(int octets);
};

} // namespace qsr
