#pragma once

#include <QString>

namespace qsr::test {
class SimulatorFixture;
}

namespace qsr::bench {

// net-snmp's `snmptable -CB` (get-next, one row per request) over the
// simulator's forwarding table, the reference of the walk benchmarks.
class SnmpTableReference {
public:
    struct Walk {
        int rows = 0;
        double seconds = 0;
        double rate() const { return seconds > 0 ? rows / seconds : 0; }
    };

    static Walk Run(const test::SimulatorFixture &sim);
};

} // namespace qsr::bench
