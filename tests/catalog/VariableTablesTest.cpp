/*
 * Checks the variable tables against fixed expectations: spot checks of single records and their
 * option lists, sharing of option lists by pointer, the table registry with its name lookup, and
 * rules every record must keep. pairsOf flattens any option list into number and label pairs so
 * lists compare by content. record fetches one row of a named table. sharedSets holds the expected
 * content of each shared option set, so a test can tell a shared set from a table's own list.
 */
#include "catalog/tables/SharedOptions.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/KxOptionList.h"
#include "snmp/VendorRoot.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace qsr;

namespace {

using Pairs = std::vector<std::pair<int32_t, QString>>;

// Reads items by index from 0 to Count minus one and keeps their order, so two lists compare equal
// only with the same values and labels in the same order.
Pairs pairsOf(const KxOptionList &list)
{
    Pairs pairs;
    for (int i = 0; i < list.Count(); ++i)
        pairs.emplace_back(list.ItemAt(i).number, list.ItemAt(i).label);
    return pairs;
}

// The index must be below the table's DefinitionCount. A missing table or a too-large index
// throws, and gtest reports the uncaught exception as a failure with the table and index in its
// text.
const VariableDefinition &record(const char *table, int index)
{
    const VariableDefinition *t = FindVariableTable(table);
    if (!t || index >= DefinitionCount(t))
        throw std::out_of_range(std::string(table) + " has no record " + std::to_string(index));
    return t[index];
}

// One shared option set: its exported name, the object records must point at, and the content that
// object is expected to hold.
struct SharedSet {
    const char *name;
    const KxOptionList *list;
    Pairs pairs;
};

const std::vector<SharedSet> &sharedSets()
{
    // Built once on first use and kept for the whole run. The list pointers refer to the shared
    // objects themselves, so tests can compare addresses.
    static const std::vector<SharedSet> sets = {
        {"OptDisabledEnabled", &OptDisabledEnabled, {{2, "disabled"}, {3, "enabled"}}},
        {"OptEnabledDisabled", &OptEnabledDisabled, {{1, "enabled"}, {2, "disabled"}}},
        {"OptEnableDisable", &OptEnableDisable, {{1, "enable"}, {2, "disable"}}},
        {"OptTrueFalse", &OptTrueFalse, {{1, "true"}, {2, "false"}}},
        {"OptRowStatus",
         &OptRowStatus,
         {{1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}}},
        {"OptActiveCreateDestroy", &OptActiveCreateDestroy, {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}}},
        {"OptStorageType",
         &OptStorageType,
         {{1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}}},
    };
    return sets;
}

// Looks a set up by its exact name and gives nullptr for any name not in sharedSets; callers
// assert against that before comparing.
const KxOptionList *sharedSet(std::string_view name)
{
    for (const SharedSet &s : sharedSets())
        if (name == s.name)
            return s.list;
    return nullptr;
}

