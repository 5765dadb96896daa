/*
 * Derives the dependent VLAN tables from the static VLAN table in the store. The constructor
 * resolves each column and scalar from catalog OIDs, and valid() must hold before attach() or
 * sync(), which dereference them. sync reads the static rows, drops dependent rows for VLANs that
 * are gone or not active, then rewrites tagged ports, current-table rows and router names, and at
 * last updates the delete counter and the next free index.
 */
#include "sim/VlanTables.h"

#include "catalog/tables/VariableTables.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>
#include <net-snmp/library/snmp-tc.h>

#include <algorithm>

namespace qsr::sim {

namespace {

constexpr oid FirstLocalIndex = 4096;
// Current-table rows are indexed by this time mark, followed by the VLAN index.
constexpr oid CurrentTimeMark = 0; // the current table's rows at time mark 0

Oid instanceOf(const char *scalar)
{
    // Text that does not parse gives the bare .0 sub-identifier, and valid() then requires a value
    // there.
    return concat(parseOid(scalar).value_or(Oid()), {0});
}

// Bytes of a that are not set in b.
std::string withoutBits(const std::string &a, const std::string &b)
{
    std::string result = a;
    // Bytewise a AND NOT b over the shared length; bytes of a past the end of b stay. Example:
    // 0xF0 without 0x30 gives 0xC0.
    for (size_t i = 0; i < result.size() && i < b.size(); ++i)
        result[i] = char(result[i] & ~b[i]);
    return result;
}

} // namespace

// m_store is declared first, so it is set before column() uses it.
VlanTables::VlanTables(MibStore &store)
    : m_store(store), m_name(column(VlanStaticVars[1].oid)), m_egress(column(VlanStaticVars[2].oid)),
      m_untagged(column(VlanStaticVars[4].oid)), m_status(column(VlanStaticVars[5].oid)),
      m_tagged(column(VlanStaticVars[3].oid)), m_fdbId(column(VlanCurrentVars[2].oid)),
      m_currentEgress(column(VlanCurrentVars[3].oid)), m_currentUntagged(column(VlanCurrentVars[4].oid)),
      m_creationTime(column(VlanCurrentVars[6].oid)), m_routerVlanName(column(IgmpRouterPortVars[1].oid)),
      m_numDeletes(instanceOf(VlanNumDeletesVars[0].oid)), m_nextFreeIndex(instanceOf(VlanIndexVars[0].oid))
{
}

VlanTables::Column VlanTables::column(const char *oidText) const
{
    const Oid name = parseOid(oidText).value_or(Oid());
    if (name.size() < 2)
        return {};
    // The table OID is the column OID without its last sub-identifier, which is the column number.
    TableNode *table = m_store.table(Oid(name.begin(), name.end() - 1));
    return table && table->column(name.back()) ? Column{table, name.back()} : Column{};
}

bool VlanTables::valid() const
{
    for (const Column &c : {m_name, m_egress, m_untagged, m_status, m_tagged, m_fdbId, m_currentEgress,
                            m_currentUntagged, m_creationTime, m_routerVlanName})
        if (!c.table)
            return false;
    return m_store.value(m_numDeletes) && m_store.value(m_nextFreeIndex);
}

std::optional<SimValue> VlanTables::cell(const Column &c, const Oid &index) const
{
    SimValue value;
    if (c.table->get(concat(concat(c.table->root(), {c.number}), index), value) != 0)
        return std::nullopt;
    return value;
}

void VlanTables::setCell(const Column &c, const Oid &index, const SimValue &value)
{
    // The value is retyped to the column's ASN type with its data kept.
    c.table->addRow(index); // no harm when present
    const u_char type = c.table->column(c.number)->info.syntax.asnType();
    c.table->setValue(concat(concat(c.table->root(), {c.number}), index), SimValue{type, value.data});
}

int VlanTables::keepOnly(TableNode *table, const std::vector<Oid> &vlans, size_t skip)
{
    int removed = 0;
    for (const Oid &index : table->rowIndexes()) {
        // skip drops the leading time mark of current-table indexes before the compare.
        const Oid vlan(index.begin() + long(std::min(skip, index.size())), index.end());
        if (std::find(vlans.begin(), vlans.end(), vlan) == vlans.end() && table->removeRow(index))
            ++removed;
    }
    return removed;
}

void VlanTables::attach()
{
    sync(false);
    m_name.table->addChangeListener([this] { sync(true); });
}

void VlanTables::sync(bool countDeletes)
{
    const std::vector<Oid> vlans = m_name.table->rowIndexes();
    std::vector<Oid> active;
    for (const Oid &vlan : vlans)
        if (const std::optional<SimValue> status = cell(m_status, vlan); status && status->asNumber() == RS_ACTIVE)
            active.push_back(vlan);

    // Tagged rows follow every static VLAN; router and current rows follow only active ones; only
    // current-table removals count as deletes.
    keepOnly(m_tagged.table, vlans, 0);
    keepOnly(m_routerVlanName.table, active, 0);
    const int deleted = keepOnly(m_fdbId.table, active, 1);
    for (const Oid &vlan : vlans) {
        // Missing egress or untagged cells count as empty port sets.
        const SimValue egress = cell(m_egress, vlan).value_or(SimValue::octets(ASN_OCTET_STR, {}));
        const SimValue untagged = cell(m_untagged, vlan).value_or(SimValue::octets(ASN_OCTET_STR, {}));
        setCell(m_tagged, vlan, SimValue::octets(ASN_OCTET_STR, withoutBits(egress.asOctets(), untagged.asOctets())));
        if (std::find(active.begin(), active.end(), vlan) == active.end())
            continue;
        const Oid current = concat({CurrentTimeMark}, vlan);
        // The creation time is set once, when the VLAN first enters the current table, from the
        // agent uptime.
        if (!cell(m_creationTime, current))
            setCell(m_creationTime, current, SimValue::number(ASN_TIMETICKS, netsnmp_get_agent_uptime()));
        // The FDB id is the first sub-identifier of the VLAN index.
        setCell(m_fdbId, current, SimValue::number(ASN_GAUGE, int64_t(vlan.front())));
        setCell(m_currentEgress, current, egress);
        setCell(m_currentUntagged, current, untagged);
        if (const std::optional<SimValue> name = cell(m_name, vlan))
            setCell(m_routerVlanName, vlan, *name);
    }

    // The first sync, from attach(), passes false, so removals it makes are not counted.
    if (countDeletes && deleted > 0)
        m_store.setValue(m_numDeletes, SimValue::number(ASN_COUNTER, m_store.value(m_numDeletes)->asNumber() + deleted));
    oid next = FirstLocalIndex;
    // Example: static VLANs 1, 4096 and 4097 give 4098.
    while (std::find(vlans.begin(), vlans.end(), Oid{next}) != vlans.end())
        ++next;
    m_store.setValue(m_nextFreeIndex, SimValue::number(ASN_INTEGER, int64_t(next)));
}

} // namespace qsr::sim
