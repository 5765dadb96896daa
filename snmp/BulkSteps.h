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
    // Max-repetitions for a walk of the list: as many rows as fit in one
    // Ethernet frame, estimated from the columns' names and syntaxes; 1 to 64.
    static int Repetitions(const DiDARUVarList &list);

    // Keeps the answer to a GETBULK of the names asked with `repetitions`.
    // False, keeping nothing, for an answer that cannot be one: not even one
    // whole repetition, more than asked, or a chain whose names do not move
    // forward (past the end of the agent's view they stay, as
    // endOfMibView). The agent may leave out the end of its answer.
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
