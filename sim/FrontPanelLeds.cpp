/*
 * Computes the LED status octets from the port table and writes them into the status scalar. Which
 * LEDs are lit is fixed at construction from each port's gigabit state, while the codes they show
 * follow the current link and speed. start writes the octets at once and then from a repeating
 * one-second alarm, which advances the tick and calls the listener.
 */
#include "sim/FrontPanelLeds.h"

namespace qsr::sim {

FrontPanelLeds::FrontPanelLeds(MibStore &store, const FrontPanelLayout &layout)
    : m_store(store), m_layout(layout), m_statusName(concat(*parseOid(layout.statusOid), {0})),
      m_linkStatusColumn(*parseOid(layout.linkStatusOid)), m_speedColumn(*parseOid(layout.speedOid))
{
    for (int port = 1; port <= layout.portCount; ++port) {
        const PortLink s = state(port);
        // Snapshot taken once: later speed changes alter codes but not which LEDs are lit.
        m_gigabitAtStart[port] = s.up && s.mbps >= 1000;
    }
}

FrontPanelLeds::~FrontPanelLeds()
{
    if (m_alarm)
        snmp_alarm_unregister(m_alarm);
}

bool FrontPanelLeds::choosePort(MibStore &store, const FrontPanelLayout &layout, const QString &choice)
{
    for (const PortChoice &c : layout.choices) {
        if (choice != QLatin1String(c.name))
            continue;
        const oid port = oid(layout.choosablePort);
        store.setValue(concat(*parseOid(layout.linkStatusOid), {port}), SimValue::number(ASN_INTEGER, c.link));
        store.setValue(concat(*parseOid(layout.speedOid), {port}), SimValue::number(ASN_INTEGER, c.mode));
        return true;
    }
    return false;
}

PortLink FrontPanelLeds::state(int port) const
{
    PortLink s;
    if (const std::optional<SimValue> link = m_store.value(concat(m_linkStatusColumn, {oid(port)})))
        s.up = link->asNumber() == m_layout.linkPass;
    if (const std::optional<SimValue> mode = m_store.value(concat(m_speedColumn, {oid(port)}))) {
        // The loop does not stop at a match, so the last range containing the mode wins.
        for (const SpeedModes &range : m_layout.speeds)
            if (mode->asNumber() >= range.first && mode->asNumber() <= range.last)
                s.mbps = range.mbps;
        // Any half-duplex mode clears full duplex, and nothing sets it back.
        for (int half : m_layout.halfDuplexModes)
            s.fullDuplex = s.fullDuplex && mode->asNumber() != half;
    }
    return s;
}

bool FrontPanelLeds::lit(const LedOctet &led) const
{
    const auto gigabit = m_gigabitAtStart.find(led.port);
    const bool isGigabit = gigabit != m_gigabitAtStart.end() && gigabit->second;
    // A port missing from the snapshot counts as not gigabit.
    return led.condition == GigabitCondition::Any || (led.condition == GigabitCondition::Gigabit) == isGigabit;
}

std::string FrontPanelLeds::octets(unsigned tick) const
{
    std::string result(size_t(m_layout.octetCount), '\0');
    for (const LedOctet &led : m_layout.octets) {
        if (!lit(led) || led.position >= m_layout.octetCount)
            continue;
        // Steady LEDs show code100 whatever the port's state.
        if (led.role == LedRole::Steady) {
            result[size_t(led.position)] = char(led.code100);
            continue;
        }
        const PortLink s = state(led.port);
        if (!s.up)
            continue;
        // E.g. a port up at 100 Mbit/s shows code100, and on a busy tick a Link LED ORs in the
        // blink bits; LEDs at the same position overwrite earlier ones.
        const uint8_t code = s.mbps >= 1000 ? led.code1000 : s.mbps >= 100 ? led.code100 : led.code10;
        result[size_t(led.position)] = char(led.role == LedRole::Link && busy(led.port, tick) ? code | led.blink : code);
    }
    return result;
}

void FrontPanelLeds::start(std::function<void(unsigned tick)> listener)
{
    m_listener = std::move(listener);
    // Calling onAlarm directly gives tick 0 at once instead of waiting a second for the first
    // alarm.
    onAlarm(0, this);
    m_alarm = snmp_alarm_register(1, SA_REPEAT, &FrontPanelLeds::onAlarm, this);
}

void FrontPanelLeds::onAlarm(unsigned int, void *self)
{
    auto *leds = static_cast<FrontPanelLeds *>(self);
    const unsigned tick = leds->m_tick++;
    leds->m_store.setValue(leds->m_statusName, SimValue::octets(ASN_OCTET_STR, leds->octets(tick)));
    if (leds->m_listener)
        leds->m_listener(tick);
}

} // namespace qsr::sim
