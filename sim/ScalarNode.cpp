/*
 * Serves a single scalar value under the root followed by 0, answering reads and walks only when
 * the object's info marks it readable. Writes run in phases: checkWrite vets every item without
 * changing anything, applyWrite saves the current value in m_before and stores the items, then
 * undoWrite restores it or dropUndo forgets it. setValue changes the value directly, skipping the
 * writable flag but not the type check.
 */
#include "sim/ScalarNode.h"

namespace qsr::sim {

ScalarNode::ScalarNode(Oid root, QString name, ObjectInfo info, SimValue value)
    : MibNode(std::move(root), std::move(name)), m_info(std::move(info)), m_value(std::move(value))
{
}

Oid ScalarNode::instance() const
{
    return concat(root(), {0});
}

int ScalarNode::get(const Oid &name, SimValue &value) const
{
    if (!m_info.readable)
        return SNMP_NOSUCHOBJECT;
    if (name != instance())
        return SNMP_NOSUCHINSTANCE;
    value = m_value;
    return 0;
}

// A name ordered after the instance, or equal to it when not inclusive, finds nothing; any earlier
// name finds the instance.
bool ScalarNode::next(const Oid &name, bool inclusive, Oid &found, SimValue &value) const
{
    const Oid self = instance();
    if (!m_info.readable || name > self || (name == self && !inclusive))
        return false;
    found = self;
    value = m_value;
    return true;
}

// The name is checked before writability, so a wrong instance of a read-only scalar reports
// no-creation; the first failing item's position is returned.
WriteCheck ScalarNode::checkWrite(const std::vector<WriteItem> &items) const
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name != instance())
            return {SNMP_ERR_NOCREATION, i};
        if (!m_info.writable)
            return {SNMP_ERR_NOTWRITABLE, i};
        if (const int status = m_info.syntax.checkWrite(*items[i].vb))
            return {status, i};
    }
    return {};
}

// When several items arrive, the last convertible one wins; items fromVarbind cannot convert are
// skipped.
void ScalarNode::applyWrite(const std::vector<WriteItem> &items)
{
    m_before = m_value;
    for (const WriteItem &item : items)
        if (const std::optional<SimValue> v = SimValue::fromVarbind(*item.vb))
            m_value = *v;
}

void ScalarNode::undoWrite()
{
    if (m_before)
        m_value = *m_before;
    m_before.reset();
}

void ScalarNode::dropUndo()
{
    m_before.reset();
}

bool ScalarNode::setValue(const Oid &name, const SimValue &value)
{
    if (name != instance() || value.type != m_info.syntax.asnType())
        return false;
    m_value = value;
    return true;
}

void ScalarNode::visitWritable(const Visitor &visitor) const
{
    if (m_info.writable)
        visitor(instance(), m_value);
}

} // namespace qsr::sim
