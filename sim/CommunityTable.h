#pragma once

#include "sim/Credentials.h"
#include "sim/MibStore.h"

#include <span>

struct com2SecEntry_s;

namespace qsr::sim {

// Makes the rows of the community table (SNMP-COMMUNITY-MIB) the agent's
// SNMPv1/v2c communities: every active row maps its community name to its
// security name, whose VACM group then decides what the community may do.
// Lives as long as the store.
class CommunityTable {
public:
    explicit CommunityTable(MibStore &store);
    ~CommunityTable();
    CommunityTable(const CommunityTable &) = delete;
    CommunityTable &operator=(const CommunityTable &) = delete;

    // Adds an active row per community (index, name and security name alike).
    void seed(std::span<const Community> communities);
    // Rebuilds the agent's community mappings from the active rows; also
    // after every finished write to the table.
    void sync();

private:
    void clear();

    TableNode *m_table;
    std::vector<com2SecEntry_s *> m_entries;
};

} // namespace qsr::sim
