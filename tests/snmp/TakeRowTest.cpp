/*
 * Feeds hand-built SnmpAnswer objects straight into DiDARURequest::TakeRow, with no network, and
 * checks what each step leaves in the entries' value and currentName. TakeRow takes the answer, an
 * error code and an optional DiDARUError. It returns true when a row was stored and false once
 * every column has left its subtree, resetting values to "(NOTDONE)". IsColumnDone is probed
 * directly with crafted names. DecodeRowIndex and EncodeRowIndex are checked as inverses over a
 * two-key table.
 */
#include "snmp/DiDARURequest.h"
#include "snmp/ErrorCatalog.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Prefix of the test table's columns. Entry 0 (Index, not accessible) is the key, decoded from the
// instance suffix, while entries 1 and 2 are the fetched columns .1 and .2. The empty entry ends
// the table.
#define T "1.3.6.1.4.1.32473.999.1.1"
const VariableDefinition Table[] = {
    {T ".1", "Index", integer, notaccess},
    {T ".1", "Key", integer, readonly},
    {T ".2", "Name", displaystr, readonly},
    {},
};

Varbind intVb(const QString &name, int64_t n)
{
    Varbind vb;
    vb.name = name;
    vb.type = VbType::Integer;
    vb.integer = n;
    return vb;
}

Varbind textVb(const QString &name, const QByteArray &text)
{
    Varbind vb;
    vb.name = name;
    vb.type = VbType::OctetString;
    vb.octets = text;
    return vb;
}

// Wraps the varbinds in an answer, one per accessible column in entry order.
SnmpAnswer answerOf(std::vector<Varbind> vbs)
{
    SnmpAnswer a;
    a.varbinds = std::move(vbs);
    return a;
}

class TakeRowTest : public ::testing::Test {
protected:
    // Each test starts from a fresh request over Table with one key entry.
    TakeRowTest() { request.Variables = DiDARUVarList(Table, MVT_FMV, 1); }
    VarEntry &entry(int i) { return request.Variables.EntryAt(i); }
    DiDARURequest request;
};

TEST_F(TakeRowTest, StoresRowsUntilEveryColumnLeavesItsSubtree)
{
    // Instance suffix .7 of both varbinds becomes the key "7" in entry 0, and each column
    // remembers the name it reached.
    EXPECT_TRUE(request.TakeRow(answerOf({intVb(T ".1.7", 7), textVb(T ".2.7", "seven")}), 0, nullptr));
    EXPECT_EQ(entry(0).value, "7");
    EXPECT_EQ(entry(0).currentName, T ".1.7");
    EXPECT_EQ(entry(2).value, "seven");
    EXPECT_EQ(entry(2).currentName, T ".2.7");

    // Both returned names lie outside their columns, .1 answered by .2.7 and .2 by .3.1, so the
    // walk ends and both values reset.
    EXPECT_FALSE(request.TakeRow(answerOf({textVb(T ".2.7", "x"), intVb(T ".3.1", 1)}), 0, nullptr));
    EXPECT_EQ(entry(1).value, "(NOTDONE)");
    EXPECT_EQ(entry(2).value, "(NOTDONE)");
}

