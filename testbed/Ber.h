#pragma once

// Just enough BER to build SNMPv1/v2c messages and to find their fields, for
// the test programs, the relays and the fuzz targets that look at datagrams
// below the engine. Plain C++: the hostile agent uses it without Qt.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qsr::test::ber {

using Bytes = std::string; // octets

// One element: its tag, where its content starts and how long it is.
struct Element {
    uint8_t tag = 0;
    size_t start = 0; // of the element, at its tag
    size_t content = 0;
    size_t length = 0;
    bool valid = false;
    size_t end() const { return content + length; }
};

// The element at offset at, with a definite length that fits in the data.
inline Element At(const Bytes &data, size_t at)
{
    Element e;
    if (at + 2 > data.size())
        return e;
    e.start = at;
    e.tag = uint8_t(data[at]);
    size_t p = at + 1;
    size_t length = uint8_t(data[p++]);
    if (length & 0x80) {
        size_t octets = length & 0x7f;
        if (octets == 0 || octets > 3 || p + octets > data.size())
            return e;
        for (length = 0; octets-- > 0;)
            length = length << 8 | uint8_t(data[p++]);
    }
    if (length > data.size() - p)
        return e;
    e.content = p;
    e.length = length;
    e.valid = true;
    return e;
}

inline Bytes Length(size_t n)
{
    if (n < 0x80)
        return Bytes(1, char(n));
    Bytes octets;
    for (; n > 0; n >>= 8)
        octets.insert(octets.begin(), char(n & 0xff));
    return char(0x80 | octets.size()) + octets;
}

inline Bytes Tlv(uint8_t tag, const Bytes &content)
{
    return char(tag) + Length(content.size()) + content;
}

inline Bytes Integer(long value)
{
    Bytes octets;
    do {
        octets.insert(octets.begin(), char(value & 0xff));
        value >>= 8;
    } while (!(value == 0 && !(octets.front() & 0x80)) && !(value == -1 && (octets.front() & 0x80)));
    return Tlv(0x02, octets);
}

// The elements of an SNMPv1/v2c message down to its PDU's first fields.
struct Message {
    Element message, version, community, pdu, requestId, errorStatus, errorIndex, varbinds;
    bool valid = false;
};

inline Message Parse(const Bytes &data)
{
    Message m;
    m.message = At(data, 0);
    if (!m.message.valid)
        return m;
    Element *fields[] = {&m.version, &m.community, &m.pdu};
    size_t at = m.message.content;
    for (Element *f : fields) {
        *f = At(data, at);
        if (!f->valid)
            return m;
        at = f->end();
    }
    Element *inside[] = {&m.requestId, &m.errorStatus, &m.errorIndex, &m.varbinds};
    at = m.pdu.content;
    for (Element *f : inside) {
        *f = At(data, at);
        if (!f->valid)
            return m;
        at = f->end();
    }
    m.valid = true;
    return m;
}

// The value of an INTEGER element.
inline long IntegerAt(const Bytes &data, const Element &e)
{
    long value = e.length > 0 && (data[e.content] & 0x80) ? -1 : 0;
    for (size_t i = 0; i < e.length && i < sizeof(long); ++i)
        value = long(static_cast<unsigned long>(value) << 8 | uint8_t(data[e.content + i]));
    return value;
}

// An encoded OID from its dotted text.
inline Bytes Oid(const std::vector<unsigned> &ids)
{
    Bytes octets(1, char(40 * ids.at(0) + ids.at(1)));
    for (size_t i = 2; i < ids.size(); ++i) {
        Bytes part(1, char(ids[i] & 0x7f));
        for (unsigned v = ids[i] >> 7; v; v >>= 7)
            part.insert(part.begin(), char(0x80 | (v & 0x7f)));
        octets += part;
    }
    return Tlv(0x06, octets);
}

// An SNMPv1/v2c request (tag 0xa0 get, 0xa1 get-next, ...) for names, with NULL values.
inline Bytes Request(uint8_t tag, int version, const Bytes &community, long requestId,
                     const std::vector<std::vector<unsigned>> &names)
{
    Bytes varbinds;
    for (const auto &name : names)
        varbinds += Tlv(0x30, Oid(name) + Tlv(0x05, {}));
    const Bytes pdu = Tlv(tag, Integer(requestId) + Integer(0) + Integer(0) + Tlv(0x30, varbinds));
    return Tlv(0x30, Integer(version) + Tlv(0x04, community) + pdu);
}

} // namespace qsr::test::ber
