// Exchanges over a poor link, through a relay on loopback that loses and
// duplicates datagrams: writes whose answers are lost, walks through loss,
// and an SNMPv3 agent whose boot counter went back.
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"
#include "snmp/SessionParameters.h"
#include "tests/support/AgentSuites.h"
#include "tests/support/LossyLink.h"
#include "testbed/SnmpTool.h"
#include "testbed/SnmpdAgent.h"
#include "tests/support/SystemGroupTables.h"
#include "tests/support/TableWalks.h"

#include <gtest/gtest.h>

using namespace qsr;
using test::LossyLink;

namespace {

const KxOptionList RowStatusOptions{{1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}};
#define VLAN_STATIC "1.3.6.1.2.1.17.7.1.4.3.1"
const VariableDefinition VlanStatic[] = {
    {VLAN_STATIC ".0", "VLAN", integer, notaccess},
    {VLAN_STATIC ".1", "Name", displaystr, readwrite},
    {VLAN_STATIC ".5", "Status", integer, readwrite, &RowStatusOptions},
    {},
};
constexpr uint8_t SetTag = 0xa3;

// A request through the link, with a short time-out.
std::unique_ptr<DiDARURequest> through(const LossyLink &link, const VariableDefinition *table, uint8_t kind, int keys)
{
    auto r = std::make_unique<DiDARURequest>();
    r->Port = link.port();
    r->Timeout = 30;
    r->Retries = 1;
    r->Variables = DiDARUVarList(table, kind, keys);
    return r;
}

// A write through the pump; its outcome.
DiDARUError writeAsync(DiDARURequest &r, const QString &selection)
{
    DiDARUError outcome;
    bool done = false;
    r.WriteAsync(
        [&](void *, const DiDARUError &e, DiDARUVarList &) {
            outcome = e;
            done = true;
        },
        nullptr, false, selection);
    EXPECT_TRUE(test::RunUntil([&] { return done; }, 10000));
    return outcome;
}

class LossyLinkTest : public test::SimulatorSuite {};

// A row made or removed whose answer is lost is reported as done, since a
// read shows it so; a write whose request is lost is reported as not done.
// Either way the write went out once.
TEST_F(LossyLinkTest, WritesWhoseAnswersAreLostReportWhatTheSwitchHolds)
{
    struct Case {
        const char *what;
        std::set<int> droppedAnswers, droppedRequests;
        const char *status, *selection; // written
        int code;
        const char *note;
        const char *shown; // the row's status afterwards, "" when gone
    };
    const Case cases[] = {
        {"row made", {1}, {}, "createAndGo", "1,2", 0, "the switch holds what was written", "1"},
        {"row removed", {1}, {}, "destroy", "2", 0, "the switch holds what was written", ""},
        {"request lost", {}, {1}, "createAndGo", "1,2", CodeTimeout, "the switch does not hold what was written", ""},
    };
    int vlan = 140;
    for (const bool blocking : {true, false}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (blocking ? ", blocking" : ", through the pump"));
            if (QLatin1String(c.status) == QLatin1String("destroy"))
                set({VLAN_STATIC ".5." + QString::number(vlan), "i", "4"});
            LossyLink::Faults faults;
            faults.droppedAnswers = c.droppedAnswers;
            faults.droppedRequests = c.droppedRequests;
            LossyLink link(sim->port(), faults);
            ASSERT_NE(link.port(), 0);
            auto r = through(link, VlanStatic, MVT_FMV, 1);
            r->Variables.EntryAt(0).value = QString::number(vlan);
            r->Variables.EntryAt(1).value = QStringLiteral("lossy");
            r->Variables.EntryAt(2).value = QLatin1String(c.status);
            int code = 0;
            QString message;
            if (blocking) {
                try {
                    r->WriteNow(false, QLatin1String(c.selection));
                    message = r->Notice;
                } catch (const DiDARUException &e) {
                    code = e.Code();
                    message = e.Message();
                }
            } else {
                const DiDARUError outcome = writeAsync(*r, QLatin1String(c.selection));
                code = outcome.Code;
                message = outcome.Message;
            }
            EXPECT_EQ(code, c.code);
            EXPECT_TRUE(message.contains(QLatin1String(c.note))) << message.toStdString();
            const std::vector<uint8_t> types = link.requestTypes();
            EXPECT_EQ(std::count(types.begin(), types.end(), SetTag), 1);
            EXPECT_EQ(get(VLAN_STATIC ".5." + QString::number(vlan)), QLatin1String(c.shown));
            if (QLatin1String(c.status) != QLatin1String("destroy"))
                ++vlan;
        }
    }
}

