#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace qsr {

// The value conversions of the bindings: a text value to the value octets of
// its syntax and back, and the part of a value that a control shows. Numbers
// of the SNMP base types are held little-endian; the 16-bit part types and the
// year of a datetime big-endian, as they appear inside an octet string.
// All three throw -511 for a syntax code outside their tables.
class ValueConversions {
public:
    // "(NULL)" gives empty octets. Throws -518 for a value that does not fit
    // its syntax (a number out of range, an address that is not four
    // components of 0 to 255, hexadecimal text with other characters).
    static QByteArray TextToValue(const QString &text, uint32_t syntax);
    // Empty octets give "(NULL)" ("" for displaystr). Throws -518 for a value
    // shorter than its syntax.
    static QString ValueToText(const QByteArray &octets, uint32_t syntax);
    // The bytes of a fixed-width syntax at offset, or everything from offset
    // for a variable-length one. Throws -519 when the value is too short.
    static QByteArray ExtractPart(const QByteArray &octets, int offset, uint32_t syntax);
};

} // namespace qsr