TEST_F(TakeRowTest, BrokenAgentsEndTheColumnInsteadOfLooping)
{
    request.TakeRow(answerOf({intVb(T ".1.5", 5), textVb(T ".2.5", "five")}), 0, nullptr);
    struct Case {
        const char *what;
        QString returned;
    };
    const Case cases[] = {
        {"repeats the name", T ".1.5"},
        {"goes backwards", T ".1.4"},
        {"goes backwards by a sub-identifier", T ".1.4.9"},
        {"runs into a sibling column .10", T ".10.1"},
        {"leaves the table", "1.3.6.1.4.1.32473.999.2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous name is reset each time, so every case starts from row 5 of column .1.
        entry(1).currentName = T ".1.5";
        EXPECT_TRUE(request.IsColumnDone(T ".1", T ".1.5", c.returned));
    }
    // A strictly larger name inside the column continues the walk, and so does the first step from
    // the bare column name.
    EXPECT_FALSE(request.IsColumnDone(T ".1", T ".1.5", T ".1.6"));
    EXPECT_FALSE(request.IsColumnDone(T ".1", T ".1", T ".1.0"));
}

TEST_F(TakeRowTest, RowKeyComesFromAColumnThatIsNotDone)
{
    // The first column ended at a hole: its returned name belongs to the
    // next column and must not give the row its key.
    request.TakeRow(answerOf({intVb(T ".1.2", 2), textVb(T ".2.2", "two")}), 0, nullptr);
    // Column .1 answered with .2.9, which is outside its subtree, so it is done. The key 3 comes
    // from column .2's name .2.3.
    EXPECT_TRUE(request.TakeRow(answerOf({intVb(T ".2.9", 9), textVb(T ".2.3", "three")}), 0, nullptr));
    EXPECT_EQ(entry(1).value, "(NOTDONE)");
    EXPECT_EQ(entry(0).value, "3");
    EXPECT_EQ(entry(2).value, "three");
}

// A column without a value in a row answers with the next row's name: its
// value belongs to that later row, never to this one.
TEST_F(TakeRowTest, AHoleInTheMiddleOfATableShowsNoValueInItsRow)
{
    request.TakeRow(answerOf({intVb(T ".1.1", 1), textVb(T ".2.1", "one")}), 0, nullptr);
    // Column .2 skipped row 2 and answered for row 3. The lowest row, 2, is stored, and column .2
    // keeps no value for it.
    ASSERT_TRUE(request.TakeRow(answerOf({intVb(T ".1.2", 2), textVb(T ".2.3", "three")}), 0, nullptr));
    EXPECT_EQ(entry(1).value, "2");
    EXPECT_EQ(entry(2).value, "(NOTDONE)");
    EXPECT_EQ(entry(2).currentName, T ".2.2") << "asks again from the row it had no value in";

    ASSERT_TRUE(request.TakeRow(answerOf({intVb(T ".1.3", 3), textVb(T ".2.3", "three")}), 0, nullptr));
    EXPECT_EQ(entry(1).value, "3");
    EXPECT_EQ(entry(2).value, "three");

    // The lowest row wins whichever column names it.
    ASSERT_TRUE(request.TakeRow(answerOf({intVb(T ".1.5", 5), textVb(T ".2.4", "four")}), 0, nullptr));
    EXPECT_EQ(entry(0).value, "4");
    EXPECT_EQ(entry(1).value, "(NOTDONE)");
    EXPECT_EQ(entry(2).value, "four");
}

// The key of a row an answer ends at is the one read before: a readable
// key column that ends, or an empty table, gives no bad key value.
TEST_F(TakeRowTest, WalksOfAddressKeyedTablesEndCleanly)
{
    const VariableDefinition byAddress[] = {
        {T ".1", "Address", ipaddress, readonly},
        {T ".2", "Name", displaystr, readonly},
        {},
    };
    // Four octets as an IpAddress value, matching the instance suffix 10.0.0.1.
    Varbind address = textVb(T ".1.10.0.0.1", QByteArray("\x0A\x00\x00\x01", 4));
    address.type = VbType::IpAddress;
    // Both varbinds lie past the table's columns, so every column is done at once.
    const SnmpAnswer beyond = answerOf({intVb(T ".3.1", 1), intVb(T ".3.1", 1)});

    request.Variables = DiDARUVarList(byAddress, MVT_UMV, 1);
    EXPECT_FALSE(request.TakeRow(beyond, 0, nullptr)) << "an empty table";
    // With an empty table, the column name stays at the bare column and no key is decoded from the
    // stray answer.
    EXPECT_EQ(entry(0).currentName, T ".1");

    request.Variables = DiDARUVarList(byAddress, MVT_UMV, 1);
    ASSERT_TRUE(request.TakeRow(answerOf({address, textVb(T ".2.10.0.0.1", "a")}), 0, nullptr));
    EXPECT_EQ(entry(0).value, "10.0.0.1");
    EXPECT_FALSE(request.TakeRow(beyond, 0, nullptr));
    // After a last row, the ending step leaves each column's name at the row read before.
    EXPECT_EQ(entry(0).currentName, T ".1.10.0.0.1");
    EXPECT_EQ(entry(1).currentName, T ".2.10.0.0.1");
}

TEST_F(TakeRowTest, MalformedAnswersRaiseClearCodes)
{
    struct Case {
        const char *what;
        uint32_t keySyntax;
        SnmpAnswer answer;
        int code;
    };
    const Case cases[] = {
        {"fewer varbinds than asked", integer, answerOf({intVb(T ".1.2", 2)}), -411},
        {"an index too short for its key", ipaddress, answerOf({intVb(T ".1.10.0", 1), textVb(T ".2.10.0", "x")}),
         LayerCode::BadKeyCount},
        {"a value of the wrong type", integer, answerOf({textVb(T ".1.3", "x"), textVb(T ".2.3", "x")}),
         LayerCode::BadSyntax},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        DiDARURequest fresh;
        fresh.Variables = DiDARUVarList(Table, MVT_FMV, 1);
        // Only the key syntax changes per case; the ipaddress case makes the suffix 10.0 too short
        // for its key.
        fresh.Variables.EntryAt(0).syntax = c.keySyntax;
        try {
            fresh.TakeRow(c.answer, 0, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const DiDARUException &e) {
            EXPECT_EQ(e.Code(), c.code);
        }
    }
}

TEST_F(TakeRowTest, NoSuchNameEndsAVersion1WalkOnlyWhenTheNamesAreEchoed)
{
    entry(1).currentName = T ".1.3";
    entry(2).currentName = T ".2.3";
    // The answer repeats exactly the names that were asked for, as a version-1 agent does when
    // reporting an error.
    const SnmpAnswer echoed = answerOf({intVb(T ".1.3", 3), textVb(T ".2.3", "x")});
    EXPECT_FALSE(request.TakeRow(echoed, CodeNoSuchName, nullptr));
    DiDARUError error;
    error.Code = CodeNoSuchName;
    request.TakeRow(echoed, CodeNoSuchName, &error);
    // A NoSuchName that ends the walk is turned into success in the error object: code 0, "Ok",
    // Finished.
    EXPECT_EQ(error.Code, 0);
    EXPECT_EQ(error.Message, "Ok");
    EXPECT_TRUE(error.Finished);

    // With no previous name for column .1, NoSuchName cannot mean the end of a walk, so it is
    // raised.
    entry(1).currentName.clear(); // a first step
    try {
        request.TakeRow(echoed, CodeNoSuchName, nullptr);
        FAIL() << "no error";
    } catch (const DiDARUException &e) {
        EXPECT_EQ(e.Code(), CodeNoSuchName);
    }
}

TEST_F(TakeRowTest, RowIndexRoundTripsThroughTheKeys)
{
    const VariableDefinition twoKeys[] = {
        {T ".1", "Address", ipaddress, notaccess},
        {T ".2", "Name", displaystr, notaccess | implied},
        {T ".3", "Value", integer, readwrite},
        {},
    };
    // Two keys: an IP address and an implied display string. Implied means no length prefix, so
    // the string takes the rest of the index.
    request.Variables = DiDARUVarList(twoKeys, MVT_FMV, 2);
    request.DecodeRowIndex("10.0.0.1.65.66");
    EXPECT_EQ(entry(0).value, "10.0.0.1");
    EXPECT_EQ(entry(1).value, "AB");
    EXPECT_EQ(entry(0).currentName, T ".1.10.0.0.1.65.66");
    EXPECT_EQ(request.EncodeRowIndex(), "10.0.0.1.65.66");
    // Four sub-identifiers are all taken by the address, leaving nothing for the second key, which
    // raises an exception.
    EXPECT_THROW(request.DecodeRowIndex("10.0.0.1"), DiDARUException); // nothing left for the second key
}

} // namespace
