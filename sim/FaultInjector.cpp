/*
 * Wraps a transport's receive and send functions to simulate a lossy link, with the static
 * callbacks reaching the object through s_instance. receive drops requests; send copies each
 * answer and either holds it back or dispatches it once or twice. dispatch sends at once, or
 * queues a Pending whose alarm calls sendLater after the delay. A held answer that no later answer
 * overtakes leaves through releaseHeld after HoldMs.
 */
#include "sim/FaultInjector.h"

namespace qsr::sim {

FaultInjector *FaultInjector::s_instance = nullptr;

namespace {

timeval millisecondsOf(int ms)
{
    // Splits milliseconds for timeval, e.g. 1500 gives 1 second and 500000 microseconds.
    return {ms / 1000, (ms % 1000) * 1000};
}

} // namespace

FaultInjector::FaultInjector(const Faults &faults) : m_faults(faults), m_random(faults.seed)
{
}

FaultInjector::~FaultInjector()
{
    for (const Pending &p : m_pending)
        snmp_alarm_unregister(p.alarm);
    if (m_heldAlarm)
        snmp_alarm_unregister(m_heldAlarm);
    if (s_instance == this)
        s_instance = nullptr;
}

void FaultInjector::attach(netsnmp_transport *transport)
{
    // With every fault off nothing is wrapped and s_instance stays unset.
    if (m_faults.delayMs <= 0 && m_faults.dropShare <= 0 && m_faults.dupShare <= 0 && m_faults.reorderShare <= 0)
        return;
    s_instance = this;
    m_transport = transport;
    m_receive = transport->f_recv;
    m_send = transport->f_send;
    transport->f_recv = &FaultInjector::receive;
    transport->f_send = &FaultInjector::send;
}

bool FaultInjector::chance(double share)
{
    // A share of zero or less draws no number, so a disabled fault leaves the sequence of the
    // others unchanged.
    return share > 0 && std::uniform_real_distribution<double>(0, 1)(m_random) < share;
}

int FaultInjector::receive(netsnmp_transport *t, void *buffer, int size, void **opaque, int *olength)
{
    FaultInjector &self = *s_instance;
    const int length = self.m_receive(t, buffer, size, opaque, olength);
    if (length <= 0 || !self.chance(self.m_faults.dropShare))
        return length;
    // The request is consumed, but its address data is freed and its length zeroed, so no request
    // reaches the agent.
    SNMP_FREE(*opaque);
    *olength = 0;
    t->flags |= NETSNMP_TRANSPORT_FLAG_EMPTY_PKT; // read, but nothing to process
    return 0;
}

int FaultInjector::send(netsnmp_transport *, const void *buffer, int size, void **opaque, int *olength)
{
    FaultInjector &self = *s_instance;
    // Packet and address are copied because the answer may be sent after this call returns.
    Datagram datagram{std::string(static_cast<const char *>(buffer), size_t(size)), {}};
    if (opaque && *opaque && olength)
        datagram.address.assign(static_cast<const char *>(*opaque), size_t(*olength));
    // Only one answer is held at a time; while one is held, no other is chosen for holding.
    if (!self.m_held && self.chance(self.m_faults.reorderShare)) {
        self.m_held = std::move(datagram);
        self.m_heldAlarm = snmp_alarm_register_hr(millisecondsOf(HoldMs), 0, &FaultInjector::releaseHeld, nullptr);
        return size;
    }
    self.dispatch(datagram);
    if (self.chance(self.m_faults.dupShare))
        self.dispatch(datagram);
    // The held answer goes out after the new one and its duplicate, so it arrives out of order.
    if (self.m_held) { // overtaken
        snmp_alarm_unregister(self.m_heldAlarm);
        self.m_heldAlarm = 0;
        self.dispatch(*self.m_held);
        self.m_held.reset();
    }
    return size;
}

void FaultInjector::releaseHeld(unsigned int, void *)
{
    FaultInjector &self = *s_instance;
    self.m_heldAlarm = 0;
    if (self.m_held)
        self.dispatch(*self.m_held);
    self.m_held.reset();
}

void FaultInjector::dispatch(const Datagram &datagram)
{
    if (m_faults.delayMs <= 0) {
        sendNow(datagram);
        return;
    }
    // m_pending is a list so the address given to the alarm stays valid while other entries are
    // added and erased.
    Pending &p = m_pending.emplace_back();
    p.datagram = datagram;
    p.alarm = snmp_alarm_register_hr(millisecondsOf(m_faults.delayMs), 0, &FaultInjector::sendLater, &p);
}

void FaultInjector::sendNow(const Datagram &datagram)
{
    std::string address = datagram.address;
    void *opaque = address.empty() ? nullptr : address.data();
    int length = int(address.size());
    std::string packet = datagram.packet;
    m_send(m_transport, packet.data(), int(packet.size()), &opaque, &length);
}

void FaultInjector::sendLater(unsigned int, void *pending)
{
    FaultInjector &self = *s_instance;
    for (auto p = self.m_pending.begin(); p != self.m_pending.end(); ++p) {
        if (&*p != pending)
            continue;
        self.sendNow(p->datagram);
        self.m_pending.erase(p);
        return;
    }
}

} // namespace qsr::sim
