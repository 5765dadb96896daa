#pragma once

#include "snmp/Varbind.h"

#include <deque>

namespace qsr {

class DiDARUVarList;

// The get-next steps of a table walk that one GETBULK answer holds. A GETBULK
// of the columns' names with no non-repeaters answers, repetition after
// repetition, what get-next would answer step after step, so each whole
// repetition is taken as the answer of one get-next step.
class BulkSteps {
public:
    // Max-repetitions for a walk of the list: as many rows as fit in one
    // Ethernet frame, estimated from the columns' names and syntaxes; 1 to 64.
    static int Repetitions(const DiDARUVarList &list);

    // Keeps the steps of an answer to a GETBULK of `columns` names with
    // `repetitions`. False, keeping nothing, for an answer that cannot be one:
    // not even one whole repetition, more than asked, or a column whose names
    // do not move forward from one repetition to the next. A last repetition
    // cut short (the agent's message size) is left out.
    bool Take(const SnmpAnswer &answer, size_t columns, int repetitions);

    bool Empty() const { return m_steps.empty(); }
    // The next step's answer; the steps must not be empty.
    SnmpAnswer Next();
    void Clear() { m_steps.clear(); }

private:
    std::deque<SnmpAnswer> m_steps;
};

} // namespace qsr
