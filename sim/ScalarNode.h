/*
 * Declares a MIB node holding one scalar value and its object info, overriding the node's read,
 * walk, phased write and direct-set hooks, with instance() giving the served name.
 */
#pragma once

#include "sim/MibNode.h"

#include <optional>

namespace qsr::sim {

// One scalar object, served as root.0.
class ScalarNode : public MibNode {
public:
    ScalarNode(Oid root, QString name, ObjectInfo info, SimValue value);

    const ObjectInfo &info() const { return m_info; }

    int get(const Oid &name, SimValue &value) const override;
    bool next(const Oid &name, bool inclusive, Oid &found, SimValue &value) const override;
    WriteCheck checkWrite(const std::vector<WriteItem> &items) const override;
    void applyWrite(const std::vector<WriteItem> &items) override;
    void undoWrite() override;
    bool setValue(const Oid &name, const SimValue &value) override;
    void visitWritable(const Visitor &visitor) const override;

protected:
    void dropUndo() override;

private:
    Oid instance() const;

    ObjectInfo m_info;
    SimValue m_value;
    // Holds the value from before applyWrite until undoWrite or dropUndo clears it.
    std::optional<SimValue> m_before;
};

} // namespace qsr::sim
