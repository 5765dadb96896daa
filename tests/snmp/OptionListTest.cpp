/*
 * Checks KxOptionList, which turns stored values into shown labels and back, matches labels in any
 * case and passes unknown text through. Also checks KxIntList, which parses separated integer
 * text.
 */
#include "snmp/KxNumList.h"
#include "snmp/KxOptionList.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

const KxOptionList DisabledEnabled{{2, "disabled"}, {3, "enabled"}};
// The TextValues kind keys its entries on hex strings instead of numbers.
const KxOptionList PortMasks{{{"80000000000000", "Port 1"}, {"40000000000000", "Port 2"}, {"00000040000000", "Port 26"}},
                             KxOptionList::TextValues};

TEST(OptionList, MapsValuesAndLabelsBothWays)
{
    struct Case {
        const KxOptionList *list;
        const char *in;
        const char *label; // ValueToLabel(in)
        const char *value; // LabelToValue(in)
    };
    // A value with no entry, such as "7" or the mask of no port, shows as itself. Labels match in
    // any case, so "ENABLED" gives "3" and "port 2" gives its mask. "(NULL)" and unknown labels
    // come back unchanged.
    const Case cases[] = {
        {&DisabledEnabled, "3", "enabled", "3"},
        {&DisabledEnabled, "7", "7", "7"},
        {&DisabledEnabled, "(NULL)", "(NULL)", "(NULL)"},
        {&DisabledEnabled, "ENABLED", "ENABLED", "3"},
        {&DisabledEnabled, "on", "on", "on"},
        {&DisabledEnabled, "abc", "abc", "abc"},
        {&PortMasks, "00000040000000", "Port 26", "00000040000000"},
        {&PortMasks, "00000000000000", "00000000000000", "00000000000000"},
        {&PortMasks, "port 2", "port 2", "40000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.list->ValueToLabel(QString::fromLatin1(c.in)), QString::fromLatin1(c.label));
        EXPECT_EQ(c.list->LabelToValue(QString::fromLatin1(c.in)), QString::fromLatin1(c.value));
    }
}

TEST(OptionList, PrefixKindReplacesOnlyTheLeadingPart)
{
    // With the prefix kind only a leading match is replaced, in either direction, and the rest is
    // kept: "1.3.6.1.4" becomes "iso-org-dod.1.4".
    const KxOptionList prefixes{{{"0x", "hex "}, {"1.3.6", "iso-org-dod"}}, KxOptionList::TextPrefixValues};
    EXPECT_EQ(prefixes.ValueToLabel("1.3.6.1.4"), "iso-org-dod.1.4");
    EXPECT_EQ(prefixes.LabelToValue("iso-org-dod.1.4"), "1.3.6.1.4");
    // The label search ignores case and finds the second entry, index 1; an unmatched value gives
    // -1.
    EXPECT_EQ(prefixes.IndexOfLabel("ISO-org-dod"), 1);
    EXPECT_EQ(prefixes.IndexOfValue("2.5"), -1);
}

TEST(NumList, ParsesLikeTheConsole)
{
    struct Case {
        char separator;
        const char *text;
        std::vector<int32_t> items;
    };
    // Empty fields, between separators or after the last one, read as 0. A field reads only its
    // leading digits, so "2.9" gives 2, and empty text gives no items.
    const Case cases[] = {
        {'.', "1.3.6", {1, 3, 6}},
        {',', "2,3,4,5", {2, 3, 4, 5}},
        {',', "", {}},
        {',', "1,,3", {1, 0, 3}},
        {',', "4,", {4, 0}},
        {',', "2.9,3", {2, 3}},
        {',', "12", {12}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        KxIntList list;
        list.Separator = QLatin1Char(c.separator);
        list.Parse(QString::fromLatin1(c.text));
        EXPECT_EQ(list.Items(), c.items);
    }
    KxIntList selection;
    selection.Separator = QLatin1Char(',');
    selection.Parse("0,2");
    // IndexOf gives the position in the list, not the value: 2 sits at position 1.
    EXPECT_EQ(selection.IndexOf(2), 1);
    EXPECT_EQ(selection.IndexOf(1), -1);
}

} // namespace
