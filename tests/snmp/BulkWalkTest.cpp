/*
 * Checks that a GETBULK walk of a table yields exactly the rows of a get-next walk of the same
 * table, against the agent suite and against a simulator. Each comparison takes a factory so that
 * every walk starts from a new request: first a get-next walk as the reference, then a bulk walk,
 * both blocking and through the pump. The simulator is started once for the suite with options
 * that make some of its tables answer GETBULK badly. Its own received-datagram counter, read over
 * snmpget, measures how many exchanges a walk takes.
 */
#include "catalog/tables/VariableTables.h"
#include "snmp/DiDARURequest.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "testbed/SnmpTool.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/HolesTables.h"
#include "tests/support/SystemGroupTables.h"
#include "tests/support/TableWalks.h"

#include <gtest/gtest.h>

using namespace qsr;
using test::WalkAsync;
using test::WalkNow;

namespace {

using MakeRequest = std::function<std::unique_ptr<DiDARURequest>()>;

// A GETBULK walk, blocking and through the pump, gives the rows of the
// get-next walk; refused: the agent answered a GETBULK badly on the way.
void expectRowsOfGetNextWalk(const MakeRequest &make, bool refused = false)
{
    const std::vector<QStringList> expected = WalkNow(*make());
    ASSERT_FALSE(expected.empty());
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "through the pump" : "blocking");
        const std::unique_ptr<DiDARURequest> bulk = make();
        bulk->BulkWalk = true;
        EXPECT_EQ(async ? WalkAsync(*bulk) : WalkNow(*bulk), expected);
        // Version code 0 never uses bulk, so the bulk flag alone does not decide this.
        EXPECT_EQ(bulk->UsesBulk(), !refused && bulk->Version != 0);
    }
}

std::unique_ptr<DiDARURequest> request(const QString &address, quint16 port, const VariableDefinition *table,
                                       int keys, uint8_t version)
{
    auto r = std::make_unique<DiDARURequest>();
    r->Address = address;
    r->Port = port;
    r->Version = version;
    r->Variables = DiDARUVarList(table, MVT_FMV, keys);
    return r;
}

class BulkWalkTest : public test::SnmpdSuite {};

TEST_F(BulkWalkTest, TablesWithHolesGiveTheRowsOfTheGetNextWalk)
{
    struct Table {
        const char *what;
        const VariableDefinition *table;
    };
    const Table tables[] = {
        {"holes", test::HolesTable},
        {"column .10 behind", test::SparseTable},
        {"first column ends early", test::FirstEndsEarlyTable},
        {"sysORTable", test::SysOrTable},
    };
    // SNMPv1 has no GETBULK: its walk stays with get-next.
    for (const uint8_t version : {1, 3, 0}) {
        for (const Table &t : tables) {
            SCOPED_TRACE(std::string(t.what) + ", version code " + std::to_string(version));
            expectRowsOfGetNextWalk([&] {
                auto r = request(agent->address(), agent->port(), t.table, 1, version);
                r->Timeout = 500; // the tables with holes come from a shell script, slowly on a busy machine
                r->SecurityModel = 3;
                r->SecurityLevel = 3;
                r->SecurityName = "shaaesuser";
                r->AuthProtocol = 3;
                r->PrivProtocol = 3;
                r->AuthPassword = r->PrivPassword = "shaaesuserpass";
                return r;
            });
        }
    }
}

// The dot1q forwarding table: keyed by FDB ID and MAC address.
const VariableDefinition QFdbTable[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", guage, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", macaddress, notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", integer, readonly},
    {},
};

class BulkWalkSimulatorTest : public ::testing::Test {
protected:
    static constexpr int FdbSize = 300;

