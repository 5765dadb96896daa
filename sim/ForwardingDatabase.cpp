/*
 * Collects the ports with link from the port table and fills both forwarding tables with generated
 * rows, the dot1q one under FDB 1.
 */
#include "sim/ForwardingDatabase.h"

namespace qsr::sim {

namespace {

// Fills one table: index prefix + MAC, with the port and status columns.
void fill(TableNode *table, const Oid &prefix, const ForwardingTables &tables, const std::vector<oid> &ports,
          int entries)
{
    const int portAt = table ? table->position(oid(tables.portColumn)) : -1;
    const int statusAt = table ? table->position(oid(tables.statusColumn)) : -1;
    // Without the table, either column, or any port with link, the table is left as it was, not
    // cleared.
    if (portAt < 0 || statusAt < 0 || ports.empty())
        return;
    table->clearRows();
    for (int i = 1; i <= entries; ++i) {
        Oid index = prefix;
        // MAC 02:00:00 followed by the low 24 bits of i, e.g. i = 258 gives 2.0.0.0.1.2.
        for (const oid octet : {0x02, 0, 0, (i >> 16) & 0xFF, (i >> 8) & 0xFF, i & 0xFF})
            index.push_back(octet);
        TableNode::Row row(table->columnCount());
        // Entries go round the ports: with ports 1, 2 and 5, entry 1 goes to port 2 and entry 3 to
        // port 1.
        row[size_t(portAt)] = SimValue::number(ASN_INTEGER, int64_t(ports[size_t(i) % ports.size()]));
        row[size_t(statusAt)] = SimValue::number(ASN_INTEGER, tables.learnedStatus);
        table->appendRow(index, std::move(row));
    }
}

} // namespace

void fillForwardingDatabase(MibStore &store, const ForwardingTables &tables, const FrontPanelLayout &panel, int entries)
{
    std::vector<oid> ports;
    const Oid link = *parseOid(panel.linkStatusOid);
    for (int port = 1; port <= panel.portCount; ++port) {
        const std::optional<SimValue> v = store.value(concat(link, {oid(port)}));
        // A port with no link value counts as having link.
        if (!v || v->asNumber() == panel.linkPass)
            ports.push_back(oid(port));
    }
    fill(store.table(*parseOid(tables.dot1dEntry)), {}, tables, ports, entries);
    fill(store.table(*parseOid(tables.dot1qEntry)), {1}, tables, ports, entries);
}

} // namespace qsr::sim
