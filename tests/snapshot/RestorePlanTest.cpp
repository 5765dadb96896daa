/*
 * Tests how a RestorePlan turns snapshot differences into ordered write steps. Each test fills
 * Snapshot objects with Put, runs CompareSnapshots over the catalog scope and passes the
 * differences, plus the snapshot to restore from, to RestorePlan. The stepsOf helper flattens the
 * plan into string lists, so whole plans can be compared with EXPECT_EQ. The first test covers how
 * a missing row is created for each kind of status column. The second covers step order, leaving
 * out removals, the differences the plan cannot mend and the preview text.
 */
#include "snapshot/RestorePlan.h"
#include "snapshot/SnapshotComparison.h"
#include "tests/snapshot/SnapshotFixtures.h"

using namespace qsr;
using namespace qsr::test;

namespace {

// The steps of a plan: each "what", then its writes as "label=value".
std::vector<QStringList> stepsOf(const RestorePlan &plan)
{
    std::vector<QStringList> steps;
    for (const RestoreStep &step : plan.Steps()) {
        QStringList s{step.what};
        // The label is trimmed, so any padding stored in a definition's label does not show up in
        // the expected strings.
        for (const RestoreWrite &w : step.writes)
            s << QString::fromLatin1(w.definition->label).trimmed() + QLatin1Char('=') + w.value;
        steps.push_back(s);
    }
    return steps;
}

TEST(RestorePlan, MakesMissingRowsTheWayTheirStatusColumnSays)
{
    // Each case puts one row into the snapshot and lists the steps expected to recreate it.
    struct Case {
        const char *what;
        std::function<void(Snapshot &)> row;
        std::vector<QStringList> steps;
    };
    const Case cases[] = {
        {"RowStatus, in service: createAndGo with the columns, the status last",
         [](Snapshot &s) {
             // The row is active, so the plan makes it in one step: the other columns first, then
             // the status as createAndGo.
             Put(s, "SyslogEntry1Vars", "3", "System Log Server Row Status", "active");
             Put(s, "SyslogEntry1Vars", "3", "System Log Server IP Address", "192.0.2.9");
             Put(s, "SyslogEntry1Vars", "3", "System Log Server UDP Port", "514");
         },
         {{"System Log Entry: make row System Log Server Index 3", "System Log Server IP Address=192.0.2.9",
           "System Log Server UDP Port=514", "System Log Server Row Status=createAndGo"}}},
        {"RowStatus, out of service: createAndWait, then the columns",
         [](Snapshot &s) {
             // notInService splits the work into a make step that writes createAndWait and a
             // separate fill step for the columns.
             Put(s, "SyslogEntry1Vars", "3", "System Log Server Row Status", "notInService");
             Put(s, "SyslogEntry1Vars", "3", "System Log Server IP Address", "192.0.2.9");
         },
         {{"System Log Entry: make row System Log Server Index 3", "System Log Server Row Status=createAndWait"},
          {"System Log Entry: fill row System Log Server Index 3", "System Log Server IP Address=192.0.2.9"}}},
        {"EntryStatus, valid: createRequest, the columns, valid",
         [](Snapshot &s) {
             // An EntryStatus row takes three steps: createRequest, then the columns, then valid
             // to put it in service.
             Put(s, "HistoryControlVars", "7", "Status", "valid");
             Put(s, "HistoryControlVars", "7", "Data Source", "1.3.6.1.2.1.2.2.1.1.3");
         },
         {{"RMON History \u203a History Control: make row Index 7", "Status=createRequest"},
          {"RMON History \u203a History Control: fill row Index 7", "Data Source=1.3.6.1.2.1.2.2.1.1.3"},
          {"RMON History \u203a History Control: put in service row Index 7", "Status=valid"}}},
        {"a static filter: its columns with its status",
         [](Snapshot &s) {
             // The index is split as dot1qFdbId 1, address octets 0.0.94.0.83.1 shown as
             // 00005E005301 (94 is 0x5E, 83 is 0x53), and receive port 0. The permanent status is
             // written after the column in a single step.
             Put(s, "UnicastFilterVars", "1.0.0.94.0.83.1.0", "Status", "permanent");
             Put(s, "UnicastFilterVars", "1.0.0.94.0.83.1.0", "Unicast Allowed To Go To", "4000");
         },
         {{"Unicast Filter Information: make row dot1qFdbId 1, Unicast Address 00005E005301, Receive Port 0",
           "Unicast Allowed To Go To=4000", "Status=permanent"}}},
        {"rows without a status column: written as they are",
         [](Snapshot &s) { Put(s, "PortControl1Vars", "11", "Description", "uplink"); },
         {{"Port Control Table: make row Port Index 11", "Description=uplink"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot snapshot;
        c.row(snapshot);
        // The current side is empty, so the row exists only in the snapshot and shows up as one
        // missing row.
        const std::vector<SnapshotDifference> d = CompareSnapshots(snapshot, Snapshot{}, SnapshotScope::Catalog());
        // ASSERT stops the case before d[0] is read if the comparison found nothing.
        ASSERT_EQ(d.size(), 1u);
        EXPECT_TRUE(RestorePlan::Mendable(d[0]));
        EXPECT_EQ(stepsOf(RestorePlan(d, snapshot)), c.steps);
    }
}

TEST(RestorePlan, MakesRowsThenChangesThenRemovesOnlyTheRowsChosen)
{
    Snapshot snapshot;
    Snapshot now;
    Put(snapshot, "TrustHostVars", "2", "Trust Host IP Address", "192.0.2.2");
    Put(snapshot, "TrustHostVars", "2", "Trust Host Row Status", "active");
    // Row 1 is put after row 2, and the expected plan still makes row 2 before changing row 1.
    Put(snapshot, "TrustHostVars", "1", "Trust Host Row Status", "active");
    Put(now, "TrustHostVars", "1", "Trust Host Row Status", "notInService");
    Put(snapshot, "TrustHostVars", "1", "Trust Host IP Address", "192.0.2.1");
    Put(now, "TrustHostVars", "1", "Trust Host IP Address", "192.0.2.100");
    Put(now, "VlanStaticVars", "30", "VLAN Name", "new");
    Put(now, "IgmpRouterPortVars", "30", "Static Port List", "00");
    Put(now, "Information3Vars", "0", "System Location", "new");

    const std::vector<SnapshotDifference> all = CompareSnapshots(snapshot, now, SnapshotScope::Catalog());
    std::vector<SnapshotDifference> noRemovals;
    for (const SnapshotDifference &d : all)
        if (!RestorePlan::IsRemoval(d))
            noRemovals.push_back(d);
    // The two differences filtered out are VLAN 30 and the IGMP router port row, which exist only
    // in now.
    EXPECT_EQ(noRemovals.size(), all.size() - 2);

    const std::vector<QStringList> made{
        {"Trust Host Table: make row Trust Host Index 2", "Trust Host IP Address=192.0.2.2",
         "Trust Host Row Status=createAndGo"},
        {"Trust Host Table: change row Trust Host Index 1", "Trust Host IP Address=192.0.2.1",
         "Trust Host Row Status=active"}};
    const RestorePlan kept(noRemovals, snapshot);
    EXPECT_EQ(stepsOf(kept), made);
    ASSERT_EQ(kept.Unmended().size(), 1u);
    // System Location is set only in now, so the plan has no value to write back.
    EXPECT_EQ(kept.Unmended()[0].reason, "the snapshot holds no value for it"); // System Location

    std::vector<QStringList> removed = made;
    // With removals included, the VLAN row is destroyed after the make and change steps.
    removed.push_back({"VLAN Static: remove row VLAN ID 30", "Status=Destroy"});
    const RestorePlan withRemovals(all, snapshot);
    EXPECT_EQ(stepsOf(withRemovals), removed);
    ASSERT_EQ(withRemovals.Unmended().size(), 2u);
    EXPECT_EQ(withRemovals.Unmended()[1].reason, "rows of this table cannot be removed"); // IGMP router ports
    // The preview numbers each step and indents each write with its OID, label, type and quoted
    // value.
    EXPECT_TRUE(withRemovals.PreviewText().startsWith(
        "1. Trust Host Table: make row Trust Host Index 2\n"
        "     " QSR_VENDOR_ROOT ".12.1.2.10.1.1.2.2 Trust Host IP Address = ipaddress \"192.0.2.2\"\n"));
}

} // namespace
