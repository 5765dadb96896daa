/*
 * Encodes and decodes table row indexes from key values according to each key's syntax. encode
 * appends each key's sub-identifiers in order; decode walks the index with a cursor by the same
 * rules and fails on anything out of range or left over. Octet strings and object identifiers
 * carry a length sub-identifier unless they are the implied last key, and fixed-size syntaxes
 * carry none.
 */
#include "sim/IndexCodec.h"

#include "snmp/SnmpCodes.h"

namespace qsr::sim {

namespace {

// Sub-identifiers of a fixed-size value, or 0 for a variable one.
size_t fixedLength(uint32_t syntax)
{
    switch (syntax) {
    case ipaddress:
    case nsapaddr:
        return 4;
    case macaddress:
        return 6;
    case datetime:
        return 11;
    case ipv6address:
        return 16;
    default:
        return 0;
    }
}

bool isVariableOctets(uint32_t syntax)
{
    // ipv6address is both fixed and variable: a fixed 16 octets, but any length as the implied
    // last key.
    return syntax == bitstr || syntax == octetstr || syntax == opaque || syntax == displaystr || syntax == ipv6address;
}

} // namespace

std::optional<Oid> IndexCodec::encode(const std::vector<SimValue> &values) const
{
    if (values.size() != m_keys.size())
        return std::nullopt;
    Oid index;
    for (size_t i = 0; i < values.size(); ++i) {
        const uint32_t syntax = m_keys[i].syntax.code();
        const bool lastImplied = m_keys[i].implied && i + 1 == m_keys.size();
        const SimValue &value = values[i];
        switch (syntax) {
        case objectid: {
            const Oid &name = value.asOid();
            if (!lastImplied)
                index.push_back(name.size());
            index.insert(index.end(), name.begin(), name.end());
            break;
        }
        case counter64:
        case double_:
        case bcdatetime: {
            uint64_t bits = uint64_t(value.asNumber());
            if (syntax != counter64) {
                const std::string &o = value.asOctets();
                bits = 0;
                // double and bcdatetime take their first eight octets little-endian, so octet 0 is
                // the lowest byte.
                for (size_t k = 0; k < 8 && k < o.size(); ++k)
                    bits |= uint64_t(uint8_t(o[k])) << (8 * k);
            }
            // counter64: high then low; double: low then high
            const oid high = oid(bits >> 32), low = oid(bits & 0xFFFFFFFFu);
            index.push_back(syntax == counter64 ? high : low);
            // E.g. counter64 0x100000002 encodes as 1.2.
            index.push_back(syntax == counter64 ? low : high);
            break;
        }
        case null:
            break;
        default:
            if (const std::string *o = std::get_if<std::string>(&value.data)) {
                const size_t fixed = fixedLength(syntax);
                // A fixed-size value of the wrong length cannot be encoded; an implied last
                // ipv6address may have any length.
                if (fixed && !(syntax == ipv6address && lastImplied) && o->size() != fixed)
                    return std::nullopt;
                if (!fixed && !lastImplied)
                    index.push_back(o->size());
                for (const char c : *o)
                    index.push_back(uint8_t(c));
            } else {
                // Numbers are cut to 32 bits, so -1 encodes as 4294967295.
                index.push_back(oid(uint32_t(value.asNumber())));
            }
        }
    }
    return index;
}

std::optional<std::vector<SimValue>> IndexCodec::decode(const Oid &index) const
{
    std::vector<SimValue> values;
    size_t pos = 0;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const ObjectSyntax &syntax = m_keys[i].syntax;
        const uint32_t code = syntax.code();
        const bool lastImplied = m_keys[i].implied && i + 1 == m_keys.size();
        const size_t left = index.size() - pos;
        const size_t fixed = fixedLength(code);
        if (fixed || isVariableOctets(code)) {
            size_t n = fixed;
            // An implied last variable string, or an implied last ipv6address, takes every
            // sub-identifier left.
            if (lastImplied && (!fixed || code == ipv6address)) {
                n = left;
            } else if (!fixed) {
                if (left < 1)
                    return std::nullopt;
                n = index[pos++];
            }
            // A length beyond what is left or above 65535 rejects the index, as does any
            // sub-identifier above 255 below.
            if (index.size() - pos < n || n > 65535)
                return std::nullopt;
            std::string octets;
            for (size_t k = 0; k < n; ++k) {
                if (index[pos + k] > 255)
                    return std::nullopt;
                octets += char(index[pos + k]);
            }
            pos += n;
            values.push_back(SimValue::octets(syntax.asnType(), octets));
        } else if (code == objectid) {
            size_t n = left;
            if (!lastImplied) {
                if (left < 1)
                    return std::nullopt;
                n = index[pos++];
            }
            // Object identifiers are limited to 128 sub-identifiers.
            if (index.size() - pos < n || n > 128)
                return std::nullopt;
            values.push_back(SimValue::objectId(Oid(index.begin() + long(pos), index.begin() + long(pos + n))));
            pos += n;
        } else if (code == counter64 || code == double_ || code == bcdatetime) {
            if (left < 2)
                return std::nullopt;
            const uint64_t first = index[pos], second = index[pos + 1];
            pos += 2;
            if (code == counter64) {
                values.push_back(SimValue::number(syntax.asnType(), int64_t((first << 32) | second)));
            } else {
                // Reverses encode: the first sub-identifier is the low 32 bits, and the octets
                // come out little-endian.
                const uint64_t bits = (second << 32) | first;
                std::string octets;
                for (size_t k = 0; k < 8; ++k)
                    octets += char(bits >> (8 * k));
                values.push_back(SimValue::octets(syntax.asnType(), octets));
            }
        } else if (code == null) {
            values.push_back(SimValue{});
        } else {
            if (left < 1)
                return std::nullopt;
            const oid n = index[pos++];
            // Values above 0x7FFFFFFF are rejected for INTEGER so they do not read as large
            // positive numbers; accepts then checks the value against the key's syntax.
            if (syntax.asnType() == ASN_INTEGER && n > 0x7FFFFFFF)
                return std::nullopt;
            values.push_back(SimValue::number(syntax.asnType(), int64_t(n)));
            if (!syntax.accepts(values.back()))
                return std::nullopt;
        }
    }
    // Sub-identifiers left after the last key reject the index.
    if (pos != index.size())
        return std::nullopt;
    return values;
}

} // namespace qsr::sim
