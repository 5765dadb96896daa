#pragma once

#include <QByteArray>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace qsr::test {

// A UDP relay on 127.0.0.1 between one client and an agent that loses,
// duplicates and delays datagrams as a poor link does: each way, a datagram
// is dropped with one chance and sent twice with another, from a generator
// seeded for a repeatable run; chosen requests and answers (counted from 1)
// are dropped whatever the chances. It runs on a thread of its own until destroyed, at
// most MaxLifeMs.
class LossyLink {
public:
    struct Faults {
        double drop = 0; // chance of each datagram, each way
        double dup = 0;
        int delayMs = 0; // every datagram, each way
        uint64_t seed = 1;
        std::set<int> droppedAnswers;  // answers from the agent, counted from 1
        std::set<int> droppedRequests; // requests from the client, counted from 1
    };
    static constexpr int MaxLifeMs = 10 * 60 * 1000;

    LossyLink(uint16_t agentPort, const Faults &faults);
    ~LossyLink();
    LossyLink(const LossyLink &) = delete;
    LossyLink &operator=(const LossyLink &) = delete;

    // Where the client sends; 0 when the relay could not start.
    uint16_t port() const { return m_port; }
    // The PDU types (BER tags, such as 0xa3 for a set) of the SNMPv1/v2c
    // requests the client sent, in their order.
    std::vector<uint8_t> requestTypes() const;

private:
    void run(uint16_t agentPort, Faults faults);

    int m_front = -1; // the client's side
    int m_back = -1;  // the agent's side
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<uint8_t> m_requestTypes;
    std::thread m_thread;
};

} // namespace qsr::test
