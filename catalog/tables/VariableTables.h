#pragma once

#include "snmp/VariableDefinition.h"

#include <span>
#include <string_view>

namespace qsr {

// A variable table under its program name, e.g. "SyslogEntry1Vars".
struct NamedVariableTable {
    const char *name;
    const VariableDefinition *definitions; // ended by the terminator record
};

// Every variable table of the console, in menu order.
std::span<const NamedVariableTable> AllVariableTables();
// The table of that name, or null.
const VariableDefinition *FindVariableTable(std::string_view name);

} // namespace qsr
