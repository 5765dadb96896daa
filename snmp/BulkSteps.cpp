#include "snmp/BulkSteps.h"

#include "snmp/DiDARUVarList.h"
#include "snmp/ValueText.h"

#include <algorithm>

namespace qsr {

namespace {

// What an answer may carry besides its varbinds, within one Ethernet frame:
// the message header, community or security parameters and PDU header.
constexpr int PayloadBudget = 1300;
constexpr int MaxRepetitions = 64;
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

bool isNumber(uint32_t syntax)
{
    switch (syntax) {
    case boolean: case integer: case counter: case guage: case timeticks: case uinteger:
    case bool8: case int8: case uint8: case bool16: case int16: case uint16:
        return true;
    default:
        return false;
    }
}

// Octets a key of the syntax adds to an instance name.
int indexBytes(uint32_t syntax)
{
    if (isNumber(syntax))
        return 3;
    switch (syntax) {
    case ipaddress: return 8;
    case macaddress: return 12;
    case objectid: return 12;
    default: return 17; // a length and a short text
    }
}

// Octets of a value of the syntax.
int valueBytes(uint32_t syntax)
{
    if (isNumber(syntax))
        return 5;
    switch (syntax) {
    case counter64: return 9;
    case ipaddress: return 4;
    case macaddress: return 6;
    case objectid: return 12;
    case datetime: case bcdatetime: return 11;
    default: return 24;
    }
}

} // namespace

int BulkSteps::Repetitions(const DiDARUVarList &list)
{
    int index = 0;
    for (int i = 0; i < list.KeyCount && i < list.Count(); ++i)
        index += indexBytes(list.EntryAt(i).syntax);
    int row = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsReadable(i))
            row += VarbindOverhead + oidBytes(list.ColumnName(i)) + index + valueBytes(list.EntryAt(i).syntax);
    return std::clamp(PayloadBudget / std::max(row, 1), 1, MaxRepetitions);
}

bool BulkSteps::Take(const SnmpAnswer &answer, size_t columns, int repetitions)
{
    m_steps.clear();
    const std::vector<Varbind> &vbs = answer.varbinds;
    if (columns == 0) {
        m_steps.push_back(answer);
        return true;
    }
    if (vbs.size() < columns || vbs.size() > columns * size_t(std::max(repetitions, 0)))
        return false;
    const size_t whole = vbs.size() / columns;
    // Each column's names move forward; past the end of the view they stay.
    for (size_t r = 1; r < whole; ++r)
        for (size_t c = 0; c < columns; ++c) {
            const Varbind &vb = vbs[r * columns + c];
            const int order = ValueText::CompareOids(vb.name, vbs[(r - 1) * columns + c].name);
            if (order < 0 || (order == 0 && vb.type != VbType::EndOfMibView))
                return false;
        }
    for (size_t r = 0; r < whole; ++r) {
        SnmpAnswer step;
        step.status = answer.status;
        step.agentAddress = answer.agentAddress;
        step.agentPort = answer.agentPort;
        step.varbinds.assign(vbs.begin() + long(r * columns), vbs.begin() + long((r + 1) * columns));
        m_steps.push_back(std::move(step));
    }
    return true;
}

SnmpAnswer BulkSteps::Next()
{
    SnmpAnswer step = std::move(m_steps.front());
    m_steps.pop_front();
    return step;
}

} // namespace qsr
