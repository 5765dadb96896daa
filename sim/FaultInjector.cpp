#include "sim/FaultInjector.h"

namespace qsr::sim {

FaultInjector *FaultInjector::s_instance = nullptr;

FaultInjector::FaultInjector(int delayMs, double dropShare) : m_delayMs(delayMs), m_dropShare(dropShare)
{
}

FaultInjector::~FaultInjector()
{
    for (const Pending &p : m_pending)
        snmp_alarm_unregister(p.alarm);
    if (s_instance == this)
        s_instance = nullptr;
}

void FaultInjector::attach(netsnmp_transport *transport)
{
    if (m_delayMs <= 0 && m_dropShare <= 0)
        return;
    s_instance = this;
    m_transport = transport;
    m_receive = transport->f_recv;
    m_send = transport->f_send;
    transport->f_recv = &FaultInjector::receive;
    transport->f_send = &FaultInjector::send;
}

int FaultInjector::receive(netsnmp_transport *t, void *buffer, int size, void **opaque, int *olength)
{
    FaultInjector &self = *s_instance;
    const int length = self.m_receive(t, buffer, size, opaque, olength);
    if (length <= 0)
        return length;
    self.m_dropCredit += self.m_dropShare;
    if (self.m_dropCredit < 1)
        return length;
    self.m_dropCredit -= 1;
    SNMP_FREE(*opaque);
    *olength = 0;
    t->flags |= NETSNMP_TRANSPORT_FLAG_EMPTY_PKT; // read, but nothing to process
    return 0;
}

int FaultInjector::send(netsnmp_transport *t, const void *buffer, int size, void **opaque, int *olength)
{
    FaultInjector &self = *s_instance;
    if (self.m_delayMs <= 0)
        return self.m_send(t, buffer, size, opaque, olength);
    Pending &p = self.m_pending.emplace_back();
    p.packet.assign(static_cast<const char *>(buffer), size_t(size));
    if (opaque && *opaque && olength)
        p.address.assign(static_cast<const char *>(*opaque), size_t(*olength));
    timeval delay{self.m_delayMs / 1000, (self.m_delayMs % 1000) * 1000};
    p.alarm = snmp_alarm_register_hr(delay, 0, &FaultInjector::sendLater, &p);
    return size;
}

void FaultInjector::sendLater(unsigned int, void *pending)
{
    FaultInjector &self = *s_instance;
    for (auto p = self.m_pending.begin(); p != self.m_pending.end(); ++p) {
        if (&*p != pending)
            continue;
        void *address = p->address.empty() ? nullptr : p->address.data();
        int length = int(p->address.size());
        self.m_send(self.m_transport, p->packet.data(), int(p->packet.size()), &address, &length);
        self.m_pending.erase(p);
        return;
    }
}

} // namespace qsr::sim
