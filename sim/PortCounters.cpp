/*
 * At construction, each PortObject's OID is resolved against the store into a target. A target is
 * either a scalar whose root equals the OID, or a table column given as entry OID plus column
 * number, together with that table's data-source column. Objects that match neither are dropped.
 * publish then writes every target: a scalar at instance .0, and a column row by row for the port
 * each row stands for.
 */
#include "sim/PortCounters.h"

namespace qsr::sim {

PortCounters::PortCounters(MibStore &store, std::span<const PortObject> objects,
                           std::span<const char *const> dataSources)
{
    for (const PortObject &object : objects) {
        const std::optional<Oid> name = parseOid(object.oid);
        MibNode *node = name ? store.nodeFor(*name) : nullptr;
        // The OID must be the scalar's root itself; a name that only lies inside a scalar is not
        // taken.
        if (auto *scalar = dynamic_cast<ScalarNode *>(node); scalar && scalar->root() == *name) {
            m_targets.push_back({&object, scalar});
        } else if (auto *table = dynamic_cast<TableNode *>(node);
                   table && name->size() == table->root().size() + 1 && table->column(name->back())) {
            m_targets.push_back({&object, nullptr, table, name->back(), dataSourceColumn(*table, dataSources)});
        }
    }
}

oid PortCounters::dataSourceColumn(const TableNode &table, std::span<const char *const> dataSources)
{
    // The first listed column whose parent is this table's entry wins. 0 stands for none.
    for (const char *column : dataSources)
        if (const std::optional<Oid> name = parseOid(column);
            name && !name->empty() && Oid(name->begin(), name->end() - 1) == table.root())
            return name->back();
    return 0;
}

int PortCounters::portOfRow(const TableNode &table, const Oid &index, oid dataSourceColumn)
{
    // Without a data source, the first index is the port. For example, row 5 gives port 5.
    if (!dataSourceColumn)
        return index.empty() ? 0 : int(index.front());
    SimValue source;
    // The data-source cell must hold an OID. For example, a value ending in .7 gives port 7. Any
    // failure gives 0, and publish skips that row.
    if (table.get(concat(concat(table.root(), {dataSourceColumn}), index), source) != 0 ||
        source.type != ASN_OBJECT_ID || source.asOid().empty())
        return 0;
    return int(source.asOid().back());
}

SimValue PortCounters::valueOf(const PortObject &object, u_char type, const PortTraffic &traffic, int port,
                               const PortLink &link)
{
    switch (object.fact) {
    case PortFact::OperStatus:
        return SimValue::number(type, link.up ? 1 : 2);
    case PortFact::SpeedBps:
        // The speed in bps is capped at UINT32_MAX. For example, 10000 Mbps gives 10^10, which is
        // cut to 4294967295.
        return SimValue::number(type, std::min<int64_t>(int64_t(link.mbps) * 1000000, UINT32_MAX));
    case PortFact::SpeedMbps:
        return SimValue::number(type, link.mbps);
    case PortFact::Duplex:
        return SimValue::number(type, link.fullDuplex ? 3 : 2);
    case PortFact::Count:
        break;
    }
    // The count is scaled by percent; for example, 1000 octets at 50 give 500. Types other than
    // Counter64 keep only the low 32 bits, so they wrap.
    const uint64_t count = traffic.count(port, object.traffic) * uint64_t(object.percent) / 100;
    return SimValue::number(type, int64_t(type == ASN_COUNTER64 ? count : count & UINT32_MAX));
}

void PortCounters::publish(const PortTraffic &traffic, const LinkOf &link)
{
    for (const Target &t : m_targets) {
        if (t.scalar) {
            t.scalar->setValue(concat(t.scalar->root(), {0}),
                               valueOf(*t.object, t.scalar->info().syntax.asnType(), traffic, t.object->port,
                                       link(t.object->port)));
            continue;
        }
        const u_char type = t.table->column(t.column)->info.syntax.asnType();
        const Oid column = concat(t.table->root(), {t.column});
        for (const Oid &index : t.table->rowIndexes()) {
            const int port = portOfRow(*t.table, index, t.dataSource);
            // Rows without a port keep their values.
            if (port > 0)
                t.table->setValue(concat(column, index), valueOf(*t.object, type, traffic, port, link(port)));
        }
    }
}

} // namespace qsr::sim
