/*
 * Checks how CodeNames turns syntax codes and access flags into names and reads syntax names back.
 * Only spellings that the program itself writes are read back; codes and bits without a name are
 * written in hex and are not read back.
 */
#include "snmp/CodeNames.h"
#include "snmp/SnmpCodes.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

TEST(CodeNames, NamesSyntaxCodesTheProgramsWayAndReadsThemBack)
{
    EXPECT_EQ(CodeNames::SyntaxName(guage), "guage");
    EXPECT_EQ(CodeNames::SyntaxName(uint16), "uint16");
    EXPECT_EQ(CodeNames::SyntaxName(0x99), "0x99");
    for (uint32_t code : {boolean, integer, octetstr, objectid, ipaddress, double_, macaddress, displaystr})
        EXPECT_EQ(CodeNames::SyntaxOf(CodeNames::SyntaxName(code)), code);
    // The usual spelling is refused; only the program's "guage" reads back.
    EXPECT_EQ(CodeNames::SyntaxOf(u"gauge"), std::nullopt);
    EXPECT_EQ(CodeNames::SyntaxOf(u"0x99"), std::nullopt);
}

TEST(CodeNames, NamesAccessFlagsAndMarks)
{
    // Flags that together make a named value are named as that one value.
    EXPECT_EQ(CodeNames::AccessNames(readonly | writeonly), QStringList{"readwrite"});
    EXPECT_EQ(CodeNames::AccessNames(readwrite | action), (QStringList{"readwrite", "action"}));
    EXPECT_EQ(CodeNames::AccessNames(notaccess | implied | 0x80), (QStringList{"notaccess", "implied", "0x80"}));
    EXPECT_EQ(CodeNames::AccessNames(0), QStringList());
}

} // namespace
