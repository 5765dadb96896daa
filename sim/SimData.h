#pragma once

#include "catalog/tables/RecordLayout.h"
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
    // Rows separated by ';' whose key values, in the console's text forms,
    // are separated by '|'; a numeric key may be a range: "1-10", "1-10|0-7".
    const char *rows = "";
    // Tables without RowStatus: a write to a missing row creates it, and the
    // definition at deletePosition set to deleteValue removes the row.
    bool createOnWrite = false;
    int deletePosition = -1;
    int deleteValue = 0;
    // A row created by writing createValue there holds createdValue instead
    // (RMON's createRequest leaves a row underCreation); 0: as written.
    int createValue = 0;
    int createdValue = 0;
};

// Cells absent from some rows: the definition at a position of a table.
struct Hole {
    const char *table;
    int position;
    const char *rows; // as TableRows::rows
};

// A value of an object (all its instances; "{index}" stands for the dotted
// row index, "{last}" for its last sub-identifier) or of one instance.
struct InitialValue {
    const char *oid;
    const char *value; // the console's text form; option labels accepted
};

// What an octet-string object takes beyond its syntax: the layout of a
// record. (The ranges of number objects are the catalog's, RangeOf.)
struct ValueRule {
    const char *oid;
    const RecordLayout *record;
};

// A test mail: writing sendValue to the trigger object starts one. The state
// object shows busyValue, and after some seconds successValue (while the
// service object holds enabledValue, else failureValue), when the trigger
// returns to idleValue.
struct TestMailModel {
    const char *triggerOid;
    int sendValue, idleValue;
    const char *stateOid;
    int busyValue, successValue, failureValue;
    const char *serviceOid;
    int enabledValue;
    unsigned seconds;
};

// A write that makes the switch act: once a write of value to the scalar oid
// is done, the scalars listed take their values (the trigger itself among
// them, to show the action is over).
struct Trigger {
    const char *oid;
    const char *value; // the console's text form; option labels accepted
    std::span<const InitialValue> sets;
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
    std::span<const int> halfDuplexModes; // modes of the speed object that are half duplex
};

// Kinds of traffic the simulator counts per interface, as bits of a set.
enum TrafficKind : uint32_t {
    InOctets = 1u << 0,
    OutOctets = 1u << 1,
    InUnicast = 1u << 2,
    InMulticast = 1u << 3,
    InBroadcast = 1u << 4,
    OutUnicast = 1u << 5,
    OutMulticast = 1u << 6,
    OutBroadcast = 1u << 7,
    InDiscards = 1u << 8,
    FcsErrors = 1u << 9,
    AlignmentErrors = 1u << 10,
    Collisions = 1u << 11,
    InPackets = InUnicast | InMulticast | InBroadcast,
    OutPackets = OutUnicast | OutMulticast | OutBroadcast,
};
inline constexpr int TrafficKindCount = 12;

// How much an interface carries: a share of its line rate, by the LEDs' busy
// pattern; the CPU interface (one past the front ports) carries a fixed load.
struct TrafficModel {
    double busyLoad, idleLoad, cpuLoad; // shares of the line rate received
    double outShare;                    // sent octets per received octet
    int packetOctets;                   // mean packet size
    int multicastPerMille, broadcastPerMille;
    int discardEvery, fcsEvery, alignmentEvery; // one per so many received packets
    int collisionEvery;                 // one per so many sent packets at half duplex
    int startSeconds;                   // traffic counted before the start, per port number
};

// What an object shows of an interface.
enum class PortFact {
    Count,      // the sum of the traffic kinds, times percent / 100
    OperStatus, // 1 up, 2 down
    SpeedBps,
    SpeedMbps,
    Duplex,     // 2 half, 3 full
};

// An object the simulator keeps in step with an interface. A scalar counts
// the interface `port`; a table column counts the interface its row names:
// the row's data source when its table has one (DataSourceColumns), else
// its first index.
struct PortObject {
    const char *oid;
    PortFact fact = PortFact::Count;
    uint32_t traffic = 0; // TrafficKind bits
    int percent = 100;
    int port = 0;
};

// RMON history: the control table's columns, and the bucket table's columns
// that hold the traffic of each interval.
struct RmonHistoryLayout {
    const char *dataSource, *bucketsRequested, *bucketsGranted, *interval, *status;
    int validStatus;
    int maxBuckets;
    const char *intervalStart, *utilization; // columns of the bucket table, whose index is control.sample
    std::span<const PortObject> bucketCounts;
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
std::span<const ValueRule> ValueRules();
const TestMailModel &TestMail();
std::span<const Trigger> Triggers();
const FrontPanelLayout &FrontPanel();
const TrafficModel &Traffic();
std::span<const PortObject> PortObjects();
// Columns whose OBJECT IDENTIFIER value names an interface (ifIndex.N).
std::span<const char *const> DataSourceColumns();
const RmonHistoryLayout &History();
const ForwardingTables &Forwarding();
// The community table served by the simulator (SNMP-COMMUNITY-MIB).
inline constexpr const char *CommunityEntryOid = "1.3.6.1.6.3.18.1.1.1";

} // namespace qsr::sim