    // Created once for all tests of the suite; the session opens in the temporary directory before
    // the simulator starts. The three table options give the three bad answers tested in
    // AgentsThatAnswerBulkBadlyAreWalkedWithGetNext.
    static void SetUpTestSuite()
    {
        bootDir = new test::TempDir;
        OpenSnmpSession(bootDir->path());
        sim = new test::SimulatorFixture({"--fdb-size", QString::number(FdbSize), "--no-bulk-table",
                                          "ForwardingTableVars", "--stuck-table", "VlanStaticVars",
                                          "--backwards-table", "1.3.6.1.2.1.17.2.15.1"});
    }
    static void TearDownTestSuite()
    {
        // Deleted in the reverse order of creation, the simulator before the directory the session
        // uses.
        delete sim;
        delete bootDir;
    }
    // Fails each test early, with the simulator's own error, if it did not start.
    void SetUp() override { ASSERT_TRUE(sim->isRunning()) << sim->error().toStdString(); }

    static MakeRequest maker(const VariableDefinition *table, int keys)
    {
        return [=] {
            auto r = request(sim->address(), sim->port(), table, keys, 1);
            r->ReadCommunity = sim->readCommunity();
            return r;
        };
    }
    // Datagrams the simulator has received so far.
    static qint64 packetsIn()
    {
        const test::ToolResult r = test::SnmpTool::run(
            "snmpget", {"-Oqv", "-v2c", "-c", sim->readCommunity(), sim->target(), "1.3.6.1.2.1.11.1.0"});
        return r.out.trimmed().toLongLong();
    }

    static inline test::TempDir *bootDir = nullptr;
    static inline test::SimulatorFixture *sim = nullptr;
};

TEST_F(BulkWalkSimulatorTest, RowsComeManyToAnExchange)
{
    const MakeRequest make = maker(QFdbTable, 2);
    const qint64 before = packetsIn();
    auto bulk = make();
    bulk->BulkWalk = true;
    const std::vector<QStringList> rows = WalkNow(*bulk);
    // The second snmpget is counted by the agent before it answers, so one is taken off; the first
    // is already inside before.
    const qint64 exchanges = packetsIn() - before - 1;
    EXPECT_EQ(int(rows.size()), FdbSize);
    // With 300 rows, fewer than 75 exchanges means well over four rows to an exchange.
    EXPECT_LT(exchanges, FdbSize / 4);
    // The simulator cuts its GETBULK answers short at 100 varbinds; later
    // requests ask for no more.
    EXPECT_LE(bulk->BulkRepetitions() * 2, 100);
    // Each repetition brings two varbinds, Port and Status, so for example 50 repetitions fill the
    // 100 varbinds the simulator sends at most.
    EXPECT_GE(bulk->BulkRepetitions() * 2, 90);
    expectRowsOfGetNextWalk(make);
}

TEST_F(BulkWalkSimulatorTest, RequestsWalkAsTheSessionSays)
{
    for (const bool bulk : {false, true}) {
        SCOPED_TRACE(bulk ? "BulkWalk=1" : "BulkWalk=0");
        // The request takes the session's setting when it is made; resetting it straight away
        // shows that a later change does not reach it.
        SessionBulkWalk = bulk;
        auto r = maker(QFdbTable, 2)();
        SessionBulkWalk = false;
        const int before = SnmpEngine::Instance()->SentMessages();
        EXPECT_EQ(int(WalkAsync(*r).size()), FdbSize);
        const int messages = SnmpEngine::Instance()->SentMessages() - before;
        if (bulk)
            EXPECT_LT(messages, FdbSize / 4);
        else
            EXPECT_EQ(messages, FdbSize + 1);
    }
}

TEST_F(BulkWalkSimulatorTest, HolesKeepTheirPlaces)
{
    // The fibre port has no copper pairs; VLAN 20 has no router ports.
    for (const VariableTable &table : {tables::CableDiagnosticsInformation1Vars, tables::IgmpRouterPortVars}) {
        SCOPED_TRACE(table.name);
        expectRowsOfGetNextWalk(maker(table.definitions, table.keyCount));
    }
}

TEST_F(BulkWalkSimulatorTest, AgentsThatAnswerBulkBadlyAreWalkedWithGetNext)
{
    struct Case {
        const char *what;
        VariableTable table;
    };
    const Case cases[] = {
        {"tooBig", tables::ForwardingTableVars},
        {"a column that stands still", tables::VlanStaticVars},
        {"a column that goes backwards", tables::StpPortVars},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectRowsOfGetNextWalk(maker(c.table.definitions, c.table.keyCount), true);
    }
}

} // namespace
