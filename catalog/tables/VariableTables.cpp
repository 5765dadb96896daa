/*
 * Builds the registry by expanding QSR_VARIABLE_TABLES once more over the tables:: entries, in
 * menu order. FindVariableTable scans it linearly and returns the first exact name match, or null.
 */
#include "catalog/tables/VariableTables.h"

namespace qsr {

namespace {

#define QSR_REGISTER_VARIABLE_TABLE(table, keys) tables::table,
constexpr VariableTable Tables[] = {QSR_VARIABLE_TABLES(QSR_REGISTER_VARIABLE_TABLE)};
#undef QSR_REGISTER_VARIABLE_TABLE

} // namespace

std::span<const VariableTable> AllVariableTables()
{
    return Tables;
}

const VariableDefinition *FindVariableTable(std::string_view name)
{
    for (const VariableTable &t : AllVariableTables())
        if (name == t.name)
            return t.definitions;
    return nullptr;
}

} // namespace qsr
