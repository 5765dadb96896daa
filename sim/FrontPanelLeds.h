#pragma once

#include "sim/MibStore.h"
#include "sim/PortTraffic.h"
#include "sim/SimData.h"

#include <functional>
#include <map>

namespace qsr::sim {

// The front-panel LED status octets, recomputed every second from the ports'
// link and speed, with a shifting pattern of busy ports.
class FrontPanelLeds {
public:
    FrontPanelLeds(MibStore &store, const FrontPanelLayout &layout);
    ~FrontPanelLeds();
    FrontPanelLeds(const FrontPanelLeds &) = delete;
    FrontPanelLeds &operator=(const FrontPanelLeds &) = delete;

    // Sets the chosen port's link and mode; false for an unknown choice name.
    static bool choosePort(MibStore &store, const FrontPanelLayout &layout, const QString &choice);

    // The octets of one tick.
    std::string octets(unsigned tick) const;
    // Writes the octets now and then every second, calling the listener after each.
    void start(std::function<void(unsigned tick)> listener = {});

    // A port's link and speed as the port table holds them; a port the
    // table does not list is up at 100 Mbit/s, full duplex.
    PortLink state(int port) const;
    // Whether a port carries much traffic in a tick: its LED blinks.
    static bool busy(int port, unsigned tick) { return (tick + unsigned(port)) % 3 != 0; }

private:
    bool lit(const LedOctet &led) const;
    static void onAlarm(unsigned int alarm, void *self);

    MibStore &m_store;
    const FrontPanelLayout &m_layout;
    Oid m_statusName;
    Oid m_linkStatusColumn; // of the port table
    Oid m_speedColumn;
    std::map<int, bool> m_gigabitAtStart;
    unsigned m_tick = 0;
    unsigned int m_alarm = 0;
    std::function<void(unsigned)> m_listener;
};

} // namespace qsr::sim
