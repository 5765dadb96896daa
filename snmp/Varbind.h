#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace qsr {

// Type tag of a value on the wire.
enum class VbType : uint8_t {
    Integer = 0x02,
    OctetString = 0x04,
    Null = 0x05,
    ObjectId = 0x06,
    IpAddress = 0x40,
    Counter32 = 0x41,
    Gauge32 = 0x42,
    TimeTicks = 0x43,
    Opaque = 0x44,
    Counter64 = 0x46,
    UInteger32 = 0x47,
    NoSuchObject = 0x80,
    NoSuchInstance = 0x81,
    EndOfMibView = 0x82,
};

// One name/value pair of a PDU, independent of the protocol engine.
struct Varbind {
    QString name; // dotted object identifier
    VbType type = VbType::Null;
    int64_t integer = 0;   // Integer (signed), Counter32, Gauge32, TimeTicks, UInteger32
    uint64_t counter64 = 0;
    QByteArray octets;     // OctetString, Opaque, IpAddress
    QString objectId;      // ObjectId value, dotted

    // Exception values and NULL carry no printable value.
    bool HasValue() const
    {
        return type != VbType::Null && type != VbType::NoSuchObject && type != VbType::NoSuchInstance &&
               type != VbType::EndOfMibView;
    }
};

// Outcome of one exchange: engine status (0, PDU error status 1..18, or an
// engine/USM/message-processing status) and the answer's varbinds.
struct SnmpAnswer {
    int status = 0;
    int errorIndex = 0;
    std::vector<Varbind> varbinds;
    QString agentAddress;
    uint16_t agentPort = 0;
    QString note; // what the outcome means beyond its status, or empty
};

} // namespace qsr
