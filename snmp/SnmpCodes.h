#pragma once

#include <cstdint>

namespace qsr {

// Value syntax of a variable (the program's own names and numbers).
enum Syntax : uint32_t {
    boolean = 1,
    integer = 2,
    bitstr = 3,
    octetstr = 4,
    null = 5,
    objectid = 6,
    ipaddress = 0x40,
    counter = 0x41,
    guage = 0x42,
    timeticks = 0x43,
    opaque = 0x44,
    nsapaddr = 0x45,
    counter64 = 0x46,
    uinteger = 0x47,
    double_ = 0x48, // "double" in the program's naming; a C++ keyword here
    macaddress = 0x49,
    datetime = 0x4a,
    bcdatetime = 0x4b,
    displaystr = 0x4c,
    ipv6address = 0x4d,
    // Parts of an octet-string value, used only by control bindings.
    bool8 = 0xc1,
    int8 = 0xc2,
    uint8 = 0xc3,
    bool16 = 0xc4,
    int16 = 0xc5,
    uint16 = 0xc6,
};

// Access flags of a variable.
enum Access : uint32_t {
    notaccess = 0x01,
    readonly = 0x02,
    writeonly = 0x04,
    readwrite = 0x06,
    derived = 0x08,
    hidden = 0x10,
    invalid = 0x20,
    implied = 0x40,
    // The console's own marks beside the flags, read by the help and by
    // configuration snapshots (never by an exchange):
    action = 0x100,     // a write makes the switch act (reboot, save, clear, send a test mail); no setting
    changing = 0x200,   // a setting the switch itself changes as time goes by (an age, a clock)
    unreadable = 0x400, // reads back empty or as a constant, never as what was written (key changes, secrets)
};

// The console's own marks together, beside the flags of the access value.
inline constexpr uint32_t AccessMarks = action | changing | unreadable;

// Kind of a variable list.
enum ListKind : uint8_t {
    SVT_SV = 0,
    MVT_SV = 1,
    MVT_FMV = 2,
    MVT_UMV = 3,
};

inline bool IsTableKind(uint8_t kind) { return kind == MVT_FMV || kind == MVT_UMV; }

// Value markers of an entry.
inline constexpr const char *NullMarker = "(NULL)";
inline constexpr const char *NotDoneMarker = "(NOTDONE)";

} // namespace qsr
