// Reads in as few messages as the agent allows, against a simulator whose
// answers may not exceed 2000 octets: GETs of one turn share a message,
// tooBig answers are asked again in parts, GETBULK walks learn the agent's
// answer size, and no more than a few requests are on their way at once.
#include "snmp/AnswerSizes.h"
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SessionParameters.h"
#include "snmp/SnmpEngine.h"
#include "testbed/SimulatorFixture.h"
#include "tests/support/TableWalks.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace qsr;
using test::ValuesOf;
using test::WalkAsync;
using test::WalkNow;

namespace {

// Two scalars of the system group, read as one list.
const VariableDefinition Names[] = {
    {"1.3.6.1.2.1.1.1", "Description", displaystr, readonly},
    {"1.3.6.1.2.1.1.2", "Object ID", objectid, readonly},
    {},
};
const VariableDefinition Contact[] = {
    {"1.3.6.1.2.1.1.4", "Contact", displaystr, readonly},
    {"1.3.6.1.2.1.1.6", "Location", displaystr, readonly},
    {},
};
// The second name is one the agent lacks, so asking for it draws a noSuchName answer.
const VariableDefinition Missing[] = {
    {"1.3.6.1.2.1.1.5", "Name", displaystr, readonly},
    {"1.3.6.1.4.1.32473.999.9", "Nowhere", integer, readonly},
    {},
};
// Three columns of the forwarding table, walked row by row with one key.
const VariableDefinition FdbTable[] = {
    {"1.3.6.1.2.1.17.4.3.1.1", "Address", macaddress, readonly},
    {"1.3.6.1.2.1.17.4.3.1.2", "Port", integer, readonly},
    {"1.3.6.1.2.1.17.4.3.1.3", "Status", integer, readonly},
    {},
};

class ReadEconomyTest : public ::testing::Test {
protected:
    // Both values become simulator options: the table has 300 rows and no answer exceeds 2000
    // octets.
    static constexpr int FdbSize = 300;
    static constexpr int MaxMessage = 2000;

    // The session opens on a fresh temporary directory before the simulator starts, and one
    // simulator serves the whole suite.
    static void SetUpTestSuite()
    {
        bootDir = new test::TempDir;
        OpenSnmpSession(bootDir->path());
        sim = new test::SimulatorFixture(
            {"--fdb-size", QString::number(FdbSize), "--max-message", QString::number(MaxMessage)});
    }
    static void TearDownTestSuite()
    {
        // The simulator goes first, then the directory the session uses.
        delete sim;
        delete bootDir;
    }
    // Each test stops at once if the simulator did not start, reporting its error.
    void SetUp() override { ASSERT_TRUE(sim->isRunning()) << sim->error().toStdString(); }

    static std::unique_ptr<DiDARURequest> request(const VariableDefinition *table, uint8_t kind, int keys,
                                                  uint8_t version = 1)
    {
        auto r = std::make_unique<DiDARURequest>();
        r->Address = sim->address();
        r->Port = sim->port();
        r->Version = version;
        r->ReadCommunity = sim->readCommunity();
        r->Variables = DiDARUVarList(table, kind, keys);
        return r;
    }
    // The shared engine's count of sent messages; tests take the difference around a read.
    static int sent() { return SnmpEngine::Instance()->SentMessages(); }

