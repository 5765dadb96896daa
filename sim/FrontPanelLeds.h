#pragma once

#include "sim/MibStore.h"
#include "sim/SimData.h"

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
    // Writes the octets now and then every second.
    void start();

private:
    struct PortState {
        bool link = true;
        int mbps = 100;
    };
    PortState state(int port) const;
    bool lit(const LedOctet &led) const;
    static void onAlarm(unsigned int alarm, void *self);

    MibStore &m_store;
    const FrontPanelLayout &m_layout;
    Oid m_statusName;
    std::map<int, bool> m_gigabitAtStart;
    unsigned m_tick = 0;
    unsigned int m_alarm = 0;
};

} // namespace qsr::sim
