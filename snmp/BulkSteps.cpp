#include "snmp/BulkSteps.h"

#include "snmp/DiDARUVarList.h"
#include "snmp/ValueText.h"

#include <algorithm>

namespace qsr {

namespace {

// Sequence, name and value headers of one varbind.
constexpr int VarbindOverhead = 6;

// Octets of an object identifier in BER.
int oidBytes(const QString &text)
{
    std::vector<uint32_t> ids;
    if (!ValueText::ParseOid(text, ids) || ids.size() < 2)
        return 16;
    int bytes = 1; // the first two sub-identifiers
    for (size_t i = 2; i < ids.size(); ++i) {
        uint32_t v = ids[i];
        do {
            ++bytes; // seven bits each
            v >>= 7;
        } while (v > 0);
    }
    return bytes;
}

// Octets a key of the syntax adds to an instance name, and of a value.
struct SyntaxOctets {
    int index;
    int value;
};

SyntaxOctets octetsOf(uint32_t syntax)
{
    switch (syntax) {
    case boolean: case integer: case counter: case guage: case timeticks: case uinteger:
    case bool8: case int8: case uint8: case bool16: case int16: case uint16:
        return {3, 5};
    case counter64: return {10, 9};
    case ipaddress: return {8, 4};
    case macaddress: return {12, 6};
    case objectid: return {12, 12};
    case datetime: case bcdatetime: return {17, 11};
    default: return {17, 24}; // a length and a short text
    }
}

} // namespace

int BulkSteps::RowOctets(const DiDARUVarList &list)
{
    int index = 0;
    for (int i = 0; i < list.KeyCount && i < list.Count(); ++i)
        index += octetsOf(list.EntryAt(i).syntax).index;
    int row = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsReadable(i))
            row += VarbindOverhead + oidBytes(list.ColumnName(i)) + index + octetsOf(list.EntryAt(i).syntax).value;
    return std::max(row, 1);
}

int BulkSteps::Repetitions(const DiDARUVarList &list, int octets)
{
    return std::max(octets / RowOctets(list), 1);
}

bool BulkSteps::Take(const SnmpAnswer &answer, const std::vector<Varbind> &asked, int repetitions)
{
    m_chains.clear();
    const std::vector<Varbind> &vbs = answer.varbinds;
    const size_t columns = asked.size();
    if (columns == 0 || vbs.size() < columns || vbs.size() > columns * size_t(std::max(repetitions, 0)))
        return false;
    std::vector<Chain> chains(columns);
    std::vector<bool> ended(columns, false);
    for (size_t c = 0; c < columns; ++c)
        chains[c].from = asked[c].name;
    for (size_t i = 0; i < vbs.size(); ++i) {
        Chain &chain = chains[i % columns];
        if (ended[i % columns])
            continue;
        const QString &before = chain.names.empty() ? chain.from : chain.names.back().name;
        const int order = ValueText::CompareOids(vbs[i].name, before);
        if (order < 0 || (order == 0 && vbs[i].type != VbType::EndOfMibView))
            ended[i % columns] = true; // what follows is asked again, with a request of its own
        else
            chain.names.push_back(vbs[i]);
    }
    if (std::any_of(chains.begin(), chains.end(), [](const Chain &c) { return c.names.empty(); }))
        return false;
    m_chains = std::move(chains);
    m_agentAddress = answer.agentAddress;
    m_agentPort = answer.agentPort;
    return true;
}

std::optional<SnmpAnswer> BulkSteps::StepFor(const std::vector<Varbind> &asked)
{
    if (asked.size() != m_chains.size() || m_chains.empty())
        return std::nullopt;
    SnmpAnswer step;
    step.agentAddress = m_agentAddress;
    step.agentPort = m_agentPort;
    for (size_t c = 0; c < asked.size(); ++c) {
        Chain &chain = m_chains[c];
        const QString &name = asked[c].name;
        if (ValueText::CompareOids(name, chain.from) < 0)
            return std::nullopt;
        // Names asked only move forward; the answer is the first name after it.
        if (chain.cursor > 0 && ValueText::CompareOids(chain.names[chain.cursor - 1].name, name) > 0)
            chain.cursor = 0;
        while (chain.cursor < chain.names.size() && ValueText::CompareOids(chain.names[chain.cursor].name, name) <= 0)
            ++chain.cursor;
        if (chain.cursor < chain.names.size())
            step.varbinds.push_back(chain.names[chain.cursor]);
        else if (chain.names.back().type == VbType::EndOfMibView) {
            Varbind end = chain.names.back(); // past the end of the view, as the agent answers it
            end.name = name;
            step.varbinds.push_back(std::move(end));
        } else {
            return std::nullopt;
        }
    }
    return step;
}

} // namespace qsr