// Each case names a table, the record count expected for it, and one record whose fields are
// compared character for character. Labels must stay exactly as spelled.
TEST(VariableTables, SpotChecksRecordsLetterForLetter)
{
    struct Case {
        const char *table;
        int count;
        int index;
        const char *oid;
        const char *label;
        uint32_t syntax;
        uint32_t access;
        const char *options; // "-" none, "own" a list of the table's own, else a shared set's name
    };
    // The first FowardEAPOLPDUOnPort1Vars record is expected to have an empty OID.
    // EveryRecordIsWellFormed exempts that one record alone.
    const Case cases[] = {
        {"BasicInfo1Vars", 4, 0, QSR_VENDOR_ROOT ".12.1.1.1", "Protocol Capability", integer, readonly, "own"},
        {"DeviceControl1Vars", 11, 2, QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.12", "Clean All  Statistic Counter", integer,
         readwrite, "own"},
        {"DeviceControl1Vars", 11, 3, QSR_VENDOR_ROOT ".11.63.1.1.2.1.2.13", "SNMP Enable Authen Traps", integer,
         readwrite, "OptEnabledDisabled"},
        {"SyslogEntry1Vars", 7, 6, QSR_VENDOR_ROOT ".12.12.2.1.7", "System Log Server Row Status", integer, readwrite,
         "OptRowStatus"},
        {"AggregatorTable1Vars", 11, 7, QSR_VENDOR_ROOT ".12.4.1.1.1.1.8", "Dot3 Aggregator Partne rSystem ID",
         macaddress, readonly, "-"},
        {"CPUACLIPTableVars", 18, 11, QSR_VENDOR_ROOT ".12.9.4.2.1.12", "CPU ACL IP TCP or UDP Sourcr Port Mask",
         octetstr, readwrite, "-"},
        {"IPMACBindingTable1Vars", 4, 0, QSR_VENDOR_ROOT ".12.23.4.1.1.1", "IP Index", ipaddress, notaccess, "-"},
        {"IPMACBindingTable1Vars", 4, 2, QSR_VENDOR_ROOT ".12.23.4.1.1.3", "Status", integer, readwrite,
         "OptActiveCreateDestroy"},
        {"Information1Vars", 5, 4, "1.3.6.1.2.1.17.4.2", "Aging Time[10-1000000]", integer, readwrite, "-"},
        {"STPPortInformation1Vars", 13, 10, QSR_VENDOR_ROOT ".11.63.1.1.2.16.4.1.12", "STP Port Admin Path Cost", guage,
         readwrite, "-"},
        {"PortControl1Vars", 7, 0, QSR_VENDOR_ROOT ".11.63.1.1.2.2.2.1.1", "Port Index", integer, readonly, "-"},
        {"DHCPRelayOption61Table1Vars", 5, 4, QSR_VENDOR_ROOT ".12.42.3.4.4.1.5", "DHCP Relay Option 61 Row Status",
         integer, readwrite, "OptRowStatus"},
        {"FowardEAPOLPDUOnPort1Vars", 2, 0, "", "Port Number", integer, notaccess, "-"},
        {"FowardEAPOLPDUOnPort1Vars", 2, 1, QSR_VENDOR_ROOT ".12.3.10.3.1.1", "Foward EAPOL PDU On Port", integer,
         readwrite, "OptEnabledDisabled"},
        {"AuthenticationSessionTable1Vars", 10, 1, "1.0.8802.1.1.1.1.2.4.1.1", "Auth Session Octets RX", counter64,
         readonly, "-"},
        {"MACAuthStatsTableVars", 14, 11, QSR_VENDOR_ROOT ".12.3.6.2.1.12", "Auth Eappol Length Error Frames RX", counter,
         readonly, "-"},
        {"TargetAddrTableVars", 9, 0, "1.3.6.1.6.3.12.1.2.1.1", "SNMP Target Address Name", displaystr,
         notaccess | implied, "-"},
        {"TargetAddrTableVars", 9, 7, "1.3.6.1.6.3.12.1.2.1.8", "SNMP Target Address Storage Type", integer, readwrite,
         "OptStorageType"},
        {"NotifyFilterEntryTableVars", 6, 1, "1.3.6.1.6.3.13.1.3.1.1", "Notify Filter Subtree", objectid,
         notaccess | implied, "-"},
        {"TargetAddressTableVars", 3, 2, "1.3.6.1.6.3.18.1.2.1.2", "Target Address MMS", integer, readwrite, "-"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " #" + std::to_string(c.index));
        const VariableDefinition *table = FindVariableTable(c.table);
        ASSERT_NE(table, nullptr);
        // The count is checked on the table before record() fetches the index, so a short table
        // also shows up as a count mismatch, not only as a throw.
        EXPECT_EQ(DefinitionCount(table), c.count);
        const VariableDefinition &d = record(c.table, c.index);
        ASSERT_NE(d.oid, nullptr);
        EXPECT_STREQ(d.oid, c.oid);
        EXPECT_STREQ(d.label, c.label);
        EXPECT_EQ(d.syntax, c.syntax);
        // Clearing the AccessMarks bits leaves the access the case names, so a record that also
        // carries one of those marks still matches.
        EXPECT_EQ(d.access & ~AccessMarks, c.access); // the marks are the console's own
        // "-" means the record must have no list at all.
        if (std::string_view(c.options) == "-") {
            EXPECT_EQ(d.options, nullptr);
        } else if (std::string_view(c.options) == "own") {
            // "own" means a list exists and is none of the shared sets. Its content is checked in
            // SpotChecksOwnOptionLists.
            ASSERT_NE(d.options, nullptr);
            for (const SharedSet &s : sharedSets())
                EXPECT_NE(d.options, s.list) << s.name;
        } else {
            // An unknown set name in the case data fails here. Otherwise it would pass as a
            // nullptr compared with a null record field.
            ASSERT_NE(sharedSet(c.options), nullptr) << c.options;
            EXPECT_EQ(d.options, sharedSet(c.options));
        }
    }
}

