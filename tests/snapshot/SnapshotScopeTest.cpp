/*
 * Checks which objects the catalog's snapshot scope keeps and how it describes its tables. Every
 * writable, readable, non-action column is kept once. Unreadable writable ones go in a list of
 * their own. Actions are left out. The checks also cover each table's caption, status column and
 * row lifecycle, and the text shown for a row's keys.
 */
#include "catalog/tables/RowLifecycle.h"
#include "tests/snapshot/SnapshotFixtures.h"

#include <QSet>

using namespace qsr;
using namespace qsr::test;

namespace {

TEST(SnapshotScope, KeepsEveryWritableSettingOfTheCatalogOnceAndNoActionOrUnreadableObject)
{
    const SnapshotScope &scope = SnapshotScope::Catalog();
    QSet<QString> kept;
    for (const SnapshotTable &t : scope.Tables()) {
        for (const SnapshotColumn &c : t.columns) {
            SCOPED_TRACE(std::string(t.table->name) + " " + c.label.toStdString());
            // Columns are keyed by OID, so the same object under two tables would be reported
            // here.
            EXPECT_FALSE(kept.contains(c.oid)) << "kept twice";
            kept.insert(c.oid);
            EXPECT_TRUE(c.definition->access & writeonly);
            EXPECT_FALSE(c.definition->access & (action | unreadable));
            // A column is compared exactly when its access lacks the changing bit.
            EXPECT_EQ(c.compared, !(c.definition->access & changing));
        }
    }
    // A table that no window, dedicated window or built-in view names would be missed.
    QSet<QString> unreadableKept;
    for (const VariableDefinition *d : scope.Unreadable())
        unreadableKept.insert(QLatin1String(d->oid));
    for (const VariableTable &t : AllVariableTables()) {
        // This is a second pass from the catalog's side. It starts at keyCount, which passes over
        // each table's key definitions, and every writable non-action definition after them must
        // be found in one of the two sets.
        for (int i = t.keyCount; i < DefinitionCount(t.definitions); ++i) {
            const VariableDefinition &d = t.definitions[i];
            // A definition counts as a setting when its writeonly bit is set and its action bit is
            // not.
            if (!(d.access & writeonly) || (d.access & action))
                continue;
            const QString oid = QLatin1String(d.oid);
            EXPECT_TRUE((d.access & unreadable) ? unreadableKept.contains(oid) : kept.contains(oid))
                << t.name << " " << d.label;
        }
    }
}

TEST(SnapshotScope, LeavesOutTheActions)
{
    // Reboot, save configuration, send a test mail, clear the guest VLAN, clear the FDB.
    for (const char *oid : {QSR_VENDOR_ROOT ".12.1.2.3", QSR_VENDOR_ROOT ".12.1.2.6", QSR_VENDOR_ROOT ".12.29.1.7",
                            QSR_VENDOR_ROOT ".12.30.1.3", QSR_VENDOR_ROOT ".12.1.2.11.1"})
        EXPECT_EQ(SnapshotScope::Catalog().FindColumn(QLatin1String(oid), nullptr), nullptr) << oid;
}

TEST(SnapshotScope, GroupsTablesByTheirWindowsAndKnowsHowTheirRowsComeAndGo)
{
    struct Case {
        const char *table;
        const char *caption;
        const char *status; // label of the status column; null: rows cannot be made or removed
        const char *go;     // the lifecycle's "go" label
        const char *remove;
    };
    const Case cases[] = {
        {"SyslogEntry1Vars", "System Log Entry", "System Log Server Row Status", "createAndGo", "destroy"},
        {"TrustHostVars", "Trust Host Table", "Trust Host Row Status", "createAndGo", "destroy"},
        {"VlanStaticVars", "VLAN Static", "Status", "CreateAndGo", "Destroy"},
        {"TargetAddrTableVars", "SNMP Target \u203a TargetAddr Table", "SNMP Target Address Row Status",
         "createAndGo", "destroy"},
        {"HistoryControlVars", "RMON History \u203a History Control", "Status", nullptr, "invalid"},
        {"UnicastFilterVars", "Unicast Filter Information", "Status", nullptr, "invalid"},
        {"StpInfoVars", "Spanning Tree \u203a Information", nullptr, nullptr, nullptr},
        {"PortControl1Vars", "Port Control Table", nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        const SnapshotTable &t = TableOf(c.table);
        EXPECT_EQ(t.caption, QString::fromUtf8(c.caption));
        // A table without a status column reports -1 and no lifecycle.
        if (!c.status) {
            EXPECT_EQ(t.statusColumn, -1);
            EXPECT_EQ(t.lifecycle, nullptr);
            continue;
        }
        ASSERT_GE(t.statusColumn, 0);
        ASSERT_NE(t.lifecycle, nullptr);
        EXPECT_EQ(t.columns[size_t(t.statusColumn)].label, QLatin1String(c.status));
        // The go and remove labels are C strings, so they are compared by content. History control
        // and unicast filter have a remove label but no go label.
        EXPECT_STREQ(t.lifecycle->go, c.go);
        EXPECT_STREQ(t.lifecycle->remove, c.remove);
    }
}

TEST(SnapshotScope, ShowsRowsByTheirKeys)
{
    EXPECT_EQ(TableOf("VlanStaticVars").RowText("20"), "VLAN ID 20");
    // Security model 3, security name "admin" (a string key with its length).
    EXPECT_EQ(TableOf("SecurityGroupTableVars").RowText("3.5.97.100.109.105.110"),
              "Security Model 3, Security Name admin");
    // An instance that is no row of the table shows as it is.
    EXPECT_EQ(TableOf("SecurityGroupTableVars").RowText("3.9.97"), "3.9.97");
    // The instance is no row here: it gives the string key a length of 9 but only one byte
    // follows. RowKeys gives nullopt, and RowText falls back to the instance itself.
    EXPECT_EQ(TableOf("SecurityGroupTableVars").RowKeys("3.9.97"), std::nullopt);
    // A scalar's instance 0 has no key to show.
    EXPECT_EQ(TableOf("SNTP1Vars").RowText("0"), "");
}

} // namespace
