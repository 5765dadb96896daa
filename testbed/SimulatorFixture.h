#pragma once

#include "sim/Credentials.h"
#include "testbed/AgentProcess.h"

#include <QString>
#include <QStringList>

namespace qsr::test {

// The switch simulator for a test: started on a port (a free one unless
// given) of a loopback address (127.0.0.1 unless given) with the given extra
// arguments, waited for until it answers, and stopped by its PID (SIGTERM, so
// that it saves its state) when the fixture goes.
//
//     SimulatorFixture sim;
//     ASSERT_TRUE(sim.isRunning()) << sim.error();
//     ... talk to sim.address():sim.port() with sim.readCommunity() ...
class SimulatorFixture : public AgentProcess {
public:
    explicit SimulatorFixture(const QStringList &extraArguments = {},
                              const QString &address = QStringLiteral("127.0.0.1"), quint16 port = 0)
        : AgentProcess(program(), extraArguments, address, port)
    {
    }

    static QString readCommunity() { return QLatin1String(sim::ReadCommunity.name); }
    static QString writeCommunity() { return QLatin1String(sim::WriteCommunity.name); }
    static const sim::UsmUser &user(sim::AuthProtocol auth, sim::PrivProtocol priv);

    // Arguments of net-snmp's tools for a community ("1" or "2c") or a user:
    // version, credentials, numeric OIDs, a short time-out, and the target.
    QStringList communityArguments(const QString &version, const QString &community) const;
    QStringList userArguments(const sim::UsmUser &user) const;

    // The simulator executable.
    static QString program() { return QStringLiteral(QSR_SIM_BINARY); }
};

} // namespace qsr::test
