// The simulator facing clients that send junk, too much, or the wrong thing,
// and being killed in the middle of its work.
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "tests/support/AgentSuites.h"

#include <QRandomGenerator>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <thread>

using namespace qsr;

namespace {

const QString SysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString SysLocation = QStringLiteral("1.3.6.1.2.1.1.6.0");
const QString VlanName = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.1");
const QString VlanStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1.5");

SnmpTarget target(const test::AgentProcess &agent, int timeout)
{
    SnmpTarget t;
    t.ipv4 = 0x7f000001;
    t.port = agent.port();
    t.version = 1;
    t.timeout = timeout;
    t.retries = 0;
    t.readCommunity = test::SimulatorFixture::readCommunity().toLatin1();
    t.writeCommunity = test::SimulatorFixture::writeCommunity().toLatin1();
    return t;
}

Varbind named(const QString &name)
{
    Varbind vb;
    vb.name = name;
    return vb;
}

Varbind text(const QString &name, const QByteArray &value)
{
    Varbind vb = named(name);
    vb.type = VbType::OctetString;
    vb.octets = value;
    return vb;
}

Varbind number(const QString &name, int value)
{
    Varbind vb = named(name);
    vb.type = VbType::Integer;
    vb.integer = value;
    return vb;
}

class HostileClientTest : public test::SimulatorSuite {
protected:
    static int exchange(PduKind kind, const SnmpTarget &t, const std::vector<Varbind> &varbinds, SnmpAnswer *answer = nullptr)
    {
        SnmpAnswer own;
        return SnmpEngine::Instance()->Exchange(kind, t, varbinds, answer ? *answer : own);
    }

    // The simulator still answers a plain get correctly (a try may get lost
    // while its receive buffer is full).
    static void stillAnswers(const test::AgentProcess &agent)
    {
        SnmpTarget t = target(agent, 100);
        t.retries = 3;
        SnmpAnswer answer;
        ASSERT_EQ(exchange(PduKind::Get, t, {named(SysDescr)}, &answer), 0);
        ASSERT_EQ(answer.varbinds.size(), 1u);
        EXPECT_TRUE(answer.varbinds[0].octets.startsWith("QSR-7110F"));
    }
};

// Junk datagrams, an answer too big for a datagram, writes the agent must
// refuse, and a flood: each gets its own answer or none, and the simulator
// goes on answering, without a line on its output per varbind.
TEST_F(HostileClientTest, BadRequestsGetTheirAnswersAndTheAgentGoesOn)
{
    QUdpSocket junk;
    QRandomGenerator random(7110);
    const QByteArray valid = QByteArray::fromHex("302602010104067264636f6d6da019020101020100020100300e300c06082b060102010101000500");
    for (int i = 0; i < 200; ++i) {
        QByteArray datagram = i % 2 ? valid.left(int(random.bounded(valid.size()))) : QByteArray(int(random.bounded(1, 1500)), 0);
        if (i % 2 == 0)
            for (char &c : datagram)
                c = char(random.bounded(256));
        junk.writeDatagram(datagram, QHostAddress::LocalHost, sim->port());
    }
    stillAnswers(*sim);

    struct Case {
        const char *what;
        PduKind kind;
        std::vector<Varbind> varbinds;
        int status;
    };
    const Case cases[] = {
        // A get-next: the engine asks a get that is answered tooBig again in parts.
        {"an answer beyond a datagram", PduKind::GetNext, std::vector<Varbind>(3000, named(SysDescr)), 1},
        {"a read-only object", PduKind::Set, {text(SysDescr, "x")}, 17},
        {"a value of the wrong type", PduKind::Set, {number(SysLocation, 5)}, 7},
        {"a row status that is no state", PduKind::Set, {number(VlanStatus + ".77", 9)}, 10},
    };
    const QString before = sim->output();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SnmpAnswer answer;
        EXPECT_EQ(exchange(c.kind, target(*sim, 100), c.varbinds, &answer), c.status);
    }
    EXPECT_LT(sim->output().size() - before.size(), 2000) << sim->output().mid(before.size()).toStdString();

    // A flood of requests whose answers nobody reads.
    const QByteArray request = valid;
    for (int i = 0; i < 5000; ++i)
        junk.writeDatagram(request, QHostAddress::LocalHost, sim->port());
    stillAnswers(*sim);
}

// Killed at any moment while it takes writes, the simulator restarts with the
// state before or after each request, never half of one: the location set by
// request k comes with the VLAN row that request k created, and no request
// that was answered is lost.
TEST(SimulatorCrash, KillDuringWritesLeavesWholeRequests)
{
    test::TempDir boot;
    OpenSnmpSession(boot.path());
    test::TempDir state;
    test::SimulatorFixture sim({QStringLiteral("--state-dir"), state.path()});
    ASSERT_TRUE(sim.isRunning()) << sim.error().toStdString();
    const SnmpTarget t = target(sim, 30);
    QRandomGenerator random(42);
    int request = 100;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        const qint64 pid = sim.pid();
        std::thread killer([pid, ms = int(random.bounded(50, 400))] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            ::kill(pid_t(pid), SIGKILL);
        });
        int acknowledged = -1;
        for (SnmpAnswer answer; SnmpEngine::Instance()->Exchange(
                                    PduKind::Set, t,
                                    {text(SysLocation, QByteArray::number(request)),
                                     number(VlanStatus + '.' + QString::number(request), 4)},
                                    answer) == 0;)
            acknowledged = request++;
        killer.join();
        sim.kill();
        ASSERT_TRUE(sim.restart()) << sim.error().toStdString();
        EXPECT_FALSE(sim.output().contains(QLatin1String("warning"))) << sim.output().toStdString();

        SnmpAnswer location, row;
        ASSERT_EQ(SnmpEngine::Instance()->Exchange(PduKind::Get, t, {named(SysLocation)}, location), 0);
        const QString last = QString::fromLatin1(location.varbinds.at(0).octets);
        // An answer leaves once its change is kept: the last one answered is there.
        EXPECT_GE(last.toInt(), acknowledged) << "an acknowledged write was lost";
        ASSERT_EQ(SnmpEngine::Instance()->Exchange(PduKind::Get, t, {named(VlanStatus + '.' + last)}, row), 0);
        EXPECT_EQ(row.varbinds.at(0).type, VbType::Integer) << "location " << last.toStdString() << " without its row";
        request += 1000; // rows of later rounds are new
    }
}

} // namespace
