#pragma once

#include "snmp/VariableDefinition.h"

#include <QJsonArray>
#include <QString>
#include <QStringList>

namespace qsr {

// One JSON object per record of a table ended by its terminator:
// index, oid, label, syntax, access [names], options [{value, label}].
QJsonArray VariablesToJson(const VariableDefinition *table);

} // namespace qsr
