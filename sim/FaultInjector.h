#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdint>
#include <list>
#include <optional>
#include <random>
#include <string>

namespace qsr::sim {

// Faults on the agent's transport, as on a poor link. Each request is
// dropped unseen with a chance; each answer is sent twice with a chance, held
// back and sent after the next one with a chance, and leaves after a delay.
// The chances come from one generator seeded with the seed given, so that a
// run can be repeated datagram for datagram.
class FaultInjector {
public:
    struct Faults {
        int delayMs = 0;
        double dropShare = 0;    // requests
        double dupShare = 0;     // answers
        double reorderShare = 0; // answers
        uint64_t seed = 0;
    };

    explicit FaultInjector(const Faults &faults);
    ~FaultInjector();
    FaultInjector(const FaultInjector &) = delete;
    FaultInjector &operator=(const FaultInjector &) = delete;

    // Wraps the transport's receive and send functions (one transport).
    void attach(netsnmp_transport *transport);

    // How long an answer held back waits for a next one to overtake it.
    static constexpr int HoldMs = 200;

private:
    struct Datagram {
        std::string packet;
        std::string address;
    };
    struct Pending {
        unsigned int alarm = 0;
        Datagram datagram;
    };

    static int receive(netsnmp_transport *t, void *buffer, int size, void **opaque, int *olength);
    static int send(netsnmp_transport *t, const void *buffer, int size, void **opaque, int *olength);
    static void sendLater(unsigned int alarm, void *pending);
    static void releaseHeld(unsigned int alarm, void *);

    bool chance(double share);
    // Sends now, or after the delay.
    void dispatch(const Datagram &datagram);
    void sendNow(const Datagram &datagram);

    static FaultInjector *s_instance;

    Faults m_faults;
    std::mt19937_64 m_random;
    netsnmp_transport *m_transport = nullptr;
    decltype(netsnmp_transport::f_recv) m_receive = nullptr;
    decltype(netsnmp_transport::f_send) m_send = nullptr;
    std::list<Pending> m_pending;
    std::optional<Datagram> m_held;
    unsigned int m_heldAlarm = 0;
};

} // namespace qsr::sim
