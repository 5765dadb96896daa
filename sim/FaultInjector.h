#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <list>
#include <string>

namespace qsr::sim {

// Faults on the agent's transport: every answer leaves after a delay, and a
// share of the requests is dropped unseen (deterministically spread: a share
// of 0.25 drops every fourth request).
class FaultInjector {
public:
    FaultInjector(int delayMs, double dropShare);
    ~FaultInjector();
    FaultInjector(const FaultInjector &) = delete;
    FaultInjector &operator=(const FaultInjector &) = delete;

    // Wraps the transport's receive and send functions (one transport).
    void attach(netsnmp_transport *transport);

private:
    struct Pending {
        unsigned int alarm = 0;
        std::string packet;
        std::string address;
    };

    static int receive(netsnmp_transport *t, void *buffer, int size, void **opaque, int *olength);
    static int send(netsnmp_transport *t, const void *buffer, int size, void **opaque, int *olength);
    static void sendLater(unsigned int alarm, void *pending);

    static FaultInjector *s_instance;

    int m_delayMs;
    double m_dropShare;
    double m_dropCredit = 0;
    netsnmp_transport *m_transport = nullptr;
    decltype(netsnmp_transport::f_recv) m_receive = nullptr;
    decltype(netsnmp_transport::f_send) m_send = nullptr;
    std::list<Pending> m_pending;
};

} // namespace qsr::sim
