/*
 * Turns the static variable-table definitions and the simulator's data into objects in a MibStore.
 * addTables registers scalars and table columns. Columns are grouped by their entry OID into
 * TableNodes, and for each table name m_built remembers its definitions, key syntaxes and filled
 * nodes. applyData then uses m_built to set initial values, add rows and remove holes. Column-wide
 * values without placeholders are set as column initials before any row exists, so new rows take
 * them; every other value is applied once the rows are in place. Whatever does not parse or fit is
 * skipped and recorded through warn, and building carries on.
 */
#include "sim/StoreBuilder.h"

#include "catalog/tables/SharedOptions.h"
#include "catalog/tables/ValueRanges.h"

#include <QRegularExpression>
#include <algorithm>

namespace qsr::sim {

namespace {

// Renders an OID as text, both for warnings and for the {index} placeholder in applyData.
QString text(const Oid &name)
{
    return QString::fromStdString(oidText(name));
}

} // namespace

// Builds the syntax from the definition's syntax, option list and label, then sets the
// definition's value range if RangeOf gives one. Every ValueRule whose OID text equals the
// definition's sets its record, so with several matching rules the last one wins.
ObjectSyntax StoreBuilder::syntaxOf(const VariableDefinition &d) const
{
    const QString label = QString::fromLatin1(d.label);
    ObjectSyntax syntax(d.syntax, d.options, label);
    // The agent takes every RowStatus value, whatever subset a window offers.
    if (syntax.isRowStatus())
        syntax = ObjectSyntax(d.syntax, &OptRowStatus, label);
    if (const std::optional<ValueRange> range = RangeOf(d))
        syntax.setRange(range->min, range->max);
    for (const ValueRule &rule : m_rules)
        if (qstrcmp(rule.oid, d.oid) == 0)
            syntax.setRecord(rule.record);
    return syntax;
}

// readable comes only from the readonly flag and writable only from the writeonly flag, so a
// definition carrying both flags is both readable and writable.
ObjectInfo StoreBuilder::infoOf(const VariableDefinition &d) const
{
    return {syntaxOf(d), QString::fromLatin1(d.label), (d.access & readonly) != 0, (d.access & writeonly) != 0};
}

// A table with no index columns holds scalars; any keyCount above zero makes all of its
// definitions columns. The order of the tables matters, because addScalars skips an object that an
// earlier table already registered.
void StoreBuilder::addTables(std::span<const VariableTable> tables)
{
    for (const VariableTable &table : tables) {
        if (table.keyCount == 0)
            addScalars(table);
        else
            addColumns(table);
    }
}

void StoreBuilder::addScalars(const VariableTable &table)
{
    // The definition list ends at the first entry with a null OID.
    for (const VariableDefinition *d = table.definitions; d && d->oid; ++d) {
        // Objects marked notaccess have no instance to serve.
        if (d->access & notaccess)
            continue;
        const std::optional<Oid> root = parseOid(d->oid);
        ObjectInfo info = infoOf(*d);
        if (!root || root->empty() || !info.syntax.valid()) {
            warn(QStringLiteral("%1: object \"%2\" (%3) skipped: bad OID or syntax")
                     .arg(QLatin1String(table.name), info.label, QLatin1String(d->oid)));
            continue;
        }
        // Only a node rooted exactly at this OID counts as already listed and is skipped silently;
        // every other case goes to addScalar, and a failure there is reported as an overlap.
        if (const MibNode *node = m_store.nodeFor(*root); node && node->root() == *root)
            continue; // listed by an earlier table
        // The default comes from the syntax and label alone; applyData may replace it later.
        const SimValue value = info.syntax.defaultValue(info.label, {});
        if (!m_store.addScalar(*root, QLatin1String(table.name), std::move(info), value))
            warn(QStringLiteral("%1: %2 overlaps another object").arg(QLatin1String(table.name), QLatin1String(d->oid)));
    }
}

void StoreBuilder::addColumns(const VariableTable &table)
{
    const QString name = QLatin1String(table.name);
    // The record is made under the table name before any check, so applyData still finds a
    // rejected table here, with no nodes to fill.
    Built &built = m_built[name];
    built.definitions = table.definitions;
    const int count = DefinitionCount(table.definitions);
    // The first keyCount definitions are the index columns, so their count must lie between one
    // and the number of definitions.
    if (table.keyCount < 1 || table.keyCount > count) {
        warn(QStringLiteral("%1: %2 index columns do not fit %3 definitions").arg(name).arg(table.keyCount).arg(count));
        return;
    }
    for (int i = 0; i < table.keyCount; ++i) {
        const VariableDefinition &d = table.definitions[i];
        // The implied flag is kept per key and handed to the IndexCodec built from these keys.
        built.keys.push_back({syntaxOf(d), (d.access & implied) != 0});
        if (!built.keys.back().syntax.valid()) {
            warn(QStringLiteral("%1: index column %2 has a syntax that cannot be served").arg(name).arg(i));
            return;
        }
    }
    for (int i = 0; i < count; ++i) {
        const VariableDefinition &d = table.definitions[i];
        ObjectInfo info = infoOf(d);
        const bool key = i < table.keyCount;
        if (key && !info.readable)
            continue; // only names the rows
        // Example: in a table with two index columns, definition 1 is a key, so it stays read-only
        // even if its flags allow writing.
        info.writable = info.writable && !key; // a row's index is its name
        const std::optional<Oid> columnName = parseOid(d.oid);
        if (!columnName || columnName->size() < 2 || !info.syntax.valid()) {
            warn(QStringLiteral("%1: column \"%2\" (%3) skipped: bad OID or syntax").arg(name, info.label, QLatin1String(d.oid)));
            continue;
        }
        // Example: the column 1.3.6.1.2.1.2.2.1.5 belongs to the entry 1.3.6.1.2.1.2.2.1 and
        // becomes column 5 of that node.
        const Oid entry(columnName->begin(), columnName->end() - 1);
        TableNode *node = m_store.table(entry);
        if (!node)
            node = m_store.addTable(entry, name, IndexCodec(built.keys));
        if (!node) {
            warn(QStringLiteral("%1: %2 overlaps another object").arg(name, QLatin1String(d.oid)));
            continue;
        }
        if (node->codec().keyCount() != built.keys.size()) {
            warn(QStringLiteral("%1: %2 is indexed differently by another table").arg(name, QLatin1String(d.oid)));
            continue;
        }
        // Index columns record their position among the keys; other columns record -1.
        node->addColumn({columnName->back(), std::move(info), key ? i : -1, std::nullopt});
        // A table's columns may fall under several entries, so each node is kept only once.
        if (std::find(built.nodes.begin(), built.nodes.end(), node) == built.nodes.end())
            built.nodes.push_back(node);
    }
}

void StoreBuilder::addRows(const Built &built, const TableRows &rows)
{
    for (TableNode *node : built.nodes) {
        if (rows.createOnWrite)
            node->allowCreateOnWrite(true);
        // A delete rule is set only if its position lies within the definitions, the column was
        // registered on this node, and it sits directly under this node's entry; otherwise the
        // node gets no delete rule.
        if (rows.deletePosition >= 0 && rows.deletePosition < DefinitionCount(built.definitions))
            if (const std::optional<Oid> column = parseOid(built.definitions[rows.deletePosition].oid);
                column && node->column(column->back()) && Oid(column->begin(), column->end() - 1) == node->root()) {
                node->deleteRowWhen(column->back(), rows.deleteValue);
                // A create value is registered only for a column that also carries the delete
                // rule.
                if (rows.createValue)
                    node->createRowsAs(column->back(), rows.createValue, rows.createdValue);
            }
    }
    // Every node of the table gets every index, so all of its entries have the same rows.
    for (const Oid &index : parseRows(built, QLatin1String(rows.rows)))
        for (TableNode *node : built.nodes)
            node->addRow(index);
}

// Rows are separated by ';' and the keys within a row by '|', one part per index column. Example
// with two numeric keys: "1|1-3;2|5" gives the indexes (1,1), (1,2), (1,3) and (2,5).
std::vector<Oid> StoreBuilder::parseRows(const Built &built, const QString &rows)
{
    // Ranges apply only to keys that are not octet strings; on an octet-string key a text such as
    // "1-10" is parsed literally.
    static const QRegularExpression range(QStringLiteral("^(\\d+)-(\\d+)$"));
    const IndexCodec codec(built.keys);
    std::vector<Oid> result;
    for (const QString &row : rows.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList parts = row.split(QLatin1Char('|'));
        if (parts.size() != int(built.keys.size())) {
            warn(QStringLiteral("row \"%1\" does not fit the index").arg(row));
            continue;
        }
        // Every combination of the key values; a numeric key may give a range "1-10".
        std::vector<std::vector<SimValue>> keys(1);
        bool fits = true;
        for (int k = 0; k < parts.size() && fits; ++k) {
            const ObjectSyntax &syntax = built.keys[size_t(k)].syntax;
            QStringList texts{parts[k]};
            const QRegularExpressionMatch m = range.match(parts[k]);
            if (m.hasMatch() && syntax.asnType() != ASN_OCTET_STR) {
                texts.clear();
                // If the first number exceeds the second, no texts result, keys becomes empty and
                // the row yields no index.
                for (qlonglong n = m.captured(1).toLongLong(); n <= m.captured(2).toLongLong(); ++n)
                    texts << QString::number(n);
            }
            std::vector<std::vector<SimValue>> longer;
            for (const QString &text : texts) {
                const std::optional<SimValue> v = syntax.parse(text);
                // One unparsable key ends the loop over the parts through its condition, and the
                // row's combinations are then discarded below.
                fits = fits && v.has_value();
                for (const std::vector<SimValue> &start : keys) {
                    longer.push_back(start);
                    if (v)
                        longer.back().push_back(*v);
                }
            }
            keys = std::move(longer);
        }
        // A parse failure and an encode failure both lead to the single warning for the row.
        for (const std::vector<SimValue> &values : fits ? keys : std::vector<std::vector<SimValue>>{}) {
            if (const std::optional<Oid> index = codec.encode(values))
                result.push_back(*index);
            else
                fits = false;
        }
        if (!fits)
            warn(QStringLiteral("row \"%1\" does not fit the index").arg(row));
    }
    return result;
}

void StoreBuilder::applyData(std::span<const InitialValue> values, std::span<const TableRows> rows,
                             std::span<const Hole> holes)
{
    // object values first, so that rows are made with them
    std::vector<const InitialValue *> later;
    // A value is set in this pass only when it names a column itself (entry plus one arc) and
    // carries neither placeholder; it becomes the initial value for the rows made next. Scalars,
    // single cells and values with placeholders wait in later.
    for (const InitialValue &v : values) {
        const std::optional<Oid> name = parseOid(v.oid);
        MibNode *node = name ? m_store.nodeFor(*name) : nullptr;
        auto *table = dynamic_cast<TableNode *>(node);
        const QString value = QString::fromUtf8(v.value);
        if (!node) {
            warn(QStringLiteral("value for %1, which is not served").arg(QLatin1String(v.oid)));
        } else if (table && name->size() == table->root().size() + 1 && !value.contains(QLatin1String("{index}")) &&
                   !value.contains(QLatin1String("{last}"))) {
            const TableNode::Column *c = table->column(name->back());
            const std::optional<SimValue> parsed = c ? c->info.syntax.parse(value) : std::nullopt;
            if (!parsed || !table->setInitial(name->back(), *parsed))
                warn(QStringLiteral("value \"%1\" does not fit %2").arg(value, QLatin1String(v.oid)));
        } else {
            later.push_back(&v);
        }
    }
    // Rows are found by table name in m_built, so only tables that went through addColumns can
    // take them.
    for (const TableRows &r : rows) {
        const auto built = m_built.find(QLatin1String(r.table));
        if (built == m_built.end()) {
            warn(QStringLiteral("rows for %1, which is not a served table").arg(QLatin1String(r.table)));
            continue;
        }
        addRows(built->second, r);
    }
    for (const InitialValue *v : later) {
        // The value is used unchecked because entries reach later only after parseOid succeeded
        // and a node was found in the first pass.
        const Oid name = *parseOid(v->oid);
        MibNode *node = m_store.nodeFor(name);
        const QString value = QString::fromUtf8(v->value);
        bool ok = false;
        if (auto *scalar = dynamic_cast<ScalarNode *>(node)) {
            // A scalar value may name the object itself or its .0 instance; either way the .0
            // instance is set.
            const Oid instance = concat(scalar->root(), {0});
            const std::optional<SimValue> parsed = scalar->info().syntax.parse(value);
            ok = parsed && (name == scalar->root() || name == instance) && scalar->setValue(instance, *parsed);
        } else if (auto *table = dynamic_cast<TableNode *>(node); table && name.size() > table->root().size()) {
            // The arc after the entry picks the column. Example: for an entry E, the name E.3.7
            // selects column 3 and the cell with index 7.
            const TableNode::Column *c = table->column(name[table->root().size()]);
            // A name ending at the column arc fills that column in every current row. {index} is
            // replaced by the index's OID text and {last} by its last arc, so the index 1.5 gives
            // its text and 5.
            const bool everyRow = name.size() == table->root().size() + 1;
            ok = c != nullptr;
            for (const Oid &index : everyRow ? table->rowIndexes() : std::vector<Oid>{}) {
                QString rowValue = value;
                rowValue.replace(QLatin1String("{index}"), text(index));
                rowValue.replace(QLatin1String("{last}"), QString::number(index.empty() ? 0 : index.back()));
                const std::optional<SimValue> parsed = c->info.syntax.parse(rowValue);
                ok = ok && parsed && table->setValue(concat(name, index), *parsed);
            }
            // A longer name sets that one cell, with the value used as written and no placeholders
            // replaced.
            if (!everyRow && c) {
                const std::optional<SimValue> parsed = c->info.syntax.parse(value);
                ok = parsed && table->setValue(name, *parsed);
            }
        }
        if (!ok)
            warn(QStringLiteral("value \"%1\" does not fit %2").arg(value, QLatin1String(v->oid)));
    }
    // Holes remove cells from rows made above. A hole with an unknown table or position is skipped
    // silently, while each missing cell gets a warning.
    for (const Hole &hole : holes) {
        const auto built = m_built.find(QLatin1String(hole.table));
        if (built == m_built.end() || hole.position >= DefinitionCount(built->second.definitions))
            continue;
        // A bad OID becomes an empty Oid, which finds no node, so every row of that hole gets a
        // warning.
        const Oid column = parseOid(built->second.definitions[hole.position].oid).value_or(Oid());
        TableNode *node = column.size() < 2 ? nullptr : m_store.table(Oid(column.begin(), column.end() - 1));
        for (const Oid &index : parseRows(built->second, QLatin1String(hole.rows)))
            if (!node || !node->removeCell(column.back(), index))
                warn(QStringLiteral("no cell %1.%2 to leave out").arg(text(column), text(index)));
    }
}

} // namespace qsr::sim
