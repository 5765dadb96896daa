/*
 * Builds the snapshot's scope once. The constructor walks the feature catalog and then the MIB
 * views. Each entry's registered pages and window tables give variable tables, and each table is
 * kept only once, under the first caption met. Within a table, only writable columns that are not
 * actions are kept. Unreadable ones are listed once by OID, and m_columns maps each kept OID to
 * its table and column, so an OID kept in an earlier table is skipped later. SnapshotTable decodes
 * instances into row keys through the value codec.
 */
#include "snapshot/SnapshotScope.h"

#include "catalog/tables/FeatureCatalog.h"
#include "catalog/MenuTree.h"
#include "catalog/tables/RowLifecycle.h"
#include "catalog/tables/VariableTables.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/ValueCodec.h"

#include <algorithm>

namespace qsr {

namespace {

// The caption an entry's window shows, without the switch address; the
// menu's path to the entry for a window with a caption of its own.
QString windowCaption(const CatalogEntry &entry)
{
    if (entry.caption) {
        // The catalog's own caption, trimmed, with a trailing colon dropped: "SNMP Target:"
        // becomes "SNMP Target".
        QString caption = QString::fromLatin1(entry.caption).trimmed();
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        return caption.trimmed();
    }
    QStringList path;
    // Otherwise climbs the menu from the entry's component and keeps at most the last two
    // captions, joined as "parent › entry".
    for (const MenuEntry *m = FindMenuEntry(entry.component); m; m = FindMenuEntry(m->parent)) {
        path.prepend(QString::fromLatin1(m->caption).trimmed());
        if (path.size() == 2)
            break;
    }
    return path.join(QStringLiteral(" \u203a "));
}

// Matches by pointer; a page whose variables are not a registered table is not read.
const VariableTable *registered(const VariableDefinition *definitions)
{
    for (const VariableTable &t : AllVariableTables())
        if (t.definitions == definitions)
            return &t;
    return nullptr;
}

} // namespace

bool SnapshotTable::HasRows() const
{
    return table->keyCount > 0;
}

// Decodes the keys in order, each taking its part from the front of the rest; only the last key
// may be implied. An instance that runs out early, leaves text over, or fails to decode gives
// nothing.
std::optional<QString> SnapshotTable::RowKeys(const QString &instance) const
{
    DiDARUVarList keys(table->definitions, MVT_UMV, table->keyCount);
    QStringList parts;
    QString rest = instance;
    try {
        for (int i = 0; i < table->keyCount; ++i) {
            if (rest.isEmpty())
                return std::nullopt;
            VarEntry &key = keys.EntryAt(i);
            rest = ValueCodec::DecodeIndexValue(key, rest, i + 1 == table->keyCount && keys.IsImpliedIndex(i));
            parts << key.label.trimmed() + QLatin1Char(' ') + key.value;
        }
    } catch (const DiDARUException &) {
        return std::nullopt;
    }
    if (!rest.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(", "));
}

QString SnapshotTable::RowText(const QString &instance) const
{
    if (!HasRows())
        return {};
    return RowKeys(instance).value_or(instance);
}

// A function-local static, built on the first call.
const SnapshotScope &SnapshotScope::Catalog()
{
    static const SnapshotScope scope;
    return scope;
}

SnapshotScope::SnapshotScope()
{
    for (const CatalogEntry &entry : FeatureCatalog())
        AddEntry(entry);
    for (const CatalogEntry &view : MibViewCatalog())
        AddEntry(view);
}

void SnapshotScope::AddEntry(const CatalogEntry &entry)
{
    const QString caption = windowCaption(entry);
    for (int i = 0; i < entry.pageCount(); ++i) {
        const CatalogPage &page = entry.pages[size_t(i)];
        const QString tab = page.tab ? QStringLiteral(" \u203a ") + QString::fromLatin1(page.tab) : QString();
        if (const VariableTable *table = registered(page.variables))
            AddTable(*table, caption + tab);
    }
    for (const VariableTable *table : entry.windowTables)
        if (table)
            AddTable(*table, caption);
}

void SnapshotScope::AddTable(const VariableTable &table, const QString &caption)
{
    // A table reached from a second window keeps the first caption.
    for (const SnapshotTable &t : m_tables)
        if (t.table == &table)
            return;
    SnapshotTable kept{&table, caption, {}};
    const int n = DefinitionCount(table.definitions);
    for (int i = table.keyCount; i < n; ++i) {
        const VariableDefinition &d = table.definitions[i];
        // Only writeonly-flagged definitions that are not actions are kept.
        if (!(d.access & writeonly) || (d.access & action))
            continue;
        const QString oid = QString::fromLatin1(d.oid);
        if (d.access & unreadable) {
            const bool listed = std::any_of(m_unreadable.begin(), m_unreadable.end(),
                                            [&](const VariableDefinition *u) { return qstrcmp(u->oid, d.oid) == 0; });
            if (!listed)
                m_unreadable.push_back(&d);
            continue;
        }
        // The first table that keeps an OID owns it.
        if (m_columns.contains(oid))
            continue;
        m_columns.insert(oid, {int(m_tables.size()), int(kept.columns.size())});
        // In a keyed table, the first column with a row lifecycle becomes the status column.
        if (FindRowLifecycle(d.options) && kept.statusColumn < 0 && table.keyCount > 0) {
            kept.statusColumn = int(kept.columns.size());
            kept.lifecycle = FindRowLifecycle(d.options);
        }
        kept.columns.push_back({&d, oid, QString::fromLatin1(d.label).trimmed(), !(d.access & changing)});
    }
    // A table with no kept columns is dropped. m_columns gains entries only when columns are kept,
    // so its table indices stay valid.
    if (!kept.columns.empty())
        m_tables.push_back(std::move(kept));
}

const SnapshotTable *SnapshotScope::FindColumn(const QString &oid, int *column) const
{
    const auto found = m_columns.constFind(oid);
    if (found == m_columns.constEnd())
        return nullptr;
    if (column)
        *column = found->second;
    return &m_tables[size_t(found->first)];
}

} // namespace qsr
