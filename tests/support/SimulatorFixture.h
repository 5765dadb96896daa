#pragma once

#include "sim/Credentials.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace qsr::test {

// The switch simulator for a test: started on a free 127.0.0.1 port with the
// given extra arguments, waited for until it answers, and stopped by its PID
// (SIGTERM, so that it saves its state) when the fixture goes.
//
//     SimulatorFixture sim;
//     ASSERT_TRUE(sim.isRunning()) << sim.error();
//     ... talk to sim.address():sim.port() with sim.readCommunity() ...
class SimulatorFixture {
public:
    explicit SimulatorFixture(const QStringList &extraArguments = {});
    ~SimulatorFixture();
    SimulatorFixture(const SimulatorFixture &) = delete;
    SimulatorFixture &operator=(const SimulatorFixture &) = delete;

    bool isRunning() const;
    QString error() const { return m_error; }
    qint64 pid() const;
    // What the simulator printed so far (stdout and stderr).
    QString output() const { return m_output; }

    QString address() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    // "udp:127.0.0.1:<port>", as net-snmp's tools take it.
    QString target() const;

    static QString readCommunity() { return QLatin1String(sim::ReadCommunity.name); }
    static QString writeCommunity() { return QLatin1String(sim::WriteCommunity.name); }
    static const sim::UsmUser &user(sim::AuthProtocol auth, sim::PrivProtocol priv);

    // Arguments of net-snmp's tools for a community ("1" or "2c") or a user:
    // version, credentials, numeric OIDs, a short time-out, and the target.
    QStringList communityArguments(const QString &version, const QString &community) const;
    QStringList userArguments(const sim::UsmUser &user) const;

    // SIGTERM and wait; then start again on the same port with the same arguments.
    void stop();
    bool restart();

    // The simulator executable.
    static QString program();

private:
    bool start();

    QStringList m_arguments;
    quint16 m_port = 0;
    std::unique_ptr<QProcess> m_process;
    QString m_error;
    QString m_output;
};

} // namespace qsr::test
