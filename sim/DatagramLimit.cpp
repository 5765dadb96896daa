/*
 * Caps the size of the datagrams the agent sends by putting a static function in place of the
 * transport's send function. That function gets no pointer to the object, so it reaches the object
 * attached last through s_instance. Answers within the limit go to the saved original send; larger
 * ones are parsed again and rebuilt as a bare tooBig answer, or dropped when that is not possible.
 */
#include "sim/DatagramLimit.h"

#include <memory>

namespace qsr::sim {

DatagramLimit *DatagramLimit::s_instance = nullptr;

DatagramLimit::~DatagramLimit()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void DatagramLimit::attach(netsnmp_transport *transport)
{
    s_instance = this;
    m_send = transport->f_send;
    transport->f_send = &DatagramLimit::send;
}

std::string DatagramLimit::tooBig(const u_char *packet, int size)
{
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = SNMP_DEFAULT_VERSION;
    std::unique_ptr<netsnmp_pdu, void (*)(netsnmp_pdu *)> pdu(
        static_cast<netsnmp_pdu *>(calloc(1, sizeof(netsnmp_pdu))), snmp_free_pdu);
    // snmp_parse takes a writable buffer, so it works on a copy of the outgoing packet.
    std::string copy(reinterpret_cast<const char *>(packet), size_t(size));
    if (!pdu ||
        snmp_parse(nullptr, &session, pdu.get(), reinterpret_cast<u_char *>(copy.data()), copy.size()) != 0 ||
        pdu->version == SNMP_VERSION_3)
        return {};
    snmp_free_varbind(pdu->variables);
    pdu->variables = nullptr;
    pdu->errstat = SNMP_ERR_TOOBIG;
    pdu->errindex = 0;
    // The buffer is passed by address so the library may reallocate it; 1024 octets is only the
    // starting size.
    size_t length = 1024, offset = 0;
    u_char *buffer = static_cast<u_char *>(malloc(length));
    std::string answer;
    if (buffer && snmp_build(&buffer, &length, &offset, &session, pdu.get()) == 0) {
        // net-snmp builds from the end of the buffer backwards when it encodes in reverse.
        const bool reverse = netsnmp_ds_get_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_REVERSE_ENCODE);
        answer.assign(reinterpret_cast<const char *>(reverse ? buffer + length - offset : buffer), reverse ? offset : length);
    }
    free(buffer);
    return answer;
}

int DatagramLimit::send(netsnmp_transport *t, const void *buffer, int size, void **opaque, int *olength)
{
    DatagramLimit &self = *s_instance;
    if (size <= self.m_maxMessage)
        return self.m_send(t, buffer, size, opaque, olength);
    const std::string answer = tooBig(static_cast<const u_char *>(buffer), size);
    if (answer.empty()) {
        snmp_log(LOG_WARNING, "an answer of %d octets does not fit in a datagram; dropped\n", size);
        // Returning the full size reports the answer as sent, so the agent sees no send failure.
        return size;
    }
    return self.m_send(t, answer.data(), int(answer.size()), opaque, olength) < 0 ? -1 : size;
}

} // namespace qsr::sim