// A get-next walk at 10 % loss each way with duplicates gets the rows
// snmpwalk gets, in their order.
TEST_F(LossyLinkTest, WalkThroughLossGetsTheRowsOfSnmpwalk)
{
    test::SimulatorFixture big({QStringLiteral("--fdb-size"), QStringLiteral("300")});
    ASSERT_TRUE(big.isRunning()) << big.error().toStdString();
    const QString column = QStringLiteral("1.3.6.1.2.1.17.4.3.1.2"); // dot1dTpFdbPort
    const VariableDefinition fdb[] = {
        {"1.3.6.1.2.1.17.4.3.1.1", "MAC", macaddress, notaccess},
        {"1.3.6.1.2.1.17.4.3.1.2", "Port", integer, readonly},
        {},
    };
    const test::ToolResult walked =
        test::SnmpTool::run(QStringLiteral("snmpwalk"), big.communityArguments(QStringLiteral("2c"), big.readCommunity())
                                                            << QStringLiteral("-Oqn") << column);
    QStringList expected;
    for (const QString &line : walked.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        expected << line.section(QLatin1Char(' '), 1);
    ASSERT_EQ(expected.size(), 300);

    LossyLink::Faults faults;
    faults.drop = 0.1;
    faults.dup = 0.1;
    faults.seed = 28;
    LossyLink link(big.port(), faults);
    ASSERT_NE(link.port(), 0);
    auto r = through(link, fdb, MVT_FMV, 1);
    r->Timeout = 10;
    DiDARUError last;
    const std::vector<QStringList> rows = test::WalkAsync(*r, &last);
    EXPECT_EQ(last.Code, 0) << last.Message.toStdString();
    QStringList ports;
    for (const QStringList &row : rows)
        ports << row.at(1);
    EXPECT_EQ(ports, expected);
}

// An SNMPv3 agent restarted under the same engine ID with a lower boot
// counter (a switch reset to its factory state) is read again by the next
// request, which says why; one whose counter has latched fails, saying so.
TEST_F(LossyLinkTest, Version3AgentWhoseBootsWentBackIsFoundAgain)
{
    test::SnmpdAgent snmpd;
    QString error;
    ASSERT_TRUE(snmpd.start(&error)) << error.toStdString();
    ASSERT_TRUE(snmpd.restartWithBoots(50, &error)) << error.toStdString();
    DiDARURequest r;
    r.Port = snmpd.port();
    r.Timeout = 30;
    r.Retries = 1;
    r.Version = 3;
    r.SecurityModel = 3;
    r.SecurityLevel = 3;
    r.SecurityName = QStringLiteral("shadesuser");
    r.AuthProtocol = 3;
    r.PrivProtocol = 2;
    r.AuthPassword = r.PrivPassword = QStringLiteral("shadesuserpass");
    r.Variables = DiDARUVarList(test::SystemScalars, SVT_SV, 0);
    ASSERT_EQ(test::ErrorCodeOf([&] { r.ReadNow(true); }), 0);

    ASSERT_TRUE(snmpd.restartWithBoots(3, &error)) << error.toStdString();
    r.Variables.EntryAt(0).value.clear();
    EXPECT_EQ(test::ErrorCodeOf([&] { r.ReadNow(true); }), 0);
    EXPECT_FALSE(r.Variables.EntryAt(0).value.isEmpty());
    EXPECT_TRUE(r.Notice.contains(QLatin1String("boot counter went backwards"))) << r.Notice.toStdString();
    EXPECT_EQ(test::ErrorCodeOf([&] { r.ReadNow(true); }), 0); // and on from there
    EXPECT_TRUE(r.Notice.isEmpty());

    ASSERT_TRUE(snmpd.restartWithBoots(2147483647, &error)) << error.toStdString();
    try {
        r.ReadNow(true);
        ADD_FAILURE() << "a latched agent answered";
    } catch (const DiDARUException &e) {
        EXPECT_EQ(e.Code(), TranslateStatus(EngineStatus::UsmNotInTimeWindow).first);
        EXPECT_TRUE(e.Message().contains(QLatin1String("latched"))) << e.Message().toStdString();
    }
}

} // namespace
