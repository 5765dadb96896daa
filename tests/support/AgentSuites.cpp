/*
 * Implements the googletest fixtures that share one SNMP session per suite. SetUpTestSuite opens
 * the session with its boot counter in a fresh TempDir and starts the agent (a private snmpd or
 * the switch simulator). SetUp aims the global session records at that agent before each test, and
 * TearDownTestSuite deletes both. The simulator suite also runs net-snmp's command-line tools
 * against the simulator, reading with its read community and writing with its write community.
 */
#include "tests/support/AgentSuites.h"

#include "snmp/SessionParameters.h"
#include "testbed/SnmpTool.h"

#include <QRegularExpression>


namespace qsr::test {

int ErrorCodeOf(const std::function<void()> &f)
{
    // Only DiDARUException is caught; any other exception passes on to the test.
    try {
        f();
    } catch (const DiDARUException &e) {
        return e.Code();
    }
    return 0;
}

namespace {

void openSession(TempDir *&bootDir)
{
    // The pointer is taken by reference so the new TempDir lands in the calling suite's static
    // member.
    bootDir = new TempDir;
    OpenSnmpSession(bootDir->path());
}

void aimAt(const QString &address, quint16 port, const QString &readCommunity, const QString &writeCommunity)
{
    SessionDevice.Address = address;
    SessionDevice.Port = port;
    SessionSecurity.Version = 1;
    SessionSecurity.ReadCommunity = readCommunity;
    SessionSecurity.WriteCommunity = writeCommunity;
}

} // namespace

void SnmpdSuite::SetUpTestSuite()
{
    openSession(bootDir);
    agent = new SnmpdAgent;
    QString error;
    // On a failed start the agent stays assigned, so TearDownTestSuite still deletes it.
    ASSERT_TRUE(agent->start(&error)) << error.toStdString();
}

void SnmpdSuite::TearDownTestSuite()
{
    delete agent;
    delete bootDir;
    agent = nullptr;
    bootDir = nullptr;
}

void SnmpdSuite::SetUp()
{
    aimAt(agent->address(), agent->port(), QStringLiteral("rdcomm"), QStringLiteral("wrcommx"));
}

void SimulatorSuite::SetUpTestSuite()
{
    openSession(bootDir);
    sim = new SimulatorFixture;
}

void SimulatorSuite::TearDownTestSuite()
{
    delete sim;
    delete bootDir;
    sim = nullptr;
    bootDir = nullptr;
}

void SimulatorSuite::SetUp()
{
    // A simulator that failed to start fails each test here, with its error text.
    ASSERT_TRUE(sim->isRunning()) << sim->error().toStdString();
    aimAt(sim->address(), sim->port(), sim->readCommunity(), sim->writeCommunity());
}

QStringList SimulatorSuite::walk(const QString &column)
{
    // The dot makes the prefix test below work for both spellings; e.g. "1.2.3" gives ".1.2.3",
    // and the line ".1.2.3.5 eth0" yields "5 eth0".
    const QString name = column.startsWith('.') ? column : '.' + column;
    const ToolResult r = SnmpTool::run("snmpwalk", sim->communityArguments("2c", sim->readCommunity()) << "-Oq" << name);
    QStringList lines;
    for (const QString &line : r.out.split('\n', Qt::SkipEmptyParts))
        if (line.startsWith(name + '.'))
            lines << line.mid(name.size() + 1);
    return lines;
}

QString SimulatorSuite::get(const QString &name)
{
    const ToolResult r = SnmpTool::run("snmpget", sim->communityArguments("2c", sim->readCommunity()) << "-Oqv" << name);
    const QString value = r.out.trimmed();
    // A failed run and a "No Such..." answer both give an empty string.
    return r.ok() && !value.startsWith("No Such") ? value : QString();
}

QString SimulatorSuite::hex(const QString &name)
{
    ToolResult r = SnmpTool::run("snmpget", sim->communityArguments("2c", sim->readCommunity()) << "-Oqvx" << name);
    // Every non-hex character is removed, so separators vanish; e.g. "0a 1b" gives "0A1B".
    return r.out.remove(QRegularExpression("[^0-9A-Fa-f]")).toUpper();
}

void SimulatorSuite::set(const QStringList &triples)
{
    const ToolResult r = SnmpTool::run("snmpset", sim->communityArguments("2c", sim->writeCommunity()) + triples);
    ASSERT_TRUE(r.ok()) << r.err.toStdString();
}

} // namespace qsr::test
