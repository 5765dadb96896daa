#pragma once

#include "snmp/SnmpCodes.h"

#include <cstdint>

namespace qsr {

class KxOptionList;

// Static description of one MIB object. Tables are arrays of it, ended by a
// record whose oid is null ({}). Index columns come first.
struct VariableDefinition {
    const char *oid;                       // dotted, without instance part
    const char *label;                     // caption shown for the object
    uint32_t syntax;                       // Syntax
    uint32_t access;                       // Access flags
    const KxOptionList *options = nullptr; // shared, never owned
    const char *receiveConversion = nullptr;
    const char *sendConversion = nullptr;
    const char *spare = nullptr;
    const char *defaultValue = nullptr;
    const char *currentName = nullptr;
};

// Number of records before the terminator; 0 for a null table.
int DefinitionCount(const VariableDefinition *table);

} // namespace qsr
