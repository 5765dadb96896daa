#pragma once

#include "sim/ObjectSyntax.h"

#include <QString>
#include <functional>
#include <vector>

namespace qsr::sim {

// One varbind of a set request.
struct WriteItem {
    Oid name;
    const netsnmp_variable_list *vb = nullptr;
};

// Outcome of checking a set: an SNMP error status and the item it is for.
struct WriteCheck {
    int status = SNMP_ERR_NOERROR;
    size_t item = 0;
};

// How an object is served: its syntax, caption and access.
struct ObjectInfo {
    ObjectSyntax syntax;
    QString label;
    bool readable = false;
    bool writable = false;
};

// A subtree the simulator answers for: one scalar or one conceptual table.
// Writes run in two steps, check then apply, and an applied write is either
// finished or undone before the next one starts.
class MibNode {
public:
    using Visitor = std::function<void(const Oid &name, const SimValue &value)>;

    MibNode(Oid root, QString name) : m_root(std::move(root)), m_name(std::move(name)) {}
    virtual ~MibNode() = default;
    MibNode(const MibNode &) = delete;
    MibNode &operator=(const MibNode &) = delete;

    const Oid &root() const { return m_root; }
    const QString &name() const { return m_name; }

    // 0 with the value, or SNMP_NOSUCHOBJECT / SNMP_NOSUCHINSTANCE.
    virtual int get(const Oid &name, SimValue &value) const = 0;
    // The first instance after name (or name itself when inclusive) in this node.
    virtual bool next(const Oid &name, bool inclusive, Oid &found, SimValue &value) const = 0;

    virtual WriteCheck checkWrite(const std::vector<WriteItem> &items) const = 0;
    virtual void applyWrite(const std::vector<WriteItem> &items) = 0;
    // Restores what the last applied write changed.
    virtual void undoWrite() = 0;
    // Keeps the last applied write and tells the change listeners.
    void finishWrite()
    {
        dropUndo();
        for (const auto &listener : m_listeners)
            listener();
    }

    // Sets an instance without the checks of a request (live values, saved
    // state). False when the name is no instance of this node.
    virtual bool setValue(const Oid &name, const SimValue &value) = 0;
    // Every writable instance with its value, in name order.
    virtual void visitWritable(const Visitor &visitor) const = 0;

    // GETBULK requests that reach the node are answered with tooBig.
    virtual bool refusesBulk() const { return false; }

    // Called after every finished write, for as long as the node lives.
    void addChangeListener(std::function<void()> listener) { m_listeners.push_back(std::move(listener)); }

protected:
    virtual void dropUndo() = 0;

private:
    Oid m_root;
    QString m_name;
    std::vector<std::function<void()>> m_listeners;
};

} // namespace qsr::sim
