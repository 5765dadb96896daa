#pragma once

#include "snmp/VariableDefinition.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace qsr {

// The program's name of a syntax code ("integer", "guage", "double", ...).
QString SyntaxName(uint32_t syntax);
// The names of the access flags set in a value; readonly and writeonly
// together are "readwrite".
QStringList AccessNames(uint32_t access);

// One JSON object per record of a table ended by its terminator:
// index, oid, label, syntax, access [names], options [{value, label}].
QJsonArray VariablesToJson(const VariableDefinition *table);

} // namespace qsr
