/*
 * Maps syntax codes and access flags to the program's names and back, by linear search of two
 * fixed tables. SyntaxName and SyntaxOf are inverses over the Syntaxes table; a code not listed is
 * written as hex, which SyntaxOf does not read back. AccessNames takes the flags in table order,
 * clearing the bits of each one it names.
 */
#include "snmp/CodeNames.h"

#include "snmp/SnmpCodes.h"

namespace qsr::CodeNames {

namespace {

struct CodeName {
    uint32_t code;
    const char *name;
};

const CodeName Syntaxes[] = {
    {boolean, "boolean"},       {integer, "integer"},     {bitstr, "bitstr"},         {octetstr, "octetstr"},
    {null, "null"},             {objectid, "objectid"},   {ipaddress, "ipaddress"},   {counter, "counter"},
    {guage, "guage"},           {timeticks, "timeticks"}, {opaque, "opaque"},         {nsapaddr, "nsapaddr"},
    {counter64, "counter64"},   {uinteger, "uinteger"},   {double_, "double"},        {macaddress, "macaddress"},
    {datetime, "datetime"},     {bcdatetime, "bcdatetime"}, {displaystr, "displaystr"}, {ipv6address, "ipv6address"},
    {bool8, "bool8"},           {int8, "int8"},           {uint8, "uint8"},           {bool16, "bool16"},
    {int16, "int16"},           {uint16, "uint16"},
};

// Checked in this order; readwrite before its two halves.
const CodeName AccessFlags[] = {
    {notaccess, "notaccess"}, {readwrite, "readwrite"}, {readonly, "readonly"},   {writeonly, "writeonly"},
    {derived, "derived"},     {hidden, "hidden"},       {invalid, "invalid"},     {implied, "implied"},
    {action, "action"},       {changing, "changing"},   {unreadable, "unreadable"},
};

QString hexCode(uint32_t code)
{
    // Lowercase hex with no padding, so 255 comes out as "0xff".
    return QStringLiteral("0x%1").arg(code, 0, 16);
}

} // namespace

QString SyntaxName(uint32_t syntax)
{
    for (const CodeName &s : Syntaxes)
        if (s.code == syntax)
            return QString::fromLatin1(s.name);
    return hexCode(syntax);
}

std::optional<uint32_t> SyntaxOf(QStringView name)
{
    for (const CodeName &s : Syntaxes)
        if (name == QLatin1String(s.name))
            return s.code;
    return std::nullopt;
}

QStringList AccessNames(uint32_t access)
{
    QStringList names;
    uint32_t rest = access;
    for (const CodeName &flag : AccessFlags) {
        // A flag matches only when all its bits are still set, so once readwrite has cleared its
        // bits, readonly and writeonly no longer match; any bits no flag claimed end up in a
        // single hex name.
        if ((rest & flag.code) == flag.code) {
            names << QString::fromLatin1(flag.name);
            rest &= ~flag.code;
        }
    }
    if (rest)
        names << hexCode(rest);
    return names;
}

} // namespace qsr::CodeNames
