/*
 * Keeps every served node in a map ordered by root OID and holds the rule that no root is a prefix
 * of another. Adding a node first checks for overlap in both directions. nodeFor finds the one
 * node that can contain a name, and value and setValue pass the full instance name on to that
 * node's own get and setValue.
 */
#include "sim/MibStore.h"

namespace qsr::sim {

bool MibStore::overlaps(const Oid &root) const
{
    // Catches an existing node whose root equals root or contains it.
    if (nodeFor(root))
        return true;
    // Catches an existing node that lies inside root: in the map's order such roots come at or
    // right after root. For example, with a table at 1.3.6.1.2.1.2.2.1, adding 1.3.6.1.2.1.2 finds
    // that table here and fails.
    const auto after = m_nodes.lower_bound(root);
    return after != m_nodes.end() && startsWith(after->first, root);
}

ScalarNode *MibStore::addScalar(const Oid &root, const QString &name, ObjectInfo info, SimValue value)
{
    if (root.empty() || overlaps(root))
        return nullptr;
    auto node = std::make_unique<ScalarNode>(root, name, std::move(info), std::move(value));
    ScalarNode *result = node.get();
    m_nodes.emplace(root, std::move(node));
    return result;
}

TableNode *MibStore::addTable(const Oid &entry, const QString &name, IndexCodec codec)
{
    if (entry.empty() || overlaps(entry))
        return nullptr;
    auto node = std::make_unique<TableNode>(entry, name, std::move(codec));
    TableNode *result = node.get();
    m_nodes.emplace(entry, std::move(node));
    return result;
}

// Because nodes never nest, the only root that can be a prefix of name is the greatest root not
// after it. That is the entry just before upper_bound. For example, 1.3.6.1.2.1.1.5.0 steps back
// to the scalar 1.3.6.1.2.1.1.5.
MibNode *MibStore::nodeFor(const Oid &name) const
{
    auto at = m_nodes.upper_bound(name);
    if (at == m_nodes.begin())
        return nullptr;
    --at;
    return startsWith(name, at->first) ? at->second.get() : nullptr;
}

bool MibStore::removeObject(const Oid &object)
{
    // A scalar root, or a table's entry OID, erases the whole node.
    if (m_nodes.erase(object) > 0)
        return true;
    // Otherwise all but the last sub-identifier is taken as a table entry and the last as a column
    // number. For example, 1.3.6.1.2.1.2.2.1.10 means column 10 of 1.3.6.1.2.1.2.2.1.
    TableNode *owner = object.size() > 1 ? table(Oid(object.begin(), object.end() - 1)) : nullptr;
    return owner && owner->removeColumn(object.back());
}

TableNode *MibStore::table(const Oid &entry) const
{
    const auto at = m_nodes.find(entry);
    return at == m_nodes.end() ? nullptr : dynamic_cast<TableNode *>(at->second.get());
}

std::vector<TableNode *> MibStore::findTables(const QString &nameOrOid) const
{
    std::vector<TableNode *> result;
    // Text that parses as a non-empty OID is looked up only as an entry OID, never as a name.
    // Lookup by name can yield several tables.
    if (const std::optional<Oid> entry = parseOid(nameOrOid.toStdString()); entry && !entry->empty()) {
        if (TableNode *t = table(*entry))
            result.push_back(t);
        return result;
    }
    for (const auto &[root, node] : m_nodes)
        if (auto *t = dynamic_cast<TableNode *>(node.get()); t && t->name() == nameOrOid)
            result.push_back(t);
    return result;
}

std::optional<SimValue> MibStore::value(const Oid &name) const
{
    const MibNode *node = nodeFor(name);
    SimValue v;
    if (!node || node->get(name, v) != 0)
        return std::nullopt;
    return v;
}

bool MibStore::setValue(const Oid &name, const SimValue &value)
{
    MibNode *node = nodeFor(name);
    return node && node->setValue(name, value);
}

} // namespace qsr::sim
