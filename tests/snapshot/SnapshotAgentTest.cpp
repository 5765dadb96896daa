/*
 * Runs the snapshot reader, comparison, restore plan and restore run against the switch simulator
 * and against a plain SNMP agent. Each simulator test restarts the simulator, reads a snapshot,
 * changes objects through the suite's set helper and reads again. It then checks the comparison
 * text and what a restore writes back. The read helper reads synchronously over the catalog scope.
 * The differences helper prints a comparison with "snapshot" for the first side and "switch" for
 * the second. One test drives the asynchronous reader itself and pumps the event loop until its
 * outcome arrives.
 */
#include "snapshot/RestorePlan.h"
#include "snapshot/RestoreRun.h"
#include "snapshot/SnapshotComparison.h"
#include "snapshot/SnapshotFile.h"
#include "snapshot/SnapshotReader.h"
#include "snmp/SessionParameters.h"
#include "tests/snapshot/SnapshotFixtures.h"
#include "tests/support/AgentSuites.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace qsr;
using namespace qsr::test;

namespace {

const QString Program = QStringLiteral("snapshot_test");

// Each test starts with the simulator as it starts: nothing written before.
class SnapshotAgent : public SimulatorSuite {
protected:
    void SetUp() override
    {
        // A failed restart ends SetUp through the assertion, so the test body never runs against a
        // simulator holding values from an earlier test.
        ASSERT_TRUE(sim->restart()) << sim->error().toStdString();
        SimulatorSuite::SetUp();
        // Tables are walked next by next unless a test switches bulk walking on itself.
        SessionBulkWalk = false;
    }

    static Snapshot read()
    {
        // A failed read counts as a test failure but still yields an empty Snapshot, so the caller
        // goes on and fails on its own expectations rather than on an empty optional.
        const SnapshotReader::Outcome outcome = SnapshotReader::ReadNow(SnapshotScope::Catalog(), Program);
        EXPECT_TRUE(outcome.snapshot) << outcome.error.toStdString();
        return outcome.snapshot.value_or(Snapshot{});
    }

