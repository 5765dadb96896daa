#pragma once

#include "snmp/SnmpCodes.h"

#include <cstdint>
#include <span>

namespace qsr {

class KxOptionList;

// One field of a record kept in an octet-string value: a big-endian number of
// one or two bytes at an offset, taken from an option list or a range.
struct RecordField {
    int offset;
    uint32_t syntax;              // uint8 or uint16
    const KxOptionList *options;  // null: a number from min to max
    int min = 0;
    int max = 0;

    int size() const { return syntax == uint16 ? 2 : 1; }
};

// A record: its length in bytes and its fields in the order they are shown.
struct RecordLayout {
    int length;
    std::span<const RecordField> fields;
};

} // namespace qsr
