/*
 * Bridges the simulator's values and names with net-snmp. The Oid helpers convert dotted text
 * through ValueText and compare or join sub-identifier vectors. SimValue keeps numbers as int64_t,
 * octet-like types as bytes and names as Oid. fromVarbind and toVarbind convert between these and
 * varbinds by ASN type.
 */
#include "sim/SimValue.h"

#include "snmp/ValueText.h"

namespace qsr::sim {

std::optional<Oid> parseOid(std::string_view text)
{
    if (text.empty())
        return Oid();
    const std::optional<std::vector<uint32_t>> ids =
        ValueText::OidFromText(QString::fromLatin1(text.data(), qsizetype(text.size())));
    return ids ? std::optional(Oid(ids->begin(), ids->end())) : std::nullopt;
}

std::string oidText(const Oid &name)
{
    return ValueText::OidToText(name.data(), name.size()).toStdString();
}

bool startsWith(const Oid &name, const Oid &prefix)
{
    // A name equal to the prefix counts as starting with it, and an empty prefix matches every
    // name.
    return name.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), name.begin());
}

Oid concat(const Oid &a, const Oid &b)
{
    Oid result = a;
    result.insert(result.end(), b.begin(), b.end());
    return result;
}

int64_t SimValue::asNumber() const
{
    const int64_t *n = std::get_if<int64_t>(&data);
    // A value of another alternative reads as 0. The octet and Oid readers below return a static
    // empty object instead, so the returned reference stays valid.
    return n ? *n : 0;
}

const std::string &SimValue::asOctets() const
{
    static const std::string empty;
    const std::string *s = std::get_if<std::string>(&data);
    return s ? *s : empty;
}

const Oid &SimValue::asOid() const
{
    static const Oid empty;
    const Oid *o = std::get_if<Oid>(&data);
    return o ? *o : empty;
}

std::optional<SimValue> SimValue::fromVarbind(const netsnmp_variable_list &vb)
{
    switch (vb.type) {
    case ASN_INTEGER:
        return number(vb.type, *vb.val.integer);
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        // Routing through uint32_t keeps these unsigned: a counter held in a long as -1 reads as
        // 4294967295.
        return number(vb.type, int64_t(uint32_t(*vb.val.integer)));
    case ASN_COUNTER64:
        // The two 32-bit halves are joined: high 1 and low 2 give 4294967298.
        return number(vb.type, int64_t((uint64_t(vb.val.counter64->high) << 32) | vb.val.counter64->low));
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
    case ASN_IPADDRESS:
        return octets(vb.type, std::string(reinterpret_cast<const char *>(vb.val.string), vb.val_len));
    case ASN_OBJECT_ID:
        // val_len counts bytes, so it is divided by the size of one sub-identifier.
        return objectId(Oid(vb.val.objid, vb.val.objid + vb.val_len / sizeof(oid)));
    case ASN_NULL:
        return SimValue{};
    default:
        return std::nullopt;
    }
}

void SimValue::toVarbind(netsnmp_variable_list *vb) const
{
    switch (type) {
    case ASN_INTEGER: {
        const long n = long(asNumber());
        snmp_set_var_typed_value(vb, type, &n, sizeof(n));
        break;
    }
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER: {
        // Only the low 32 bits are sent: 4294967297 goes out as 1.
        const u_long n = u_long(uint32_t(asNumber()));
        snmp_set_var_typed_value(vb, type, &n, sizeof(n));
        break;
    }
    case ASN_COUNTER64: {
        const uint64_t n = uint64_t(asNumber());
        const counter64 c{u_long(n >> 32), u_long(n & 0xFFFFFFFFu)};
        snmp_set_var_typed_value(vb, type, &c, sizeof(c));
        break;
    }
    case ASN_OBJECT_ID: {
        const Oid &name = asOid();
        snmp_set_var_typed_value(vb, type, name.data(), name.size() * sizeof(oid));
        break;
    }
    case ASN_NULL:
        snmp_set_var_typed_value(vb, type, nullptr, 0);
        break;
    // Octet strings, Opaque, IpAddress and any other type send the held bytes, or none when data
    // holds no string.
    default: {
        const std::string &s = asOctets();
        snmp_set_var_typed_value(vb, type, s.data(), s.size());
        break;
    }
    }
}

} // namespace qsr::sim
