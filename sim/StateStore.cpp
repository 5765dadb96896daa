/*
 * Saves and restores the MIB store through net-snmp's persistent configuration. save writes, for
 * each node, a "simRows entry-OID" line when it is a table with dynamic rows, then a "simValue OID
 * raw" line for each writable value. On reading, a rows line clears that table, and a value line
 * is set at once or deferred for takeDeferred to retry after all lines are read. Problems are
 * collected as text instead of stopping the load. Static handlers reach the object through
 * s_instance, which attach sets.
 */
#include "sim/StateStore.h"

#include <sstream>

namespace qsr::sim {

StateStore *StateStore::s_instance = nullptr;

namespace {
constexpr const char *RowsToken = "simRows";
constexpr const char *ValueToken = "simValue";
} // namespace

StateStore::StateStore(MibStore &store, const char *appType) : m_store(store), m_appType(appType)
{
}

StateStore::~StateStore()
{
    if (s_instance == this) {
        snmp_unregister_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_STORE_DATA, &StateStore::save, nullptr, 1);
        s_instance = nullptr;
    }
}

void StateStore::attach()
{
    s_instance = this;
    register_config_handler(m_appType, RowsToken, &StateStore::readRows, nullptr, "entry-OID");
    register_config_handler(m_appType, ValueToken, &StateStore::readValue, nullptr, "instance-OID value");
    // no client argument: net-snmp frees those at shutdown
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_STORE_DATA, &StateStore::save, nullptr);
}

void StateStore::saveSoon()
{
    snmp_store_needed(nullptr);
}

void StateStore::readRows(const char *, char *line)
{
    StateStore &self = *s_instance;
    // The entry OID is the line's first word.
    const std::optional<Oid> entry = parseOid(std::string(line).substr(0, std::string(line).find_first_of(" \t")));
    TableNode *table = entry ? self.m_store.table(*entry) : nullptr;
    // A rows line naming an unknown table, or one with fixed rows, clears nothing and is recorded
    // as a problem.
    if (table && table->hasDynamicRows())
        table->clearRows();
    else
        self.m_problems << QStringLiteral("state: no table with dynamic rows at %1").arg(QLatin1String(line));
}

void StateStore::readValue(const char *, char *line)
{
    StateStore &self = *s_instance;
    std::istringstream in(line);
    std::string nameText, raw;
    in >> nameText >> raw;
    if (!self.take(nameText, raw))
        self.m_deferred.push_back({nameText, raw});
}

bool StateStore::take(const std::string &nameText, const std::string &raw)
{
    const std::optional<Oid> name = parseOid(nameText);
    MibNode *node = name ? m_store.nodeFor(*name) : nullptr;
    const ObjectSyntax *syntax = nullptr;
    if (auto *scalar = dynamic_cast<ScalarNode *>(node))
        syntax = &scalar->info().syntax;
    else if (auto *table = dynamic_cast<TableNode *>(node); table && name->size() > table->root().size())
        if (const TableNode::Column *c = table->column((*name)[table->root().size()]))
            syntax = &c->info.syntax;
    const std::optional<SimValue> value = syntax ? syntax->fromRaw(raw) : std::nullopt;
    // This fails when no syntax is found, when the raw text does not parse, or when setValue
    // refuses.
    return value && node->setValue(*name, *value);
}

void StateStore::takeDeferred()
{
    for (const auto &[nameText, raw] : m_deferred)
        if (!take(nameText, raw))
            m_problems << QStringLiteral("state: value for %1 not taken").arg(QString::fromStdString(nameText));
    m_deferred.clear();
}

int StateStore::save(int, int, void *, void *)
{
    // one call: net-snmp syncs the file after every stored piece
    std::string lines;
    for (const auto &[root, node] : s_instance->m_store.nodes()) {
        if (const auto *table = dynamic_cast<const TableNode *>(node.get()); table && table->hasDynamicRows())
            lines += std::string(RowsToken) + ' ' + oidText(root) + '\n';
        node->visitWritable([&](const Oid &name, const SimValue &value) {
            lines += std::string(ValueToken) + ' ' + oidText(name) + ' ' + ObjectSyntax::rawText(value) + '\n';
        });
    }
    // All lines go to the application's file in a single call.
    read_config_store(s_instance->m_appType, lines.c_str());
    return SNMPERR_SUCCESS;
}

} // namespace qsr::sim