    static QString differences(const Snapshot &first, const Snapshot &second)
    {
        // The first argument is printed as "snapshot" and the second as "switch", so callers pass
        // the saved reading first.
        return ComparisonText(CompareSnapshots(first, second, SnapshotScope::Catalog()), QStringLiteral("snapshot"),
                              QStringLiteral("switch"));
    }
};

const QString Location = QStringLiteral("1.3.6.1.2.1.1.6.0");
const QString SummerStart = QStringLiteral(QSR_VENDOR_ROOT ".12.10.12.3.0");
const QString TrustHostStatus1 = QStringLiteral(QSR_VENDOR_ROOT ".12.1.2.10.1.1.3.1");
const QString PollInterval = QStringLiteral(QSR_VENDOR_ROOT ".12.10.11.5.0");
const QString LogSaveInterval = QStringLiteral(QSR_VENDOR_ROOT ".12.12.3.2.0");

TEST_F(SnapshotAgent, ComparesAfterChangesAndRestoresTheSwitchToTheSnapshot)
{
    const Snapshot saved = read();
    EXPECT_EQ(saved.Header.sysObjectID, QLatin1String(QSR_VENDOR_ROOT ".11.63.1.1"));
    // A count above 1000 shows the reading went through the catalog's tables, not just a handful
    // of scalars.
    EXPECT_GT(saved.ObjectCount(), 1000);

    set({Location, "s", "Room 42"});
    set({"1.3.6.1.2.1.17.7.1.4.3.1.1.30", "s", "new", "1.3.6.1.2.1.17.7.1.4.3.1.5.30", "i", "4"});
    set({TrustHostStatus1, "i", "6"});
    set({SummerStart, "x", "030001030200"});
    // The VLAN set creates row 30, which the comparison then shows on the switch side only.
    const Snapshot changed = read();
    // Besides the four changes, the new VLAN's row of the IGMP router ports, which follows the VLANs.
    EXPECT_EQ(differences(saved, changed), "Trust Host Table\n"
                                           "  row Trust Host Index 1: snapshot only\n"
                                           "Summer Time\n"
                                           "  Repeat Summer Time Start: snapshot \"020001030200\", switch \"030001030200\"\n"
                                           "VLAN Static\n"
                                           "  row VLAN ID 30: switch only\n"
                                           "IGMP Snooping Router Ports\n"
                                           "  row VLAN ID 30: switch only\n"
                                           "MIB II System Information\n"
                                           "  System Location: snapshot \"Lab rack 1\", switch \"Room 42\"\n");

    // The comparison lists five differences, but the plan has four steps: the IGMP row that
    // follows the new VLAN gets no step of its own.
    const RestorePlan plan(CompareSnapshots(saved, changed, SnapshotScope::Catalog()), saved);
    EXPECT_EQ(plan.Steps().size(), 4u);
    const RestoreRun::Report report = RestoreRun::RunNow(plan);
    EXPECT_TRUE(report.Complete()) << report.Text().toStdString();
    EXPECT_EQ(report.Text(), "Steps 1 to 4 of 4 written.");
    // Reading again must show nothing at all, the IGMP row included, so that row went away with
    // the VLAN step.
    EXPECT_EQ(differences(saved, read()), "");
}

TEST_F(SnapshotAgent, ReadsTheSameWhicheverWayTablesAreWalkedAndReadsBackItsOwnText)
{
    const Snapshot nextByNext = read();
    // The reader must produce the same objects with GetBulk as with get-next walks.
    SessionBulkWalk = true;
    const Snapshot bulk = read();
    EXPECT_EQ(differences(nextByNext, bulk), "");
    EXPECT_TRUE(bulk.SameObjects(nextByNext));
    // Version 0 is SNMPv1, and bulk walking is still switched on here, so the reader must still
    // come back with the same objects.
    SessionSecurity.Version = 0;
    EXPECT_TRUE(read().SameObjects(nextByNext)) << "SNMPv1";

    // A real reading goes through Write and Parse and must come back with the same objects.
    const SnapshotFile::ReadResult back =
        SnapshotFile::Parse(SnapshotFile::Write(nextByNext, SnapshotScope::Catalog()), SnapshotScope::Catalog());
    ASSERT_TRUE(back.snapshot) << back.ErrorText().toStdString();
    EXPECT_TRUE(back.snapshot->SameObjects(nextByNext));
}

TEST_F(SnapshotAgent, RestoreStopsAtTheFirstRefusalAndSaysWhatWasWritten)
{
    // Not const, because the test edits it below to hold a value the switch refuses.
    Snapshot saved = read();
    set({PollInterval, "i", "60", LogSaveInterval, "i", "100", Location, "s", "Room 42"});
    const Snapshot changed = read();
    // A value the switch refuses, between the two others.
    Put(saved, "LogSaveControlVars", "0", "Log Save TimeI nterval", QStringLiteral("0"));
    const RestorePlan plan(CompareSnapshots(saved, changed, SnapshotScope::Catalog()), saved);
    ASSERT_EQ(plan.Steps().size(), 3u);
    // The plan orders the steps poll interval, log save, location, so the refused write sits
    // between two others.
    EXPECT_EQ(plan.Steps()[1].what, "Log Save Control: change");

    const RestoreRun::Report report = RestoreRun::RunNow(plan);
    EXPECT_EQ(report.applied, 1);
    EXPECT_TRUE(report.failed);
    EXPECT_FALSE(report.unanswered);
    EXPECT_TRUE(report.Text().startsWith("Step 1 of 3 written. Step 2 refused: ")) << report.Text().toStdString();
    EXPECT_TRUE(report.Text().contains("Log Save TimeI nterval")) << report.Text().toStdString();
    EXPECT_TRUE(report.Text().endsWith("Step 3 not written.")) << report.Text().toStdString();
    // Only step 1 took effect. The poll interval is back at its saved 720, while the log save
    // interval keeps 100 and the location keeps "Room 42", so the run stopped without trying step
    // 3.
    EXPECT_EQ(get(PollInterval), "720");
    EXPECT_EQ(get(LogSaveInterval), "100");
    EXPECT_EQ(get(Location), "\"Room 42\"");

    // With the read community nothing is written.
    SessionSecurity.WriteCommunity = sim->readCommunity();
    const RestoreRun::Report refused = RestoreRun::RunNow(plan);
    EXPECT_EQ(refused.applied, 0);
    EXPECT_TRUE(refused.Text().startsWith("Nothing written. Step 1 refused: ")) << refused.Text().toStdString();
}

TEST_F(SnapshotAgent, AReadCutShortGivesNoSnapshot)
{
    SnapshotReader reader(SnapshotScope::Catalog(), Program);
    std::optional<SnapshotReader::Outcome> outcome;
    // The progress callback gets the count done so far. Stopping the simulator after ten leaves
    // the rest of the read unanswered.
    reader.Start(
        [&](int done, int) {
            if (done == 10)
                sim->stop();
        },
        [&](const SnapshotReader::Outcome &o) { outcome = o; });
    QElapsedTimer clock;
    clock.start();
    // The outcome only arrives through the event loop, so the test pumps events for up to 20
    // seconds.
    while (!outcome && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->snapshot);
    // An agent that stops answering gives an error, not a cancelled read.
    EXPECT_FALSE(outcome->cancelled);
    EXPECT_TRUE(outcome->error.startsWith("Reading ")) << outcome->error.toStdString();
}

// Any agent: net-snmp's own snmpd has none of the switch's objects but the
// standard ones, and says so in its way for each SNMP version.
class SnapshotOfAnyAgent : public SnmpdSuite {};

TEST_F(SnapshotOfAnyAgent, KeepsWhatTheAgentHasAndLeavesOutWhatItLacks)
{
    // Version 1 is SNMPv2c and version 0 is SNMPv1. Under both, the system information table must
    // have rows, while the two vendor tables must stay empty instead of failing the read.
    for (const uint8_t version : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(version == 0 ? "SNMPv1" : "SNMPv2c");
        SessionSecurity.Version = version;
        const SnapshotReader::Outcome read = SnapshotReader::ReadNow(SnapshotScope::Catalog(), Program);
        ASSERT_TRUE(read.snapshot) << read.error.toStdString();
        EXPECT_FALSE(read.snapshot->RowsOf(TableOf("Information3Vars")).empty());
        EXPECT_TRUE(read.snapshot->RowsOf(TableOf("SNTP1Vars")).empty());
        EXPECT_TRUE(read.snapshot->RowsOf(TableOf("TrustHostVars")).empty());
    }
}

} // namespace
