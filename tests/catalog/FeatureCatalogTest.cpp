/*
 * Checks the feature catalog, the static table that maps each menu command name to the window
 * serving it, and the separate catalog of generic MIB views that sibling entries switch to. An
 * entry holds its kind, its caption, size adjustments, a special action, input formats and the
 * pages of variable tables it edits. Spot checks compare chosen entries field by field. The
 * structural tests walk every entry and view through expectPagesWellFormed, which calls
 * expectKeysLead and expectStatusWorks for each page. The last test ties the catalog's order to
 * the reachable commands of MainMenuEntries.
 */
#include "catalog/MenuTree.h"
#include "catalog/tables/FeatureCatalog.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/KxOptionList.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace qsr;

namespace {

// Maps a null C string to empty text, since building a std::string from a null pointer is
// undefined; optional catalog strings such as tab and caption are null when absent.
std::string text(const char *s)
{
    return s ? s : "";
}

// Throws on a missing component, so a wrong name fails the test through gtest's exception report
// and is never dereferenced as null.
const CatalogEntry &entry(std::string_view component)
{
    const CatalogEntry *e = FindCatalogEntry(component);
    if (!e)
        throw std::invalid_argument("no catalog entry " + std::string(component));
    return *e;
}

TEST(FeatureCatalog, SpotChecksPagesLetterForLetter)
{
    struct Case {
        const char *component;
        EntryKind kind;
        CaptionKind captionKind;
        const char *caption;
        int pageCount;
        int page;
        const char *tab;
        bool table;
        const char *tableName;
        uint8_t listKind;
        int keyCount;
        int statusVar; // -1: no Add and Delete
    };
    // Captions, tabs and table names are compared exactly as stored, trailing blanks and spelling
    // included. page selects which page the later columns describe, e.g. page 3 of the four pages
    // of MacAuthBaseStatsInfo1.
    const Case cases[] = {
        {"BasicInfo1", EntryKind::Editor, CaptionKind::Title, "Basic Information", 1, 0, nullptr, false,
         "BasicInfo1Vars", SVT_SV, 0, -1},
        {"SingleIPMSTable1", EntryKind::Table, CaptionKind::Title, "Single IP MS Table", 1, 0, nullptr, true,
         "SingleIPMSTable1Vars", MVT_UMV, 1, 9},
        {"SingleIPNeighborTable1", EntryKind::Table, CaptionKind::Title, "Single IP Neighbor Table", 1, 0, nullptr,
         true, "SingleIPNeighborTable1Vars", MVT_UMV, 2, -1},
        {"CPUEtherTable1", EntryKind::Pages, CaptionKind::Prefix, "CPU ACL Etherent Table : ", 2, 1,
         "CPU ACL Ethernet Rule Table", true, "CPUACLEthernetRuleTableVars", MVT_UMV, 2, 9},
        {"CPUIPTabe1", EntryKind::Pages, CaptionKind::Prefix, "CPU ACL IP Table : ", 2, 0, "CPU ACL IP Table", true,
         "CPUACLIPTableVars", MVT_UMV, 1, 17},
        {"SyslogEntry1", EntryKind::Table, CaptionKind::Title, "System Log Entry", 1, 0, nullptr, true,
         "SyslogEntry1Vars", MVT_UMV, 1, 6},
        {"PortList1", EntryKind::Table, CaptionKind::Prefix, "Aggregator Port List : ", 1, 0, nullptr, true,
         "PortList1Vars", MVT_FMV, 1, -1},
        {"SaveChanges1", EntryKind::Action, CaptionKind::Prefix, "Log Save Control : ", 1, 0, nullptr, false,
         "SaveChanges1Vars", SVT_SV, 0, -1},
        {"Information1", EntryKind::Editor, CaptionKind::Title, "Bridge 802.1d Information", 1, 0, nullptr, false,
         "Information1Vars", SVT_SV, 0, -1},
        {"STPPortInformation1", EntryKind::Table, CaptionKind::Title, "STP Port Information", 1, 0, nullptr, true,
         "STPPortInformation1Vars", MVT_UMV, 1, -1},
        {"BasicConfigure", EntryKind::Editor, CaptionKind::Title, "802.1Q Basic Configure", 1, 0, nullptr, false,
         "BasicConfigureVars", SVT_SV, 0, -1},
        {"RMONState1", EntryKind::Editor, CaptionKind::Title, "RMON State", 1, 0, nullptr, false, "RMONState1Vars",
         SVT_SV, 0, -1},
        {"FowardEAPOLPDU1", EntryKind::Editor, CaptionKind::Prefix, "Foward EAPOL PDU: ", 1, 0, nullptr, false,
         "FowardEAPOLPDU1Vars", SVT_SV, 0, -1},
        {"FowardEAPOLPDUOnPort1", EntryKind::Table, CaptionKind::Title, "Foward EAPOL PDU On Port", 1, 0, nullptr,
         true, "FowardEAPOLPDUOnPort1Vars", MVT_UMV, 1, -1},
        {"MacAuthBaseStatsInfo1", EntryKind::Pages, CaptionKind::Title, "MAC Authentication Base State Information",
         4, 3, "MAC Auth Session Stats Table", true, "MACAuthSessionStatsTableVars", MVT_FMV, 2, -1},
        {"SNMPTargetMIB1", EntryKind::Pages, CaptionKind::Prefix, "SNMP Target: ", 3, 0, "Target Objects", false,
         "TargetObjectsVars", SVT_SV, 0, -1},
        {"UserbasedSecurityModel1", EntryKind::Pages, CaptionKind::Prefix, "SNMP User Base MIB : ", 2, 1,
         "User Table", true, "UserTableVars", MVT_UMV, 2, 12},
        {"ViewBaseAccessControlMode1", EntryKind::Pages, CaptionKind::Prefix, "SNMP View Base MIB : ", 3, 1,
         "Access Table", true, "AccessTableVars", MVT_UMV, 4, 9},
        {"Community1", EntryKind::Pages, CaptionKind::Prefix, "SNMP Community MIB : ", 2, 1, "Target Address Table",
         true, "TargetAddressTableVars", MVT_FMV, 1, -1},
        {"PortTrunk1", EntryKind::Table, CaptionKind::Title, "Port Trunk Table", 1, 0, nullptr, true,
         "PortTrunk1Vars", MVT_FMV, 1, 5},
        {"IGMPTable1", EntryKind::Table, CaptionKind::Title, "IGMP Table", 1, 0, nullptr, true, "IGMPTable1Vars",
         MVT_FMV, 2, -1},
        {"DHCPRelayOption60DefaultTable1", EntryKind::Table, CaptionKind::Title,
         "DHCP Relay Option 60 Default Table", 1, 0, nullptr, true, "DHCPRelayOption60DefaultTable1Vars", MVT_UMV,
         1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.component);
        const CatalogEntry &e = entry(c.component);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.captionKind, c.captionKind);
        EXPECT_EQ(text(e.caption), c.caption);
        // Asserted because the next line indexes pages by c.page, which the expected count is
        // meant to cover.
        ASSERT_EQ(e.pageCount(), c.pageCount);
        const CatalogPage &p = e.pages[size_t(c.page)];
        EXPECT_EQ(text(p.tab), text(c.tab));
        EXPECT_EQ(p.table, c.table);
        EXPECT_EQ(text(p.tableName), c.tableName);
        EXPECT_EQ(p.listKind, c.listKind);
        EXPECT_EQ(p.keyCount, c.keyCount);
        EXPECT_EQ(p.statusVar, c.statusVar);
        // In these cases a page with a status column always uses createAndGo and destroy; without
        // one both labels are null.
        EXPECT_EQ(text(p.addStatus), c.statusVar < 0 ? "" : "createAndGo");
        EXPECT_EQ(text(p.deleteStatus), c.statusVar < 0 ? "" : "destroy");
    }
}

