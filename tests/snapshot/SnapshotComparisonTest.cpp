/*
 * Builds two snapshots by hand with Put and checks what CompareSnapshots finds and how
 * ComparisonText prints it: a changed value, a column present on one side only, whole rows on
 * either side, an object only the second side has, and a column whose change is never reported.
 */
#include "snapshot/SnapshotComparison.h"
#include "tests/snapshot/SnapshotFixtures.h"

using namespace qsr;
using namespace qsr::test;

namespace {

TEST(SnapshotComparison, FindsChangedValuesRowsOnOneSideAndMissingObjects)
{
    Snapshot snapshot;
    Snapshot now;
    // The three objects both sides share give no difference.
    for (Snapshot *s : {&snapshot, &now}) {
        Put(*s, "TrustHostVars", "1", "Trust Host IP Address", QStringLiteral("192.0.2.1"));
        Put(*s, "TrustHostVars", "1", "Trust Host Row Status", QStringLiteral("active"));
        Put(*s, "SNTP1Vars", "0", "SNTP State", QStringLiteral("enabled"));
    }
    Put(snapshot, "SNTP1Vars", "0", "SNTP Poll Interval", QStringLiteral("720"));
    Put(now, "SNTP1Vars", "0", "SNTP Poll Interval", QStringLiteral("60"));
    Put(snapshot, "TrustHostVars", "1", "Trust Host IP Subnet Mask", QStringLiteral("255.255.255.0")); // a hole now
    Put(snapshot, "TrustHostVars", "2", "Trust Host IP Address", QStringLiteral("192.0.2.2"));
    Put(now, "TrustHostVars", "3", "Trust Host IP Address", QStringLiteral("192.0.2.3"));
    Put(now, "Information3Vars", "0", "System Location", QStringLiteral("new"));
    // A route's age changes by itself: never a difference.
    Put(snapshot, "IPRouting1Vars", "0.0.0.0", "Age", QStringLiteral("5"));
    Put(now, "IPRouting1Vars", "0.0.0.0", "Age", QStringLiteral("900"));

    // Five differences come back; the route age is not one of them. The printed lines are grouped
    // under each table's caption.
    const std::vector<SnapshotDifference> d = CompareSnapshots(snapshot, now, SnapshotScope::Catalog());
    EXPECT_EQ(ComparisonText(d, QStringLiteral("snapshot"), QStringLiteral("switch")),
              "Trust Host Table\n"
              "  Trust Host IP Subnet Mask (Trust Host Index 1): snapshot only, \"255.255.255.0\"\n"
              "  row Trust Host Index 2: snapshot only\n"
              "  row Trust Host Index 3: switch only\n"
              "SNTP\n"
              "  SNTP Poll Interval: snapshot \"720\", switch \"60\"\n"
              "MIB II System Information\n"
              "  System Location: switch only, \"new\"\n");
    // The vector follows the printed order, as the checks of d[1] and d[3] show: d[1] is row 2,
    // whole and only in the first snapshot, and d[3] is the poll interval with the first side's
    // value first.
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1].kind, SnapshotDifference::Kind::OnlyInFirst);
    EXPECT_TRUE(d[1].WholeRow());
    EXPECT_EQ(d[3].first, "720");
    EXPECT_EQ(d[3].second, "60");

    // A snapshot compared with itself gives an empty list.
    EXPECT_TRUE(CompareSnapshots(snapshot, snapshot, SnapshotScope::Catalog()).empty());
}

} // namespace
