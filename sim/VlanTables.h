#pragma once

#include "sim/MibStore.h"

namespace qsr::sim {

// Keeps the tables that follow the static VLAN table in step with it, as the
// switch does: every static VLAN has its tagged ports (egress ports that are
// not untagged); every active one has a row in the current table and in the
// IGMP router port table, under its name; a VLAN that leaves the current
// table counts as a delete; the next free local VLAN index is the lowest
// local index (from 4096) the static table does not use.
class VlanTables {
public:
    explicit VlanTables(MibStore &store);

    // False when the store lacks one of the tables.
    bool valid() const;
    // Brings the other tables in line with the static table now, without
    // counting deletes, and after every finished write of it from then on.
    void attach();
    // Brings the other tables in line; VLANs that leave the current table
    // are counted when countDeletes.
    void sync(bool countDeletes);

private:
    struct Column {
        TableNode *table = nullptr;
        oid number = 0;
    };
    Column column(const char *oidText) const;
    std::optional<SimValue> cell(const Column &c, const Oid &index) const;
    void setCell(const Column &c, const Oid &index, const SimValue &value);
    // Removes the rows of a table whose index, without its first `skip`
    // sub-identifiers, is not among the VLANs; returns how many went.
    static int keepOnly(TableNode *table, const std::vector<Oid> &vlans, size_t skip);

    MibStore &m_store;
    Column m_name, m_egress, m_untagged, m_status, m_tagged;
    Column m_fdbId, m_currentEgress, m_currentUntagged, m_creationTime;
    Column m_routerVlanName;
    Oid m_numDeletes, m_nextFreeIndex;
};

} // namespace qsr::sim
