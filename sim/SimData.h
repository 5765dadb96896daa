#pragma once

#include "catalog/tables/VariableTables.h"

#include <cstdint>
#include <span>

// What the simulator knows beyond the console's variable tables: the rows of
// the tables, the standard objects no console table lists, initial values,
// holes and the LED layout. All of it is data; a new table needs a line here
// only when it starts with rows.
namespace qsr::sim {

// The initial rows of a table.
struct TableRows {
    const char *table; // name of a console or simulator variable table
    // "1-10" for a range of one integer index, or rows separated by ';' whose
    // key values, in the console's text forms, are separated by '|'.
    const char *rows = "";
    // Tables without RowStatus: a write to a missing row creates it, and the
    // definition at deletePosition set to deleteValue removes the row.
    bool createOnWrite = false;
    int deletePosition = -1;
    int deleteValue = 0;
};

// Cells absent from some rows: the definition at a position of a table.
struct Hole {
    const char *table;
    int position;
    const char *rows; // as TableRows::rows
};

// A value of an object (all its instances; "{index}" stands for the dotted
// row index) or of one instance.
struct InitialValue {
    const char *oid;
    const char *value; // the console's text form; option labels accepted
};

// Front-panel LEDs: one status octet each.
enum class LedRole {
    Steady, // always the 100 Mbit/s code
    Link,   // lit while the link is up; the blink bit is set while the port is busy
    Speed,  // lit while the link is up, with the code of the port's speed
};
enum class GigabitCondition { Any, Gigabit, NotGigabit }; // of the port at start

struct LedOctet {
    int position;
    int port; // 0 for the unit itself
    LedRole role;
    GigabitCondition condition;
    uint8_t code10, code100, code1000;
    uint8_t blink;
};

// Negotiated modes (values of the speed object) that mean one speed.
struct SpeedModes {
    int first, last;
    int mbps;
};

// A start-up choice of one port's link and mode (--port9).
struct PortChoice {
    const char *name;
    int link; // value of the link status
    int mode; // value of the speed object
};

struct FrontPanelLayout {
    const char *statusOid;     // the LED status octets
    const char *linkStatusOid; // column per port
    int linkPass;              // its value while the link is up
    const char *speedOid;      // column per port: the negotiated mode
    std::span<const SpeedModes> speeds; // modes not listed count as 100 Mbit/s
    int portCount;
    int octetCount;
    std::span<const LedOctet> octets;
    int choosablePort; // the port whose state --port9 chooses
    std::span<const PortChoice> choices; // the first is the default
};

// The forwarding tables the simulator fills with learned entries.
struct ForwardingTables {
    const char *dot1dEntry; // index MAC
    const char *dot1qEntry; // index FdbId.MAC
    int portColumn;         // column numbers in both
    int statusColumn;
    int learnedStatus;
};

// Tables of objects no console table lists; their key counts as in the console's.
std::span<const VariableTable> SimulatorTables();
std::span<const TableRows> Rows();
std::span<const Hole> Holes();
std::span<const InitialValue> InitialValues();
const FrontPanelLayout &FrontPanel();
const ForwardingTables &Forwarding();
// The community table served by the simulator (SNMP-COMMUNITY-MIB).
inline constexpr const char *CommunityEntryOid = "1.3.6.1.6.3.18.1.1.1";

} // namespace qsr::sim
