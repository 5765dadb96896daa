/*
 * Derives the whole-number range of a numeric object, first from a bracketed range in its label,
 * then from a fixed OID table, and turns a range into an edit-box format string.
 */
#include "catalog/tables/ValueRanges.h"

#include "snmp/VendorRoot.h"

#include <QRegularExpression>
#include <cstring>

namespace qsr {

namespace {

struct ObjectRange {
    const char *oid;
    ValueRange range;
};

// Ranges of objects whose labels carry none.
constexpr ObjectRange ObjectRanges[] = {
    {"1.3.6.1.2.1.17.2.15.1.2", {0, 255}},               // dot1dStpPortPriority
    {"1.3.6.1.2.1.17.2.19.1.6", {1, 200000000}},         // dot1dStpPortPathCost32
    {QSR_VENDOR_ROOT ".11.63.1.1.2.7.6.1.1", VlanIdRange}, // IGMP router ports: the VLAN ID
    {QSR_VENDOR_ROOT ".12.1.2.10.1.1.1", {1, 10}},       // at most ten trusted hosts
    {QSR_VENDOR_ROOT ".12.29.1.3", {0, 65535}},          // SMTP server port
    {QSR_VENDOR_ROOT ".12.12.3.2", {1, 65535}},          // log save interval
};

} // namespace

std::optional<ValueRange> LabelRange(std::string_view label)
{
    // Takes the first bracketed pair, with either bracket kind on each side and signed ends:
    // "(1-500)" yields {1, 500}. A label without digits on both sides yields nothing.
    static const QRegularExpression range(QStringLiteral("[\\[(](-?\\d+)-(-?\\d+)[\\])]"));
    const QRegularExpressionMatch m = range.match(QString::fromLatin1(label.data(), qsizetype(label.size())));
    if (!m.hasMatch())
        return std::nullopt;
    return ValueRange{m.captured(1).toLongLong(), m.captured(2).toLongLong()};
}

std::optional<ValueRange> RangeOf(const VariableDefinition &definition)
{
    switch (definition.syntax) {
    case integer: case guage: case uinteger: case int8: case uint8: case int16: case uint16:
        break;
    default:
        return std::nullopt;
    }
    // A label range wins over the OID table. Syntaxes other than the seven listed return nothing
    // before either is tried.
    if (definition.label)
        if (const std::optional<ValueRange> range = LabelRange(definition.label))
            return range;
    for (const ObjectRange &object : ObjectRanges)
        if (definition.oid && std::strcmp(object.oid, definition.oid) == 0)
            return object.range;
    return std::nullopt;
}

QString RangeFormat(const ValueRange &range)
{
    // The width counts a minus sign: {-5, 100} gives max(2, 3) = 3 and "%i{n-5x100l3}".
    const qsizetype digits = std::max(QString::number(range.min).size(), QString::number(range.max).size());
    return QStringLiteral("%i{n%1x%2l%3}").arg(range.min).arg(range.max).arg(digits);
}

} // namespace qsr
