/*
 * Checks DiDARUVarList, a list of entries built from a definition table that ends with an empty
 * entry, together with LeaveOut, which marks entries invalid for one scope. The tests cover
 * counting and appending definitions, and how access flags and the list kind decide which columns
 * are readable, writable, shown or hidden. They check that each LeaveOut, when destroyed, clears
 * only the marks it set itself, even when an exception unwinds the scope. They also cover how
 * copying and assignment treat the index suffix.
 */
#include "snmp/DiDARUVarList.h"
#include "snmp/LeaveOut.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace qsr;

namespace {

// Five interface columns, each with one access kind; the empty entry ends the table, and positions
// 0 to 4 below refer to these rows.
const VariableDefinition Columns[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", integer, notaccess},
    {"1.3.6.1.2.1.2.2.1.7", "Admin", integer, readwrite},
    {"1.3.6.1.2.1.2.2.1.9", "Secret", octetstr, writeonly},
    {"1.3.6.1.2.1.2.2.1.10", "Gone", integer, readonly | invalid},
    {"1.3.6.1.2.1.2.2.1.11", "Hidden", integer, readonly | hidden},
    {},
};
// Holds only the terminator, so it counts as zero definitions.
const VariableDefinition Empty[] = {{}};

TEST(VarList, BuildsEntriesFromDefinitions)
{
    EXPECT_EQ(DefinitionCount(nullptr), 0);
    EXPECT_EQ(DefinitionCount(Empty), 0);
    DiDARUVarList list(Empty, MVT_FMV, 1);
    EXPECT_EQ(list.Count(), 0);
    list.AddDefinitions(Columns);
    // Adding the same table twice keeps both copies, so position 5 is the first entry of the
    // second copy.
    list.AddDefinitions(Columns);
    ASSERT_EQ(list.Count(), 10);
    EXPECT_EQ(list.EntryAt(5).label, "Index");
    EXPECT_EQ(list.EntryAt(1).value, "");
    EXPECT_TRUE(list.EntryAt(1).receiveConversion.isNull());
}

TEST(VarList, ClassifiesColumnsByAccess)
{
    DiDARUVarList table(Columns, MVT_FMV, 1);
    // index, admin, secret, gone, hidden
    const bool readable[] = {false, true, false, false, true};
    // Readwrite and writeonly columns are writable, and so is the index in a table list; invalid
    // and read-only columns are not.
    const bool writable[] = {true, true, true, false, false};
    const bool shown[] = {true, true, false, false, false};
    const bool hiddenColumn[] = {false, false, true, true, true};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.IsReadable(i), readable[i]);
        EXPECT_EQ(table.IsWritable(i), writable[i]);
        EXPECT_EQ(table.IsShownColumn(i), shown[i]);
        EXPECT_EQ(table.IsHiddenColumn(i), hiddenColumn[i]);
    }
    EXPECT_EQ(table.ShownColumnCount(), 2);
    EXPECT_EQ(table.HiddenColumnCount(), 3);
    // The index column is writable only in a table list.
    DiDARUVarList row(Columns, MVT_SV, 1);
    EXPECT_FALSE(row.IsWritable(0));
}

// Entries invalid now, by position.
std::vector<int> invalidEntries(const DiDARUVarList &list)
{
    std::vector<int> entries;
    for (int i = 0; i < list.Count(); ++i)
        if (list.EntryAt(i).access & invalid)
            entries.push_back(i);
    return entries;
}

TEST(VarList, LeaveOutPutsBackOnlyWhatItMarked)
{
    DiDARUVarList list(Columns, MVT_FMV, 1); // "Gone" (3) is invalid in its definition
    // AllBut gives every position from 0 to Count()-1 that is not listed, here 1, 2 and 3.
    EXPECT_EQ(LeaveOut::AllBut(list, {0, 4}), (std::vector<int>{1, 2, 3}));
    try {
        const LeaveOut outer(list, LeaveOut::AllBut(list, {0}));
        EXPECT_EQ(invalidEntries(list), (std::vector<int>{1, 2, 3, 4}));
        {
            const LeaveOut inner(list, {0, 1});
            EXPECT_EQ(invalidEntries(list), (std::vector<int>{0, 1, 2, 3, 4}));
        }
        EXPECT_EQ(invalidEntries(list), (std::vector<int>{1, 2, 3, 4})); // the inner scope kept the outer's marks
        // Constructed with false it marks nothing, so entry 0 stays valid.
        const LeaveOut inactive(list, {0}, false);
        EXPECT_EQ(invalidEntries(list), (std::vector<int>{1, 2, 3, 4}));
        // Thrown so that the LeaveOut objects are destroyed by unwinding; after the catch, only
        // entry 3, invalid in its definition, is left.
        throw std::runtime_error("write failed");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(invalidEntries(list), std::vector<int>{3});
}

TEST(VarList, CopiesKeepTheirOwnIndexSuffix)
{
    DiDARUVarList source(Columns, MVT_FMV, 1);
    source.IndexSuffix = "9";
    source.EntryAt(1).value = "up";

    // The copy constructor takes the kind and the entry values but not IndexSuffix, which starts
    // empty.
    DiDARUVarList copy(source);
    EXPECT_EQ(copy.IndexSuffix, "");
    EXPECT_EQ(copy.Kind, MVT_FMV);
    EXPECT_EQ(copy.EntryAt(1).value, "up");

    DiDARUVarList target;
    target.IndexSuffix = "3";
    // Assign takes the entries from source but keeps the target's own suffix "3", and ColumnName
    // adds that suffix to the column's identifier.
    target.Assign(source);
    EXPECT_EQ(target.IndexSuffix, "3");
    EXPECT_EQ(target.ColumnName(1), "1.3.6.1.2.1.2.2.1.7.3");
    copy.EntryAt(1).value = "down"; // deep copies
    EXPECT_EQ(source.EntryAt(1).value, "up");

    // The earlier "9" in IndexSuffix does not appear in the identifier, so setting that field
    // alone left the entries untouched; AppendIndexSuffix changes the entries themselves.
    source.AppendIndexSuffix("3");
    EXPECT_EQ(source.EntryAt(1).oid, "1.3.6.1.2.1.2.2.1.7.3");
}

} // namespace
