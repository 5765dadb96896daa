#include "catalog/tables/VariableTables.h"

namespace qsr {

namespace {
const NamedVariableTable Tables[] = {
    {"", nullptr}, // placeholder until the first table is listed
};
}

std::span<const NamedVariableTable> AllVariableTables()
{
    return std::span<const NamedVariableTable>(Tables).subspan(1);
}

const VariableDefinition *FindVariableTable(std::string_view name)
{
    for (const NamedVariableTable &t : AllVariableTables())
        if (name == t.name)
            return t.definitions;
    return nullptr;
}

} // namespace qsr