TEST(FeatureCatalog, SpotChecksAdjustmentsAndOtherKinds)
{
    // PortList1 grows by a widthPlus of 50 and leaves width at 0, while other entries set width or
    // height directly.
    EXPECT_EQ(entry("BasicInfo1").width, 500);
    EXPECT_EQ(entry("MIBCapabilities1").height, 450);
    EXPECT_EQ(entry("MacAuthBaseStatsInfo1").height, 450);
    EXPECT_EQ(entry("PortList1").widthPlus, 50);
    EXPECT_EQ(entry("PortList1").height, 450);
    EXPECT_EQ(entry("PortList1").width, 0);

    const CatalogEntry &time = entry("SystemTime1");
    EXPECT_EQ(time.formats[0].page, 1);
    EXPECT_EQ(time.formats[0].var, 3);
    // Format strings are compared as opaque text; page and var locate the row they apply to.
    EXPECT_EQ(text(time.formats[0].format), "%i{n-779x839}");
    const CatalogEntry &ssh = entry("SSHManagement1");
    EXPECT_EQ(text(ssh.formats[2].format), "%i{n120x600l3}");
    EXPECT_EQ(ssh.formats[2].var, 5);

    EXPECT_EQ(entry("snmpEngine1").pages[0].editorWidth, 150);
    EXPECT_EQ(entry("AuthenticationModeSetting1").pages[0].editorWidth, 150);
    EXPECT_EQ(entry("MessageProcessingandDispatching1").pages[0].editorWidth, 0);
    EXPECT_TRUE(entry("DHCPRelayOption61Table1").hideEditButton);
    EXPECT_FALSE(entry("SyslogEntry1").hideEditButton);
    EXPECT_EQ(entry("IPConfig1").pages[0].firstChoiceRows, 3);
    // Action entries carry a special kind; Reset2 keeps a variable table as well.
    EXPECT_EQ(entry("SaveChanges1").special, EntrySpecial::SaveChanges);
    EXPECT_EQ(entry("SaveChanges1").timeout, 1200);
    EXPECT_EQ(entry("Reset2").special, EntrySpecial::Reboot);
    EXPECT_EQ(text(entry("Reset2").pages[0].tableName), "Reset2Vars");
    EXPECT_EQ(entry("RMON1").special, EntrySpecial::RmonEntries);
    EXPECT_EQ(entry("Help1").special, EntrySpecial::Help);

    // Only Dedicated entries name a window class and an owner.
    const CatalogEntry &trustHosts = entry("TrustHostTable1");
    EXPECT_EQ(trustHosts.kind, EntryKind::Dedicated);
    EXPECT_EQ(text(trustHosts.caption), "Trust Host Table : ");
    EXPECT_EQ(text(trustHosts.windowClass), "THostTableForm");
    EXPECT_EQ(trustHosts.owner, WindowOwner::MainWindow);
    EXPECT_EQ(entry("IGMPRouterPort1").owner, WindowOwner::Application);
    const CatalogEntry &stp = entry("Information2");
    EXPECT_EQ(stp.captionKind, CaptionKind::Own);
    EXPECT_EQ(text(stp.windowClass), "TSTP_Info");
    EXPECT_TRUE(entry("About2").modeless);
    EXPECT_FALSE(stp.modeless);

    EXPECT_EQ(text(entry("IFXTable1").viewSwitch), "/TIFMib_ifXEntry");
    EXPECT_EQ(text(entry("Information3").viewSwitch), "/TMIB_Info");
    EXPECT_EQ(text(entry("PortCounters1").viewSwitch), "/TBridge_TpPortInfo");
    EXPECT_EQ(FindCatalogEntry("CPUIPv6Table1"), nullptr); // hidden
    EXPECT_EQ(FindCatalogEntry("PhysicalTable1"), nullptr); // under a hidden submenu
}

