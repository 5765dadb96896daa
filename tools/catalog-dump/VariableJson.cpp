/*
 * Turns a null-terminated-style variable table into a JSON array, one object per definition up to
 * the count DefinitionCount gives. Each object carries the definition's position as index, its oid
 * and label, its syntax and access as names from CodeNames, and its option list as value and label
 * pairs.
 */
#include "catalog-dump/VariableJson.h"

#include "snmp/CodeNames.h"
#include "snmp/KxOptionList.h"

#include <QJsonObject>

namespace qsr {

namespace {

QJsonArray optionsToJson(const KxOptionList *options)
{
    QJsonArray items;
    // A variable without an option list still gets an options key, holding an empty array.
    if (!options)
        return items;
    for (int i = 0; i < options->Count(); ++i) {
        const KxOptionList::Item &item = options->ItemAt(i);
        QJsonObject pair;
        // The list's kind decides the value's JSON type: a number for integer lists, text for the
        // others.
        if (options->Kind() == KxOptionList::IntegerValues)
            pair[QStringLiteral("value")] = item.number;
        else
            pair[QStringLiteral("value")] = item.text;
        pair[QStringLiteral("label")] = item.label;
        items.append(pair);
    }
    return items;
}

} // namespace

QJsonArray VariablesToJson(const VariableDefinition *table)
{
    QJsonArray variables;
    const int n = DefinitionCount(table);
    for (int i = 0; i < n; ++i) {
        const VariableDefinition &d = table[i];
        QJsonObject v;
        v[QStringLiteral("index")] = i;
        v[QStringLiteral("oid")] = QString::fromLatin1(d.oid);
        v[QStringLiteral("label")] = QString::fromLatin1(d.label);
        v[QStringLiteral("syntax")] = CodeNames::SyntaxName(d.syntax);
        v[QStringLiteral("access")] = QJsonArray::fromStringList(CodeNames::AccessNames(d.access));
        v[QStringLiteral("options")] = optionsToJson(d.options);
        variables.append(v);
    }
    return variables;
}

} // namespace qsr
