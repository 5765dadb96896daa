/*
 * Turns a catalog syntax code into an ASN.1 type with length limits. An option list, a numeric
 * range from the label and a record layout can narrow it further. parse reads console text into a
 * SimValue, and defaultValue invents one for objects without data. checkWrite and accepts judge
 * SET varbinds. rawText and fromRaw give a text form for the state file and read it back. The
 * range, record and lengths are set after construction and then shape every later check.
 */
#include "sim/ObjectSyntax.h"

#include "catalog/tables/RecordLayout.h"
#include "catalog/tables/ValueRanges.h"
#include "snmp/KxOptionList.h"
#include "snmp/SnmpCodes.h"
#include "snmp/ValueText.h"

#include <QByteArray>
#include <functional>

namespace qsr::sim {

namespace {

u_char asnTypeOf(uint32_t syntax)
{
    // Several catalog codes travel as octet strings. Any code not listed yields 0, which valid()
    // reports as unservable.
    switch (syntax) {
    case boolean:
    case integer:
        return ASN_INTEGER;
    case bitstr:
    case octetstr:
    case opaque:
    case double_:
    case macaddress:
    case datetime:
    case bcdatetime:
    case displaystr:
    case ipv6address:
        return ASN_OCTET_STR;
    case null:
        return ASN_NULL;
    case objectid:
        return ASN_OBJECT_ID;
    case ipaddress:
    case nsapaddr:
        return ASN_IPADDRESS;
    case counter:
        return ASN_COUNTER;
    case guage:
        return ASN_GAUGE;
    case timeticks:
        return ASN_TIMETICKS;
    case counter64:
        return ASN_COUNTER64;
    case uinteger:
        return ASN_UINTEGER;
    default:
        return 0;
    }
}

bool holds(const KxOptionList &options, int64_t n)
{
    // Options are looked up by the number's decimal text.
    return options.IndexOfValue(QString::number(n)) >= 0;
}

bool isUnsigned(u_char type)
{
    return type == ASN_COUNTER || type == ASN_GAUGE || type == ASN_TIMETICKS || type == ASN_UINTEGER;
}

std::optional<std::string> hexOctets(QStringView text)
{
    const std::optional<QByteArray> octets = ValueText::HexToOctets(text);
    return octets ? std::optional(octets->toStdString()) : std::nullopt;
}

// A deterministic, plausible counter reading for one cell.
int64_t pseudoCount(const QString &label, const Oid &index)
{
    // The label plus index text, hashed and reduced modulo 100000, gives a value from 0 to 99999.
    // The same label and index give the same value within one build.
    return int64_t(std::hash<std::string>()(label.toStdString() + oidText(index)) % 100000);
}

} // namespace

ObjectSyntax::ObjectSyntax(uint32_t syntax, const KxOptionList *options, const QString &label)
    : m_code(syntax), m_asnType(asnTypeOf(syntax)), m_options(options)
{
    // Fixes the lengths of types with a set size. All other types keep the defaults of 0 to 65535
    // octets.
    switch (syntax) {
    case macaddress:
        m_minLength = m_maxLength = 6;
        break;
    case ipv6address:
        m_minLength = m_maxLength = 16;
        break;
    case double_:
    case bcdatetime:
        m_minLength = m_maxLength = 8;
        break;
    // A datetime is 8 or 11 octets. checkWrite also rejects the lengths 9 and 10.
    case datetime:
        m_minLength = 8;
        m_maxLength = 11;
        break;
    case displaystr:
        m_maxLength = 255;
        break;
    case ipaddress:
    case nsapaddr:
        m_minLength = m_maxLength = 4;
        break;
    default:
        break;
    }
    // A label such as "Max Age[600-4000]" gives the range 600 to 4000. setRange drops it for types
    // that are not numbers.
    if (const std::optional<ValueRange> range = LabelRange(label.toStdString()))
        setRange(range->min, range->max);
}

void ObjectSyntax::setRange(int64_t min, int64_t max)
{
    // Octet, OID and null types ignore the range silently.
    if (m_asnType == ASN_INTEGER || isUnsigned(m_asnType))
        m_range = std::pair(min, max);
}

bool ObjectSyntax::isRowStatus() const
{
    if (!m_options || m_asnType != ASN_INTEGER)
        return false;
    // The label alone is not enough; createAndGo must also carry the number 4.
    const int i = m_options->IndexOfLabel(QStringLiteral("createAndGo"));
    return i >= 0 && m_options->ItemAt(i).number == 4;
}

std::optional<SimValue> ObjectSyntax::parse(const QString &text) const
{
    // Option labels come first, so a label is mapped to its number before the text is read as a
    // number.
    if (m_options && m_options->Kind() == KxOptionList::IntegerValues) {
        const int i = m_options->IndexOfLabel(text);
        if (i >= 0)
            return SimValue::number(m_asnType, m_options->ItemAt(i).number);
    }
    bool ok = false;
    switch (m_asnType) {
    case ASN_INTEGER: {
        // A boolean takes "true" as 1 and "false" as 0. Plain numbers still pass through toInt.
        if (m_code == boolean && (text == QLatin1String("true") || text == QLatin1String("false")))
            return SimValue::number(m_asnType, text == QLatin1String("true") ? 1 : 0);
        const int n = text.toInt(&ok);
        return ok ? std::optional(SimValue::number(m_asnType, n)) : std::nullopt;
    }
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER: {
        const uint n = text.toUInt(&ok);
        return ok ? std::optional(SimValue::number(m_asnType, n)) : std::nullopt;
    }
    case ASN_COUNTER64: {
        const qulonglong n = text.toULongLong(&ok);
        return ok ? std::optional(SimValue::number(m_asnType, int64_t(n))) : std::nullopt;
    }
    case ASN_IPADDRESS: {
        const std::optional<QByteArray> octets = ValueText::Ipv4FromText(text);
        return octets ? std::optional(SimValue::octets(m_asnType, octets->toStdString())) : std::nullopt;
    }
    case ASN_OBJECT_ID: {
        const std::optional<Oid> name = parseOid(text.toStdString());
        return name ? std::optional(SimValue::objectId(*name)) : std::nullopt;
    }
    case ASN_NULL:
        return SimValue{};
    case ASN_OCTET_STR: {
        const std::optional<std::string> bytes =
            m_code == displaystr ? std::optional(text.toStdString()) : hexOctets(text);
        // Byte count must lie within the length limits. For example, six hex pairs fit a MAC
        // address, but five do not.
        if (!bytes || bytes->size() < m_minLength || bytes->size() > m_maxLength)
            return std::nullopt;
        return SimValue::octets(m_asnType, *bytes);
    }
    default:
        return std::nullopt;
    }
}

SimValue ObjectSyntax::defaultValue(const QString &label, const Oid &index) const
{
    // Defaults are tried in order: the first option, then the low end of the range, then a
    // per-code value, then zero-filled octets or 0.
    if (m_options && m_options->Kind() == KxOptionList::IntegerValues && m_options->Count() > 0)
        return SimValue::number(m_asnType, m_options->ItemAt(0).number);
    if (m_range)
        return SimValue::number(m_asnType, m_range->first);
    switch (m_code) {
    case boolean:
        return SimValue::number(m_asnType, 1);
    case counter:
    case counter64:
        return SimValue::number(m_asnType, pseudoCount(label, index));
    case displaystr: {
        // For example, the label " Port Name " with index 3 gives "Port Name 3", cut to 255
        // characters.
        const QString text = index.empty() ? label.trimmed()
                                           : label.trimmed() + QLatin1Char(' ') + QString::fromStdString(oidText(index));
        return SimValue::octets(m_asnType, text.left(int(m_maxLength)).toStdString());
    }
    case macaddress: {
        // The last octet is the low 8 bits of the last index sub-identifier. For example, index
        // 300 gives 44.
        const char last = char(index.empty() ? 0 : index.back());
        return SimValue::octets(m_asnType, std::string("\x00\x00\x5E\x00\x53", 5) + last);
    }
    case datetime:
        // 2024-01-01,00:00:00.0,+0:0
        return SimValue::octets(m_asnType, std::string("\x07\xE8\x01\x01\x00\x00\x00\x00\x2B\x00\x00", 11));
    case bitstr:
        // a port list of 32 ports, all clear
        return SimValue::octets(m_asnType, std::string(4, '\0'));
    case objectid:
        return SimValue::objectId({0, 0});
    case null:
        return SimValue{};
    default:
        break;
    }
    // For example, an IP address gets four zero octets, since its minimum length is 4.
    if (m_asnType == ASN_OCTET_STR || m_asnType == ASN_IPADDRESS)
        return SimValue::octets(m_asnType, std::string(m_minLength, '\0'));
    return SimValue::number(m_asnType, 0);
}

void ObjectSyntax::setRecord(const RecordLayout *record)
{
    m_record = record;
    // A record fixes both length limits to its size. Passing null keeps the limits already set.
    if (record)
        m_minLength = m_maxLength = size_t(record->length);
}

int ObjectSyntax::checkWrite(const netsnmp_variable_list &vb) const
{
    // Checks run in a set order: type gives wrongType, then length gives wrongLength, then content
    // gives wrongValue. A varbind that fromVarbind cannot read also gives wrongValue.
    if (vb.type != m_asnType)
        return SNMP_ERR_WRONGTYPE;
    if (m_asnType == ASN_OCTET_STR || m_asnType == ASN_IPADDRESS) {
        if (vb.val_len < m_minLength || vb.val_len > m_maxLength || (m_code == datetime && vb.val_len != 8 && vb.val_len != 11))
            return SNMP_ERR_WRONGLENGTH;
    }
    const std::optional<SimValue> value = SimValue::fromVarbind(vb);
    return value && accepts(*value) ? SNMP_ERR_NOERROR : SNMP_ERR_WRONGVALUE;
}

bool ObjectSyntax::accepts(const SimValue &value) const
{
    if (m_record) {
        const std::string &bytes = value.asOctets();
        if (bytes.size() != size_t(m_record->length))
            return false;
        for (const RecordField &field : m_record->fields) {
            int64_t n = 0;
            // Each field is read big-endian from its offset. For example, a two-octet field
            // holding 0x01 0x2C reads as 300.
            for (int k = 0; k < field.size(); ++k)
                n = n << 8 | uint8_t(bytes[size_t(field.offset + k)]);
            // A field with options is checked against them; otherwise it is checked against its
            // min and max.
            if (field.options ? !holds(*field.options, n) : n < field.min || n > field.max)
                return false;
        }
        return true;
    }
    // Octet, OID and null values that passed the type and length checks are accepted.
    if (m_asnType != ASN_INTEGER && !isUnsigned(m_asnType))
        return true;
    const int64_t n = value.asNumber();
    // With an option list, a number must be one of its values and also lie within the range, if
    // there is one.
    if (m_options && m_options->Kind() == KxOptionList::IntegerValues && !holds(*m_options, n))
        return false;
    return !m_range || (n >= m_range->first && n <= m_range->second);
}

std::string ObjectSyntax::rawText(const SimValue &value)
{
    // Octets become lowercase hex and OIDs become oidText. Every number becomes decimal, which
    // fromRaw reads back by the object's type.
    if (const std::string *s = std::get_if<std::string>(&value.data))
        return QByteArray::fromStdString(*s).toHex().toStdString();
    if (const Oid *o = std::get_if<Oid>(&value.data))
        return oidText(*o);
    return std::to_string(value.asNumber());
}

std::optional<SimValue> ObjectSyntax::fromRaw(const std::string &text) const
{
    switch (m_asnType) {
    case ASN_OCTET_STR:
    case ASN_IPADDRESS: {
        const std::optional<std::string> bytes = hexOctets(QString::fromStdString(text));
        return bytes ? std::optional(SimValue::octets(m_asnType, *bytes)) : std::nullopt;
    }
    case ASN_OBJECT_ID: {
        const std::optional<Oid> name = parseOid(text);
        return name ? std::optional(SimValue::objectId(*name)) : std::nullopt;
    }
    case ASN_NULL:
        return SimValue{};
    // Covers integer, unsigned, counter and Counter64 types alike.
    default: {
        bool ok = false;
        const qlonglong n = QString::fromStdString(text).toLongLong(&ok);
        return ok ? std::optional(SimValue::number(m_asnType, n)) : std::nullopt;
    }
    }
}

} // namespace qsr::sim