// The first keyCount records are index columns (not accessible, or read as
// columns where the MIB defines them readable), an implied length only on
// the last; no index column follows them.
void expectKeysLead(const CatalogPage &page)
{
    // Without this bound a keyCount above n would leave keys that the loop, stopping at n, never
    // checks.
    const int n = DefinitionCount(page.variables);
    ASSERT_LE(page.keyCount, n);
    for (int i = 0; i < n; ++i) {
        const uint32_t access = page.variables[i].access;
        SCOPED_TRACE(i);
        if (i < page.keyCount) {
            // A key passes if its notaccess bit is set or its access equals readonly exactly; with
            // keyCount 2, implied is allowed only on column 1.
            EXPECT_TRUE((access & notaccess) || access == readonly) << "key column is a data column";
            EXPECT_TRUE(!(access & implied) || i == page.keyCount - 1);
        } else {
            EXPECT_FALSE(access & (notaccess | implied)) << "index column after the keys";
        }
    }
}

// Add and Delete write their labels through the row-status combo box.
void expectStatusWorks(const CatalogPage &page)
{
    // A page with neither label must not name a status column.
    if (!page.addStatus && !page.deleteStatus) {
        EXPECT_EQ(page.statusVar, -1);
        return;
    }
    // The status column lies after the keys and within the table, so indexing variables with it
    // stays in range.
    ASSERT_GE(page.statusVar, page.keyCount);
    ASSERT_LT(page.statusVar, DefinitionCount(page.variables));
    const VariableDefinition &status = page.variables[page.statusVar];
    EXPECT_TRUE(status.access & writeonly);
    ASSERT_NE(status.options, nullptr);
    EXPECT_GE(status.options->IndexOfLabel(QString::fromLatin1(page.addStatus)), 0);
    EXPECT_GE(status.options->IndexOfLabel(QString::fromLatin1(page.deleteStatus)), 0);
}

