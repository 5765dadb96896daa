#pragma once

#include <vector>

namespace qsr {

class DiDARUVarList;

// Marks entries of a variable list invalid while it lives (when active), so
// that reads and writes leave them out. Afterwards, however the scope ends,
// the entries it marked are valid again; those that were invalid already
// stay as they were, so scopes nest.
class LeaveOut {
public:
    LeaveOut(DiDARUVarList &list, const std::vector<int> &entries, bool active = true);
    ~LeaveOut();
    LeaveOut(const LeaveOut &) = delete;
    LeaveOut &operator=(const LeaveOut &) = delete;

    // Every entry of list but those kept.
    static std::vector<int> AllBut(const DiDARUVarList &list, const std::vector<int> &kept);

private:
    DiDARUVarList &m_list;
    std::vector<int> m_marked;
};

} // namespace qsr
