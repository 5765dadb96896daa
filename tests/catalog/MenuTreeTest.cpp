/*
 * Checks the main menu table returned by MainMenuEntries: its tree shape and size, captions as
 * stored, which entries are hidden or unreachable, and the rules that enable the SNMP v3 and RMON
 * entries. Entries link to their parents by name, so the tests resolve names with FindMenuEntry
 * and compare the returned pointer with the entry being walked. IsReachable, InitiallyEnabled and
 * RmonEntriesEnabled are checked against fixed sets and values.
 */
#include "catalog/MenuTree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace qsr;

namespace {

TEST(MenuTree, IsOneWellFormedTree)
{
    const auto entries = MainMenuEntries();
    // Pins the table at 216 entries, so adding or removing one changes this test.
    EXPECT_EQ(entries.size(), 216u);
    std::set<std::string> seen;
    std::vector<std::string> topLevel;
    for (const MenuEntry &e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(seen.insert(e.name).second) << "name twice";
        // Lookup must return the very element walked, so each name resolves to one entry.
        EXPECT_EQ(FindMenuEntry(e.name), &e);
        // An empty caption marks a separator, and every separator has one.
        EXPECT_EQ(e.has(MenuEntry::Separator), std::string_view(e.caption).empty());
        // An empty parent marks a top-level entry; their captions are collected in menu order.
        if (std::string_view(e.parent).empty()) {
            topLevel.push_back(e.caption);
            continue;
        }
        // A submenu comes before its entries and is no separator.
        EXPECT_TRUE(seen.count(e.parent)) << "parent " << e.parent << " not before its entry";
        const MenuEntry *parent = FindMenuEntry(e.parent);
        ASSERT_NE(parent, nullptr);
        EXPECT_FALSE(parent->has(MenuEntry::Separator));
    }
    EXPECT_EQ(topLevel, (std::vector<std::string>{"Configuration", "MIB II", "Bridge", "VLAN", "RMON",
                                                   "Security Management", "SNMP V3", "Advanced Configuration",
                                                   "About"}));
    EXPECT_EQ(FindMenuEntry("NoSuchEntry1"), nullptr);
}

TEST(MenuTree, KeepsCaptionsLetterForLetter)
{
    struct Row {
        const char *name;
        const char *parent;
        const char *caption;
    };
    // Captions are compared with strcmp, so trailing and doubled blanks count; N2 has an empty
    // caption and is therefore a separator.
    const Row rows[] = {
        {"ACLManagement1", "Configuration1", "CPU ACL Management "},
        {"CPUIPv6Table1", "ACLManagement1", "CPU ACl IPv6 Table"},
        {"IPMACBindingPortManagent1", "IPMACBinding1", "IP MAC Binding  Management"},
        {"SMTPMangement1", "Configuration1", "SMTP Mangement"},
        {"N8021d1", "Bridge1", "802.1d "},
        {"SpaningTree1", "Bridge1", "Spanning Tree"},
        {"GVRP1", "N8021P1", "GARP"},
        {"StauticTable1", "N8021QVLAN2", "Static Table "},
        {"N8021QVLAN2", "N8021Q1", "802.1Q VLAN"},
        {"UnicastStaticFiltering1", "StaticFiltering1", "Unicast Static Filtering "},
        {"StaticFiltering1", "N8021Q1", "Static Filtering "},
        {"FowardEAPOLPDU1", "N8021X1", "Foward EAPOL PDU"},
        {"AccountingControl1", "RadiusManagement1", "Accounting Information"},
        {"ViewBaseAccessControlMode1", "VACM1", "View-base Access Control Model"},
        {"IGMPInformation1", "IGMPManagement1", "IGMP Information "},
        {"DHCP1", "Layer2Management2", "DHCP Relay Management "},
        {"Reset2", "Configuration1", "Reboot"},
        {"Help1", "About1", "Help"},
        {"About2", "About1", "About"},
        {"N2", "Configuration1", ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const MenuEntry *e = FindMenuEntry(r.name);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->parent, r.parent);
        EXPECT_STREQ(e->caption, r.caption);
    }
}

TEST(MenuTree, HiddenEntriesAndWhatLiesUnderThem)
{
    std::set<std::string> hidden;
    std::set<std::string> unreachable;
    for (const MenuEntry &e : MainMenuEntries()) {
        if (e.has(MenuEntry::Hidden))
            hidden.insert(e.name);
        if (!IsReachable(e))
            unreachable.insert(e.name);
    }
    // Hidden is the entry's own flag; the unreachable set must hold every hidden entry.
    const std::set<std::string> expectedHidden = {
        "CPUIPv6Table1",     "Trap1",           "AggPortStateTable1",  "AggPortDebugTable1",  "IfStackTable1",
        "Entity1",           "Mapping1",        "N2",                  "StaticTable1",        "GMRP1",
        "GVRP1",             "PortsInfo1",      "SuppConfigTable1",    "SuppStatsTable1",     "BasicConfiguration1",
        "AccountingControl2", "SnmpFrameworkMIB1", "TrafficControl1",
    };
    EXPECT_EQ(hidden, expectedHidden);
    std::set<std::string> expectedUnreachable = expectedHidden;
    // These four are not flagged hidden but are still unreachable.
    expectedUnreachable.insert({"PhysicalTable1", "LogicalTable1", "BasicInformation2", "ServiceTable1"});
    EXPECT_EQ(unreachable, expectedUnreachable);
}

TEST(MenuTree, EnablingRules)
{
    const MenuEntry &v3 = *FindMenuEntry("VACM1");
    // Of the values tried, VACM1 is enabled only for 3, while entries without SnmpV3Only are
    // enabled even for 0.
    EXPECT_TRUE(InitiallyEnabled(v3, 3));
    EXPECT_FALSE(InitiallyEnabled(v3, 0));
    EXPECT_FALSE(InitiallyEnabled(v3, 1));
    EXPECT_TRUE(InitiallyEnabled(*FindMenuEntry("snmpEngine1"), 0));
    EXPECT_TRUE(InitiallyEnabled(*FindMenuEntry("Statistics1"), 0));

    std::set<std::string> followers;
    std::set<std::string> v3Only;
    for (const MenuEntry &e : MainMenuEntries()) {
        if (e.has(MenuEntry::FollowsRmonState))
            followers.insert(e.name);
        if (e.has(MenuEntry::SnmpV3Only))
            v3Only.insert(e.name);
    }
    EXPECT_EQ(followers, (std::set<std::string>{"Statistics1", "History1", "AlarmEvent1"}));
    EXPECT_EQ(v3Only, std::set<std::string>{"VACM1"});

    // Only the exact strings disabled and enabled give a state; any other text, including another
    // case, a trailing blank, a number or (NULL), yields nullopt.
    EXPECT_EQ(RmonEntriesEnabled(QStringLiteral("disabled")), false);
    EXPECT_EQ(RmonEntriesEnabled(QStringLiteral("enabled")), true);
    for (const char *other : {"", "Disabled", "enabled ", "2", "(NULL)"})
        EXPECT_EQ(RmonEntriesEnabled(QLatin1String(other)), std::nullopt) << other;
}

} // namespace