// The pages of an entry or a view: as many as its kind has, each over a
// registered table with a list kind, keys and status settings that fit.
void expectPagesWellFormed(const CatalogEntry &e)
{
    // pageCount() gives the pages in use, which can be fewer than the pages array. Editor and
    // Table use one page whose table flag follows the kind, Pages at least two, Dedicated and
    // Sibling none; Action is not constrained.
    const int pages = e.pageCount();
    switch (e.kind) {
    case EntryKind::Editor:
    case EntryKind::Table:
        EXPECT_EQ(pages, 1);
        EXPECT_EQ(e.pages[0].table, e.kind == EntryKind::Table);
        break;
    case EntryKind::Pages: EXPECT_GE(pages, 2); break;
    case EntryKind::Dedicated:
    case EntryKind::Sibling: EXPECT_EQ(pages, 0); break;
    case EntryKind::Action: break;
    }
    // Slots after the last used page must have a null table name.
    for (int i = pages; i < int(e.pages.size()); ++i)
        EXPECT_EQ(e.pages[size_t(i)].tableName, nullptr) << "page after the last";

    for (int i = 0; i < pages; ++i) {
        const CatalogPage &p = e.pages[size_t(i)];
        SCOPED_TRACE(text(p.tableName));
        // Tabs label pages only in Pages entries.
        EXPECT_EQ(p.tab != nullptr, e.kind == EntryKind::Pages);
        ASSERT_NE(p.tableName, nullptr);
        // Pointers are compared, so the page must use the very table registered under its name.
        EXPECT_EQ(FindVariableTable(p.tableName), p.variables) << "not the registry's table of that name";
        EXPECT_GT(DefinitionCount(p.variables), 0);
        // Table pages need a table list kind and at least one key; other pages use SVT_SV with no
        // keys and no status column.
        if (p.table) {
            EXPECT_TRUE(IsTableKind(p.listKind));
            EXPECT_GE(p.keyCount, 1);
        } else {
            EXPECT_EQ(p.listKind, SVT_SV);
            EXPECT_EQ(p.keyCount, 0);
            EXPECT_EQ(p.statusVar, -1);
        }
        EXPECT_TRUE(p.editorWidth == 0 || !p.table);
        expectKeysLead(p);
        expectStatusWorks(p);
    }
}

// Walks every entry: component names are unique, lookup returns the same object, and each optional
// field is set exactly for the kind that uses it.
TEST(FeatureCatalog, EveryEntryIsWellFormed)
{
    std::set<std::string> components;
    for (const CatalogEntry &e : FeatureCatalog()) {
        SCOPED_TRACE(e.component);
        EXPECT_TRUE(components.insert(e.component).second) << "component twice";
        EXPECT_EQ(FindCatalogEntry(e.component), &e);

        // Title and Prefix captions carry text; other caption kinds carry none.
        const bool captionText = e.captionKind == CaptionKind::Title || e.captionKind == CaptionKind::Prefix;
        EXPECT_EQ(e.caption != nullptr, captionText);
        EXPECT_EQ(e.windowClass != nullptr, e.kind == EntryKind::Dedicated);
        EXPECT_EQ(e.owner != WindowOwner::None, e.kind == EntryKind::Dedicated);
        EXPECT_EQ(e.viewSwitch != nullptr, e.kind == EntryKind::Sibling);
        if (e.viewSwitch) {
            // The view switch is a slash, T, a word, an underscore and a word, as in /TMIB_Info.
            EXPECT_TRUE(QString::fromLatin1(e.viewSwitch).contains(QRegularExpression("^/T\\w+_\\w+$")));
        }
        EXPECT_EQ(e.special != EntrySpecial::None, e.kind == EntryKind::Action);

        expectPagesWellFormed(e);
        const int pages = e.pageCount();

        // An input format replaces the edit box of a writable row without options.
        for (const VarFormat &f : e.formats) {
            // Formats with a negative page are skipped.
            if (f.page < 0)
                continue;
            // The page and variable index must be in range before they are read.
            ASSERT_LT(f.page, pages);
            const CatalogPage &p = e.pages[size_t(f.page)];
            EXPECT_FALSE(p.table);
            ASSERT_LT(f.var, DefinitionCount(p.variables));
            EXPECT_TRUE(p.variables[f.var].access & writeonly);
            EXPECT_EQ(p.variables[f.var].options, nullptr);
            EXPECT_NE(f.format, nullptr);
        }
        // Hiding the edit button is allowed only on a single table page with an Add status.
        if (e.hideEditButton) {
            EXPECT_TRUE(pages == 1 && e.pages[0].table && e.pages[0].addStatus);
        }
    }
    EXPECT_EQ(FindCatalogEntry("NoSuchEntry1"), nullptr);
}

