#pragma once

#include "sim/MibStore.h"
#include "sim/SimData.h"

#include <QStringList>
#include <map>
#include <span>

namespace qsr::sim {

// Fills a store from variable tables and the simulator's data: scalars and
// table columns (objects listed by several tables are served once, as the
// first lists them), then initial values, rows and holes. What does not fit
// is skipped with a warning.
class StoreBuilder {
public:
    // rules: what objects take beyond their syntax and option list.
    explicit StoreBuilder(MibStore &store, std::span<const ValueRule> rules = {}) : m_store(store), m_rules(rules) {}

    // Adds the objects of the tables, in order (the console's tables first).
    void addTables(std::span<const VariableTable> tables);
    // Initial values, initial rows and holes.
    void applyData(std::span<const InitialValue> values, std::span<const TableRows> rows, std::span<const Hole> holes);

    const QStringList &warnings() const { return m_warnings; }

private:
    struct Built {
        const VariableDefinition *definitions = nullptr;
        std::vector<KeyPart> keys;
        std::vector<TableNode *> nodes;
    };

    // The syntax of a definition's object, narrowed by its rule.
    ObjectSyntax syntaxOf(const VariableDefinition &d) const;
    ObjectInfo infoOf(const VariableDefinition &d) const;
    void addScalars(const VariableTable &table);
    void addColumns(const VariableTable &table);
    void addRows(const Built &built, const TableRows &rows);
    std::vector<Oid> parseRows(const Built &built, const QString &rows);
    void warn(const QString &text) { m_warnings << text; }

    MibStore &m_store;
    std::span<const ValueRule> m_rules;
    std::map<QString, Built> m_built; // tables by name
    QStringList m_warnings;
};

} // namespace qsr::sim
