#pragma once

#include "snmp/Varbind.h"

#include <optional>
#include <vector>

namespace qsr {

class DiDARUVarList;

// What one GETBULK answer tells about the names that follow the ones it
// asked. A GETBULK of names with no non-repeaters answers, repetition after
// repetition, the next name of each: for each name asked it gives a chain of
// names, each the one that follows the one before. From the chains the
// answers of later get-next requests are known without asking, as long as
// every name they ask lies within its chain.
class BulkSteps {
public:
    // Octets one row of the list adds to a GETBULK answer, estimated from
    // the columns' names and syntaxes.
    static int RowOctets(const DiDARUVarList &list);
    // Max-repetitions for a walk of the list: as many rows as fit in that
    // many octets of varbinds; at least 1.
    static int Repetitions(const DiDARUVarList &list, int octets);

    // Keeps the answer to a GETBULK of the names asked with `repetitions`.
    // The agent may leave out the end of its answer. A chain ends before a
    // name that does not move forward (a faulty table further on, for an
    // answer of many rows; past the end of the agent's view names stay, as
    // endOfMibView). False, keeping nothing, for an answer that cannot be
    // one: more than asked, or a chain without a name of its own.
    bool Take(const SnmpAnswer &answer, const std::vector<Varbind> &asked, int repetitions);

    // The answer a get-next of these names gets, from the chains; none when
    // the names are not those the chains follow or one lies beyond its chain.
    std::optional<SnmpAnswer> StepFor(const std::vector<Varbind> &asked);

    bool Empty() const { return m_chains.empty(); }
    void Clear() { m_chains.clear(); }

private:
    struct Chain {
        QString from;               // the name asked
        std::vector<Varbind> names; // the names that follow it, in order
        size_t cursor = 0;          // where the last step found its answer
    };
    std::vector<Chain> m_chains; // by position in the request
    QString m_agentAddress;
    uint16_t m_agentPort = 0;
};

} // namespace qsr
