/*
 * Sets the invalid flag on chosen entries of a variable list for as long as the object lives, and
 * clears it again on destruction. AllBut builds the complement of a set of kept indices.
 */
#include "snmp/LeaveOut.h"

#include "snmp/DiDARUVarList.h"

#include <algorithm>

namespace qsr {

LeaveOut::LeaveOut(DiDARUVarList &list, const std::vector<int> &entries, bool active) : m_list(list)
{
    if (!active)
        return;
    for (const int i : entries) {
        uint32_t &access = m_list.EntryAt(i).access;
        if (access & invalid)
            continue;
        access |= invalid;
        m_marked.push_back(i);
    }
}

LeaveOut::~LeaveOut()
{
    for (const int i : m_marked)
        m_list.EntryAt(i).access &= ~uint32_t(invalid);
}

std::vector<int> LeaveOut::AllBut(const DiDARUVarList &list, const std::vector<int> &kept)
{
    std::vector<int> entries;
    // Duplicate or out-of-range kept indices have no effect; the result is in ascending order.
    for (int i = 0; i < list.Count(); ++i)
        if (std::find(kept.begin(), kept.end(), i) == kept.end())
            entries.push_back(i);
    return entries;
}

} // namespace qsr
