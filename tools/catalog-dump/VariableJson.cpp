#include "catalog-dump/VariableJson.h"

#include "snmp/KxOptionList.h"
#include "snmp/SnmpCodes.h"

#include <QJsonObject>

namespace qsr {

namespace {

struct CodeName {
    uint32_t code;
    const char *name;
};

const CodeName SyntaxNames[] = {
    {boolean, "boolean"},       {integer, "integer"},     {bitstr, "bitstr"},         {octetstr, "octetstr"},
    {null, "null"},             {objectid, "objectid"},   {ipaddress, "ipaddress"},   {counter, "counter"},
    {guage, "guage"},           {timeticks, "timeticks"}, {opaque, "opaque"},         {nsapaddr, "nsapaddr"},
    {counter64, "counter64"},   {uinteger, "uinteger"},   {double_, "double"},        {macaddress, "macaddress"},
    {datetime, "datetime"},     {bcdatetime, "bcdatetime"}, {displaystr, "displaystr"}, {ipv6address, "ipv6address"},
    {bool8, "bool8"},           {int8, "int8"},           {uint8, "uint8"},           {bool16, "bool16"},
    {int16, "int16"},           {uint16, "uint16"},
};

// Checked in this order; readwrite before its two halves.
const CodeName AccessFlagNames[] = {
    {notaccess, "notaccess"}, {readwrite, "readwrite"}, {readonly, "readonly"}, {writeonly, "writeonly"},
    {derived, "derived"},     {hidden, "hidden"},       {invalid, "invalid"},   {implied, "implied"},
};

QString hexCode(uint32_t code)
{
    return QStringLiteral("0x%1").arg(code, 0, 16);
}

QJsonArray optionsToJson(const KxOptionList *options)
{
    QJsonArray items;
    if (!options)
        return items;
    for (int i = 0; i < options->Count(); ++i) {
        const KxOptionList::Item &item = options->ItemAt(i);
        QJsonObject pair;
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

QString SyntaxName(uint32_t syntax)
{
    for (const CodeName &s : SyntaxNames)
        if (s.code == syntax)
            return QString::fromLatin1(s.name);
    return hexCode(syntax);
}

QStringList AccessNames(uint32_t access)
{
    QStringList names;
    uint32_t rest = access;
    for (const CodeName &flag : AccessFlagNames) {
        if ((rest & flag.code) == flag.code) {
            names << QString::fromLatin1(flag.name);
            rest &= ~flag.code;
        }
    }
    if (rest)
        names << hexCode(rest);
    return names;
}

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
        v[QStringLiteral("syntax")] = SyntaxName(d.syntax);
        v[QStringLiteral("access")] = QJsonArray::fromStringList(AccessNames(d.access));
        v[QStringLiteral("options")] = optionsToJson(d.options);
        variables.append(v);
    }
    return variables;
}

} // namespace qsr
