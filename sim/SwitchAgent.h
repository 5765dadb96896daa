#pragma once

#include "sim/CommunityTable.h"
#include "sim/DatagramLimit.h"
#include "sim/FaultInjector.h"
#include "sim/FrontPanelLeds.h"
#include "sim/MailTest.h"
#include "sim/MibStore.h"
#include "sim/PortCounters.h"
#include "sim/PortTraffic.h"
#include "sim/RmonHistory.h"
#include "sim/SimOptions.h"
#include "sim/StateFile.h"
#include "sim/StateStore.h"
#include "sim/TriggerActions.h"
#include "sim/VlanTables.h"

#include <QTemporaryDir>
#include <csignal>
#include <memory>

namespace qsr::sim {

// The simulated switch: net-snmp's agent embedded in this process, with its
// own standard modules (system, SNMPv3 engine, USM, VACM, targets,
// notifications) and the simulator's store for everything else. It reads no
// configuration but the one it writes into a private directory, and keeps
// its persistent data in the state directory (see StateFile) or nowhere.
class SwitchAgent {
public:
    static constexpr const char *AppType = "qsr-switch-sim";

    explicit SwitchAgent(SimOptions options);
    ~SwitchAgent();
    SwitchAgent(const SwitchAgent &) = delete;
    SwitchAgent &operator=(const SwitchAgent &) = delete;

    // Builds the store, starts the agent and listens; false with an error text.
    bool start(QString *error);
    // Answers requests until stop is set.
    void run(const volatile std::sig_atomic_t &stop);
    // The line logged once the agent listens: port and credentials.
    QString startLine() const;
    // Things in the data or state that could not be served or taken.
    QStringList warnings() const { return m_warnings; }

private:
    bool prepareDirectories(QString *error);
    void buildStore();
    bool applyFaults(QString *error);
    bool listen(QString *error);
    void startTraffic();
    // One second of traffic, shown by the LEDs and counted by the interface objects.
    void onTick(unsigned tick);

    SimOptions m_options;
    QTemporaryDir m_scratch;
    QString m_configDir;
    MibStore m_store;
    StateStore m_state;
    std::unique_ptr<StateFile> m_stateFile;
    std::unique_ptr<CommunityTable> m_communities;
    std::unique_ptr<FrontPanelLeds> m_leds;
    DatagramLimit m_datagramLimit;
    std::unique_ptr<MailTest> m_mailTest;
    std::unique_ptr<VlanTables> m_vlans;
    std::unique_ptr<TriggerActions> m_triggers;
    PortTraffic m_traffic{Traffic()};
    std::unique_ptr<PortCounters> m_counters;
    std::unique_ptr<RmonHistory> m_history;
    FaultInjector m_faults;
    QStringList m_warnings;
    bool m_running = false;
};

} // namespace qsr::sim