// Every sibling entry's view switch selects one view of the generic kinds,
// and every view is selected; counter rows chart only counters of their page.
TEST(FeatureCatalog, SiblingEntriesSelectTheirViews)
{
    // Inserting into a set flags two sibling entries that select the same view.
    std::set<const CatalogEntry *> selected;
    for (const CatalogEntry &e : FeatureCatalog()) {
        // No catalog entry charts counters; only views may.
        EXPECT_FALSE(e.counters) << e.component;
        if (e.kind != EntryKind::Sibling)
            continue;
        const CatalogEntry *view = FindMibView(e.viewSwitch);
        ASSERT_NE(view, nullptr) << e.viewSwitch;
        EXPECT_TRUE(selected.insert(view).second) << e.viewSwitch;
    }
    // Since each selection is distinct, matching the view catalog's size leaves no view
    // unselected.
    EXPECT_EQ(selected.size(), MibViewCatalog().size());
    for (const CatalogEntry &v : MibViewCatalog()) {
        SCOPED_TRACE(v.viewSwitch);
        // Views have no component name and must not fall back to the contents help topic.
        EXPECT_EQ(v.component, nullptr);
        EXPECT_NE(std::string_view(HelpTopic(v)), ContentsTopic) << "a view has its sibling entry's help page";
        EXPECT_TRUE(v.kind == EntryKind::Editor || v.kind == EntryKind::Table || v.kind == EntryKind::Pages);
        EXPECT_EQ(v.captionKind, CaptionKind::Title);
        EXPECT_NE(v.caption, nullptr);
        expectPagesWellFormed(v);
        for (int i = 0; i < v.pageCount(); ++i) {
            const CatalogPage &p = v.pages[size_t(i)];
            // Pages without traffic lines are skipped; a page with them must be a table in a view
            // that charts counters.
            if (!p.traffic.present())
                continue;
            EXPECT_TRUE(v.counters && p.table);
            EXPECT_LT(p.traffic.labelVar, DefinitionCount(p.variables));
            // Checks the range before reading syntax, so an index past the table counts as no
            // counter, not as a read out of bounds.
            const auto isCounter = [&](int var) {
                return var < DefinitionCount(p.variables)
                       && (p.variables[var].syntax == counter || p.variables[var].syntax == counter64);
            };
            // Negative indexes and lines without a caption are exempt from the counter check.
            for (const TrafficLine &line : p.traffic.lines)
                for (const TrafficLine::Sum &sum : line.sums)
                    for (int var : sum.vars)
                        EXPECT_TRUE(!line.caption || var < 0 || isCounter(var)) << line.caption << " " << var;
            // A wide counter counts what its narrow one counts, on the same rows, in 64 bits.
            for (const WideCounter &c : p.wideCounters) {
                // Entries with a negative narrow index are skipped.
                if (c.narrow < 0)
                    continue;
                ASSERT_TRUE(isCounter(c.narrow) && isCounter(c.wide)) << c.narrow << " " << c.wide;
                EXPECT_EQ(p.variables[c.narrow].syntax, counter);
                EXPECT_EQ(p.variables[c.wide].syntax, counter64);
                // E.g. a narrow column labelled In Octets needs the wide label HC In Octets.
                EXPECT_EQ(QString::fromLatin1(p.variables[c.wide].label),
                          QStringLiteral("HC ") + QLatin1String(p.variables[c.narrow].label));
            }
        }
    }
    EXPECT_EQ(FindMibView("/TMIB_Nothing"), nullptr);
}

// The catalog has an entry for every reachable command of the main menu, in
// menu order, and for nothing else; of the submenus only "RMON" acts.
TEST(FeatureCatalog, FollowsTheMenuTree)
{
    // Every name used as a parent is a submenu; top-level entries add the empty parent, which
    // matches no name.
    std::set<std::string> submenus;
    for (const MenuEntry &m : MainMenuEntries())
        submenus.insert(m.parent);
    std::vector<std::string> commands;
    for (const MenuEntry &m : MainMenuEntries())
        if (IsReachable(m) && !m.has(MenuEntry::Separator)
            && (!submenus.count(m.name) || std::string_view(m.name) == "RMON1"))
            commands.push_back(m.name);
    std::vector<std::string> catalog;
    for (const CatalogEntry &e : FeatureCatalog())
        catalog.push_back(e.component);
    // Whole vectors are compared, so a missing, extra or reordered catalog entry fails.
    EXPECT_EQ(catalog, commands);
}

} // namespace