    // Reads the requests asynchronously, all started in one turn; their outcome codes.
    static std::vector<int> readTogether(const std::vector<DiDARURequest *> &requests)
    {
        // Codes start at 1, so a request that never reports keeps a nonzero code.
        std::vector<int> codes(requests.size(), 1);
        size_t pending = requests.size();
        // Every read starts before the event loop runs, so all of them fall in one turn and may
        // share a message.
        for (size_t i = 0; i < requests.size(); ++i)
            requests[i]->ReadAsync(
                [&codes, &pending, i](void *, const DiDARUError &e, DiDARUVarList &) {
                    codes[i] = e.Code;
                    --pending;
                },
                nullptr, true);
        // The callbacks capture locals by reference, so the loop must not return until every one
        // has run.
        while (pending > 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return codes;
    }

    static inline test::TempDir *bootDir = nullptr;
    static inline test::SimulatorFixture *sim = nullptr;
};

TEST_F(ReadEconomyTest, ReadsOfOneTurnShareOneMessage)
{
    struct Case {
        const char *what;
        uint8_t version;
        const VariableDefinition *third;
        std::vector<int> codes;
        int messages;
    };
    // Version 0 is the SNMPv1 case, where the missing name fails the shared message, 3 messages in
    // all.
    const Case cases[] = {
        {"three lists", 1, Contact, {0, 0, 0}, 1},
        // The lacking name is marked absent; its list and the others are asked again.
        {"SNMPv1, a name the agent lacks", 0, Missing, {0, 0, 0}, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto a = request(Names, SVT_SV, 0, c.version);
        auto b = request(Contact, SVT_SV, 0, c.version);
        auto third = request(c.third, SVT_SV, 0, c.version);
        const int before = sent();
        EXPECT_EQ(readTogether({a.get(), b.get(), third.get()}), c.codes);
        EXPECT_EQ(sent() - before, c.messages);
        // Only the lacking name is marked absent; the third list's other entry still reads.
        EXPECT_FALSE(third->Variables.EntryAt(0).absent);
        EXPECT_EQ(third->Variables.EntryAt(1).absent, c.third == Missing);
        // The values each list gets when read alone.
        auto alone = request(Names, SVT_SV, 0, c.version);
        alone->ReadNow(true);
        EXPECT_EQ(ValuesOf(a->Variables), ValuesOf(alone->Variables));
        alone = request(Contact, SVT_SV, 0, c.version);
        alone->ReadNow(true);
        EXPECT_EQ(ValuesOf(b->Variables), ValuesOf(alone->Variables));
    }
}

TEST_F(ReadEconomyTest, ListsTooBigForOneAnswerAreReadInParts)
{
    // A hundred descriptions: three times 2000 octets in one answer.
    std::vector<VariableDefinition> many(100, Names[0]);
    // The empty entry ends the table, as in the static lists.
    many.push_back({});
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "through the pump" : "blocking");
        auto r = request(many.data(), SVT_SV, 0);
        const int before = sent();
        if (async)
            EXPECT_EQ(readTogether({r.get()}), std::vector<int>{0});
        else
            r->ReadNow(true);
        // Three answers' worth of octets need at least three messages.
        EXPECT_GE(sent() - before, 3);
        const QStringList values = ValuesOf(r->Variables);
        EXPECT_FALSE(values.front().isEmpty());
        // Each of the 100 entries holds the same nonempty description.
        EXPECT_EQ(values.count(values.front()), 100);
    }
}

TEST_F(ReadEconomyTest, BulkWalksLearnTheAgentsAnswerSize)
{
    // A plain walk gives the rows each bulk walk must match.
    const std::vector<QStringList> expected = WalkNow(*request(FdbTable, MVT_FMV, 1));
    ASSERT_EQ(int(expected.size()), FdbSize);
    std::vector<int> messages;
    int learnt = 0;
    for (int walk = 0; walk < 2; ++walk) {
        auto bulk = request(FdbTable, MVT_FMV, 1);
        bulk->BulkWalk = true;
        const int before = sent();
        // The first walk runs through the pump and the second blocks; both must give the same
        // rows.
        EXPECT_EQ(walk == 0 ? WalkAsync(*bulk) : WalkNow(*bulk), expected);
        messages.push_back(sent() - before);
        EXPECT_TRUE(bulk->UsesBulk());
        // The rows the agent answers: fewer than the largest datagram holds, more than one frame.
        learnt = bulk->BulkRepetitions();
        EXPECT_LT(learnt, BulkSteps::Repetitions(bulk->Variables, AnswerSizes::Largest));
        EXPECT_GT(learnt, BulkSteps::Repetitions(bulk->Variables, AnswerSizes::Frame));
    }
    // The first walk found the size through tooBig answers; the second asks for it at once.
    EXPECT_LT(messages[1], messages[0]);
    // For example, 30 rows per answer allows at most 300 / 30 + 2 = 12 messages.
    EXPECT_LE(messages[1], FdbSize / learnt + 2);
}

TEST_F(ReadEconomyTest, AtMostAFewRequestsAreOnTheirWayToOneAgent)
{
    const std::vector<QStringList> expected = WalkNow(*request(FdbTable, MVT_FMV, 1));
    constexpr size_t Walks = 6;
    std::vector<std::unique_ptr<DiDARURequest>> walks;
    std::vector<DiDARURequest::Callback> steps(Walks);
    std::vector<std::vector<QStringList>> rows(Walks);
    size_t finished = 0;
    for (size_t i = 0; i < Walks; ++i) {
        walks.push_back(request(FdbTable, MVT_FMV, 1));
        // Each callback stores a row and asks for the next one; an error or Finished ends the walk
        // and counts it.
        steps[i] = [&, i](void *, const DiDARUError &e, DiDARUVarList &list) {
            if (e.Code != 0 || e.Finished) {
                ++finished;
                return;
            }
            rows[i].push_back(ValuesOf(list));
            // The follow-up read passes false, where the first read of each walk passed true.
            walks[i]->ReadAsync(steps[i], nullptr, false);
        };
        walks[i]->ReadAsync(steps[i], nullptr, true);
    }
    uint32_t ipv4 = 0;
    ASSERT_TRUE(SnmpEngine::ResolveIpv4(sim->address(), ipv4));
    // Right after the six walks start, exactly the per-agent limit of requests is on its way.
    EXPECT_EQ(SnmpEngine::Instance()->InFlight(ipv4, sim->port()), SnmpEngine::MaxInFlightPerAgent);
    while (finished < Walks) {
        // The limit must hold on every turn until all walks end.
        EXPECT_LE(SnmpEngine::Instance()->InFlight(ipv4, sim->port()), SnmpEngine::MaxInFlightPerAgent);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Each walk, though interleaved with the others, gets the rows of the lone blocking walk.
    for (const auto &walk : rows)
        EXPECT_EQ(walk, expected);
}

} // namespace
