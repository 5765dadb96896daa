/*
 * Mirrors the community table of the MIB store into net-snmp's community-to-security-name list.
 * The constructor subscribes sync to every change of the table, so the list follows the rows: seed
 * writes rows, and sync drops and rebuilds every mapping. The entries this object created are kept
 * in m_entries, so clear, the destructor and each sync remove exactly those and nothing else.
 */
#include "sim/CommunityTable.h"

#include "sim/SimData.h"

#include <net-snmp/library/snmp-tc.h>
#include <net-snmp/library/snmpUDPDomain.h>

namespace qsr::sim {

namespace {
// Column sub-identifiers under the entry OID, placed before the row index in each cell name.
enum Column : oid { Name = 2, SecurityName = 3, ContextName = 5, Status = 8 };
}

CommunityTable::CommunityTable(MibStore &store) : m_table(store.table(*parseOid(CommunityEntryOid)))
{
    if (m_table)
        m_table->addChangeListener([this] { sync(); });
}

CommunityTable::~CommunityTable()
{
    clear();
}

void CommunityTable::seed(std::span<const Community> communities)
{
    if (!m_table)
        return;
    const Oid entry = m_table->root();
    for (const Community &c : communities) {
        const std::string name = c.name;
        // The index is the name's octets, one per sub-identifier and with no length, so rdcomm
        // gives six sub-identifiers.
        const Oid index(name.begin(), name.end());
        m_table->setValue(concat(concat(entry, {Name}), index), SimValue::octets(ASN_OCTET_STR, name));
        m_table->setValue(concat(concat(entry, {SecurityName}), index), SimValue::octets(ASN_OCTET_STR, name));
    }
}

void CommunityTable::clear()
{
    for (com2SecEntry_s *e : m_entries) {
        netsnmp_udp_com2SecList_remove(e);
        netsnmp_udp_com2Sec_free(e);
    }
    m_entries.clear();
}

void CommunityTable::sync()
{
    clear();
    if (!m_table)
        return;
    const Oid entry = m_table->root();
    for (const Oid &index : m_table->rowIndexes()) {
        auto cell = [&](oid column) {
            SimValue v;
            return m_table->get(concat(concat(entry, {column}), index), v) == 0 ? v : SimValue{};
        };
        const std::string name = cell(Name).asOctets();
        const std::string securityName = cell(SecurityName).asOctets();
        const std::string context = cell(ContextName).asOctets();
        // A missing cell reads as an empty value, so rows without status, name or security name
        // are skipped; a NUL inside the name would cut it short as a C string.
        if (cell(Status).asNumber() != RS_ACTIVE || name.empty() || securityName.empty() ||
            name.find('\0') != std::string::npos)
            continue;
        com2SecEntry_s *e = nullptr;
        if (netsnmp_udp_com2SecEntry_create(&e, name.c_str(), securityName.c_str(),
                                            context.empty() ? nullptr : context.c_str(), nullptr, nullptr,
                                            0) == C2SE_ERR_SUCCESS)
            m_entries.push_back(e);
    }
}

} // namespace qsr::sim