// Checks lists that belong to single tables. Each must hold integer values, match labels without
// regard to case, and list exactly these pairs in this order.
TEST(VariableTables, SpotChecksOwnOptionLists)
{
    struct Case {
        const char *table;
        int index;
        Pairs pairs;
    };
    // Values need not be contiguous. Gaps such as the missing 6 in the PortControl1Vars list and
    // the lone 999 in the session list are expected as written.
    const Case cases[] = {
        {"BasicInfo1Vars",
         3,
         {{1, "other"},
          {2, "in-process"},
          {3, "invalid-file"},
          {4, "violation"},
          {5, "file-not-found"},
          {6, "disk-full"},
          {7, "complete"},
          {8, "time-out"},
          {9, "not-format"},
          {10, "memory-full"}}},
        {"SNTP1Vars", 1, {{0, "system"}, {1, "server1"}, {2, "server2"}}},
        {"ConsoleMode1Vars",
         3,
         {{2, "baudRate-2400"},
          {3, "baudRate-9600"},
          {4, "baudRate-19200"},
          {5, "baudRate-38400"},
          {6, "baudRate-57200"},
          {7, "baudRate-115200"}}},
        {"PortControl1Vars",
         2,
         {{1, "nway-auto"},
          {2, "nway-disabled-10Mbps-Half"},
          {3, "nway-disabled-10Mbps-Full"},
          {4, "nway-disabled-100Mbps-Half"},
          {5, "nway-disabled-100Mbps-Full"},
          {7, "nway-disabled-1Gigabps-Full"}}},
        {"AuthenticationSessionTable1Vars",
         8,
         {{1, "supplicantLogoff"},
          {2, "portFailure"},
          {3, "supplicantRestart"},
          {4, "reauthFailed"},
          {5, "authControlForceUnauth"},
          {6, "portReInit"},
          {7, "portAdminDisabled"},
          {999, "notTerminatedYet"}}},
        {"AccessTableVars", 3, {{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " #" + std::to_string(c.index));
        const VariableDefinition &d = record(c.table, c.index);
        ASSERT_NE(d.options, nullptr);
        EXPECT_EQ(d.options->Kind(), KxOptionList::IntegerValues);
        EXPECT_FALSE(d.options->CaseSensitive());
        EXPECT_EQ(pairsOf(*d.options), c.pairs);
    }
}

// A list repeated within an area must be one object. Each pair of records, whether in the same
// table or in different tables, must hold the same pointer, not two equal copies.
TEST(VariableTables, RepeatedListsOfAnAreaAreOneObject)
{
    const std::pair<const VariableDefinition *, const VariableDefinition *> same[] = {
        {&CableDiagnosticsInformation1Vars[3], &CableDiagnosticsInformation1Vars[6]},
        {&FDBClearAllState1Vars[0], &ARPClearAllState1Vars[0]},
        {&PacketStorm1Vars[2], &PortErrorTable1Vars[1]},
        {&ConfigureAuthen1Vars[1], &MACAuthStateTableVars[2]},
        {&AuthenticationSessionTable1Vars[8], &MACAuthSessionStatsTableVars[9]},
        {&TargetParamsTableVars[4], &AccessTableVars[3]},
    };
    for (const auto &[a, b] : same) {
        SCOPED_TRACE(a->label);
        // Two records without lists would compare equal as nullptr, so a null first pointer is
        // ruled out first.
        ASSERT_NE(a->options, nullptr);
        EXPECT_EQ(a->options, b->options);
    }
}

// Walks every record of every registered table. It collects each option list used and fails on any
// list that equals a shared set's content without being that set. Then each shared set must hold
// its expected pairs, ignore case, and be used by at least one record.
TEST(VariableTables, SharedSetsHaveTheirValuesAndAreUsedByPointer)
{
    std::set<const KxOptionList *> used;
    for (const VariableTable &t : AllVariableTables())
        for (int i = 0; i < DefinitionCount(t.definitions); ++i) {
            const KxOptionList *options = t.definitions[i].options;
            if (!options)
                continue;
            // A set of pointers, so a list used by many records is counted once.
            used.insert(options);
            // A list with the content of a shared set must be that set, not a copy.
            for (const SharedSet &s : sharedSets())
                if (options != s.list && pairsOf(*options) == s.pairs)
                    ADD_FAILURE() << t.name << " #" << i << " copies " << s.name;
        }
    // A shared set that no record points at fails the used.count check below.
    for (const SharedSet &s : sharedSets()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(pairsOf(*s.list), s.pairs);
        EXPECT_FALSE(s.list->CaseSensitive());
        EXPECT_TRUE(used.count(s.list));
    }
}

// The registry holds 166 tables in menu order, ending with tables read outside the menu. Every
// name and every definition array must appear once, and every name must be found again by lookup.
TEST(VariableTables, RegistryListsEveryTableOnceInMenuOrder)
{
    const auto tables = AllVariableTables();
    ASSERT_EQ(tables.size(), 166u);
    EXPECT_STREQ(tables.front().name, "BasicInfo1Vars");
    EXPECT_STREQ(tables[25].name, "ACLControl1Vars"); // access lists sit inside "Configuration"
    EXPECT_STREQ(tables[36].name, "SyslogControl1Vars");
    EXPECT_STREQ(tables[164].name, "FrontPanelLedVars"); // read outside the menu
    EXPECT_STREQ(tables.back().name, "SwitchIdentityVars"); // read by the switch list

    std::set<std::string> names;
    std::set<const VariableDefinition *> arrays;
    for (const VariableTable &t : tables) {
        SCOPED_TRACE(t.name);
        // insert reports false in second for a name already seen, so a duplicate entry fails.
        EXPECT_TRUE(names.insert(t.name).second);
        EXPECT_TRUE(arrays.insert(t.definitions).second);
        EXPECT_TRUE(std::string_view(t.name).ends_with("Vars"));
        // FindVariableTable must give back the very array the registry holds.
        EXPECT_EQ(FindVariableTable(t.name), t.definitions);
        EXPECT_GT(DefinitionCount(t.definitions), 0);
    }
    EXPECT_EQ(FindVariableTable("NoSuchVars"), nullptr);
    // Lookup is by exact name, so a name that differs only in letter case is not found.
    EXPECT_EQ(FindVariableTable("basicinfo1vars"), nullptr);
}

// Applies the rules each record of each table keeps: a dotted OID unique within its table, a
// nonempty label, a syntax below bool8, an access from a fixed set, key columns before all others,
// and null conversion and default fields. A record with a list must also have integer syntax and a
// list of distinct values and labels.
TEST(VariableTables, EveryRecordIsWellFormed)
{
    // Needs at least two numeric parts joined by single dots. "1.3.6" matches; "1.", ".1.3" and
    // "1..3" do not.
    static const QRegularExpression dotted(QStringLiteral("^[0-9]+(\\.[0-9]+)+$"));
    // One mark at most, and only on a writable object; a read-only column
    // may be left out of view (what a view reads for its rates).
    const QSet<uint32_t> accesses = {notaccess,          readonly,           readwrite,
                                     notaccess | implied, readonly | hidden,  readwrite | action,
                                     readwrite | changing, readwrite | unreadable};
    for (const VariableTable &t : AllVariableTables()) {
        const int n = DefinitionCount(t.definitions);
        QSet<QString> oids;
        // Becomes true at the first record whose access lacks the notaccess bit, and stays true
        // for the rest of the table.
        bool pastKeys = false;
        for (int i = 0; i < n; ++i) {
            const VariableDefinition &d = t.definitions[i];
            SCOPED_TRACE(std::string(t.name) + " #" + std::to_string(i) + " " + (d.label ? d.label : "(null)"));
            const QString oid = QString::fromLatin1(d.oid);
            // The one record exempt from the OID rule, matched by table name and index.
            const bool knownKeyWithoutOid = std::string_view(t.name) == "FowardEAPOLPDUOnPort1Vars" && i == 0;
            if (knownKeyWithoutOid)
                EXPECT_TRUE(oid.isEmpty());
            else
                EXPECT_TRUE(dotted.match(oid).hasMatch()) << d.oid;
            // Duplicates are looked for per table only, since oids is rebuilt for each table. The
            // exempt record's empty OID is recorded too.
            EXPECT_FALSE(oids.contains(oid)) << "OID twice: " << d.oid;
            oids.insert(oid);

            ASSERT_NE(d.label, nullptr);
            EXPECT_STRNE(d.label, "");
            EXPECT_LT(d.syntax, uint32_t(bool8)) << "octet parts are for control bindings only";
            // The whole access value must match one entry, so a mark on the wrong base access, or
            // two marks together, fails.
            EXPECT_TRUE(accesses.contains(d.access)) << d.access;
            // Key columns come first.
            const bool key = d.access & notaccess;
            EXPECT_FALSE(key && pastKeys);
            pastKeys = pastKeys || !key;

            // These five fields must be null in every table record.
            EXPECT_EQ(d.receiveConversion, nullptr);
            EXPECT_EQ(d.sendConversion, nullptr);
            EXPECT_EQ(d.spare, nullptr);
            EXPECT_EQ(d.defaultValue, nullptr);
            EXPECT_EQ(d.currentName, nullptr);

            if (!d.options)
                continue;
            // A list is allowed only on an integer record, and it may not be empty.
            EXPECT_EQ(d.syntax, integer);
            EXPECT_GT(d.options->Count(), 0);
            QSet<int32_t> values;
            QSet<QString> labels;
            for (int k = 0; k < d.options->Count(); ++k) {
                const KxOptionList::Item &item = d.options->ItemAt(k);
                EXPECT_FALSE(item.label.trimmed().isEmpty());
                EXPECT_FALSE(values.contains(item.number)) << "value twice: " << item.number;
                // Labels are compared in lower case, so "Enabled" and "enabled" in one list count
                // as the same label twice.
                EXPECT_FALSE(labels.contains(item.label.toLower())) << "label twice: " << item.label.toStdString();
                values.insert(item.number);
                labels.insert(item.label.toLower());
            }
        }
    }
}

} // namespace
