#pragma once

#include "sim/MibStore.h"
#include "sim/PortTraffic.h"

#include <functional>
#include <span>
#include <vector>

namespace qsr::sim {

// Keeps the store's interface objects (counters, status, speed, duplex) in
// step with the simulated traffic and links: each publish writes them anew,
// so that ifTable, ifXTable, dot3StatsTable, the bridge's port table and
// RMON's statistics count the same traffic.
class PortCounters {
public:
    using LinkOf = std::function<PortLink(int port)>;

    // Objects the store does not serve are left out.
    PortCounters(MibStore &store, std::span<const PortObject> objects, std::span<const char *const> dataSources);

    void publish(const PortTraffic &traffic, const LinkOf &link);

    // The value an object shows for an interface, in the object's type.
    static SimValue valueOf(const PortObject &object, u_char type, const PortTraffic &traffic, int port,
                            const PortLink &link);
    // The interface a table row counts: the last sub-identifier of its data
    // source (ifIndex.N) when the table has one, else its first index; 0 for none.
    static int portOfRow(const TableNode &table, const Oid &index, oid dataSourceColumn);
    // The number of the table's column among dataSources, or 0.
    static oid dataSourceColumn(const TableNode &table, std::span<const char *const> dataSources);

private:
    struct Target {
        const PortObject *object;
        ScalarNode *scalar = nullptr;
        TableNode *table = nullptr;
        oid column = 0;
        oid dataSource = 0; // column number in the table
    };

    std::vector<Target> m_targets;
};

} // namespace qsr::sim
