#include "tests/support/AgentSuites.h"

#include "snmp/SessionParameters.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace qsr::test {

int ErrorCodeOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const DiDARUException &e) {
        return e.Code();
    }
    return 0;
}

QStringList ValuesOf(const DiDARUVarList &list)
{
    QStringList values;
    for (int i = 0; i < list.Count(); ++i)
        values << list.EntryAt(i).value;
    return values;
}

std::vector<QStringList> WalkAsync(DiDARURequest &r, DiDARUError *last)
{
    std::vector<QStringList> rows;
    bool finished = false;
    DiDARURequest::Callback step;
    step = [&](void *, const DiDARUError &error, DiDARUVarList &variables) {
        if (error.Code == 0 && !(error.Finished && variables.IsTable()))
            rows.push_back(ValuesOf(variables));
        if (last)
            *last = error;
        if (error.Finished)
            finished = true;
        else
            r.ReadAsync(step, nullptr, false);
    };
    r.ReadAsync(step, nullptr, true);
    QElapsedTimer clock;
    clock.start();
    while (!finished && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(finished);
    return rows;
}

namespace {

void openSession(TempDir *&bootDir)
{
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
    ASSERT_TRUE(sim->isRunning()) << sim->error().toStdString();
    aimAt(sim->address(), sim->port(), sim->readCommunity(), sim->writeCommunity());
}

} // namespace qsr::test
