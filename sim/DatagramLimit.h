#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <string>

namespace qsr::sim {

// Answers larger than the message size the agent takes: one UDP datagram,
// or less as an agent of a smaller buffer. net-snmp's agent would try to
// send an answer too large for a datagram, fail, and log every varbind of the
// request; an SNMPv1/v2c answer becomes a tooBig answer with no varbinds
// instead (RFC 3416), an SNMPv3 one (its PDU encrypted) is dropped with one
// line of log.
class DatagramLimit {
public:
    static constexpr int MaxDatagram = 65507; // UDP over IPv4

    explicit DatagramLimit(int maxMessage = MaxDatagram) : m_maxMessage(maxMessage) {}
    ~DatagramLimit();
    DatagramLimit(const DatagramLimit &) = delete;
    DatagramLimit &operator=(const DatagramLimit &) = delete;

    // Wraps the transport's send function (one transport).
    void attach(netsnmp_transport *transport);

private:
    static int send(netsnmp_transport *t, const void *buffer, int size, void **opaque, int *olength);
    // The tooBig answer to the SNMPv1/v2c answer in packet; empty when it is none.
    static std::string tooBig(const u_char *packet, int size);

    static DatagramLimit *s_instance;

    int m_maxMessage;
    decltype(netsnmp_transport::f_send) m_send = nullptr;
};

} // namespace qsr::sim
