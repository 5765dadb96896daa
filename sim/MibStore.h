#pragma once

#include "sim/ScalarNode.h"
#include "sim/TableNode.h"

#include <map>
#include <memory>
#include <optional>

namespace qsr::sim {

// Every object the simulator serves, as nodes sorted by their root OID. No
// node lies inside another.
class MibStore {
public:
    using NodeMap = std::map<Oid, std::unique_ptr<MibNode>>;

    // Null when the root overlaps a node already present.
    ScalarNode *addScalar(const Oid &root, const QString &name, ObjectInfo info, SimValue value);
    TableNode *addTable(const Oid &entry, const QString &name, IndexCodec codec);

    // The node whose root is a prefix of name, or null.
    MibNode *nodeFor(const Oid &name) const;
    TableNode *table(const Oid &entry) const;
    // Tables by entry OID (dotted) or by the name of the variable table that described them.
    std::vector<TableNode *> findTables(const QString &nameOrOid) const;

    std::optional<SimValue> value(const Oid &name) const;
    bool setValue(const Oid &name, const SimValue &value);

    const NodeMap &nodes() const { return m_nodes; }
    void remove(const Oid &root) { m_nodes.erase(root); }
    // Stops serving a scalar or a table's column (by its OID without
    // instance); false when there is no such object.
    bool removeObject(const Oid &object);

private:
    bool overlaps(const Oid &root) const;

    NodeMap m_nodes;
};

} // namespace qsr::sim
