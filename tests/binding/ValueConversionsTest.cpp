/*
 * Checks how SNMP values convert between text and octets for each syntax code, and how a part of a
 * value is extracted at an offset. Each test loops over a table of cases under SCOPED_TRACE, so a
 * failure names the syntax code and input of its row. TextToValue and ValueToText are checked as
 * exact inverses on well-formed input, then TextToValue alone on loosely written text. Refusals go
 * through codeOf and are compared by error number: -518 for values that do not fit, -519 for parts
 * out of range, -511 for unknown syntax codes.
 */
#include "binding/ValueConversions.h"
#include "snmp/ErrorCatalog.h"
#include "snmp/SnmpCodes.h"

#include "tests/support/AgentSuites.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

// Builds the expected octets from hexadecimal text, so the tables can state each value byte by
// byte.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// Runs f and yields the code of the error it raised, as test::ErrorCodeOf determines, so refusals
// are compared by number and not by message.
int codeOf(const std::function<void()> &f)
{
    return test::ErrorCodeOf(f);
}

// Text and octets that convert into each other in both directions.
TEST(ValueConversions, RoundTripsEverySyntax)
{
    struct Case {
        uint32_t syntax;
        const char *text;
        const char *octets; // hexadecimal
    };
    // The 32- and 64-bit syntaxes store the least significant byte first (integer -2 is fe ff ff
    // ff); the 16-bit ones store it last (uint16 65535 is ff ff). Timeticks count hundredths: 1
    // day 2:03:04.05 is (86400+7200+180+4)*100+5 = 9378405 = 0x8f1a65. A datetime is a two-byte
    // year, then month, day, hour, minute, second, tenths, sign and zone: 07d8 05 11 0d 1e 0f 00
    // 2b 08 00.
    const Case cases[] = {
        {boolean, "true", "01000000"},
        {boolean, "false", "00000000"},
        {integer, "-2", "feffffff"},
        {integer, "2147483647", "ffffff7f"},
        {integer, "-2147483648", "00000080"},
        {bitstr, "0011A2", "0011a2"},
        {octetstr, "0011A2", "0011a2"},
        {opaque, "FF", "ff"},
        {objectid, "1.3.6.4294967295", "010000000300000006000000ffffffff"},
        {ipaddress, "192.168.0.1", "c0a80001"},
        {nsapaddr, "10.90.90.90", "0a5a5a5a"},
        {counter, "4294967295", "ffffffff"},
        {guage, "7", "07000000"},
        {uinteger, "65536", "00000100"},
        {timeticks, "1 day 2:03:04.05", "651a8f00"},
        {counter64, "18446744073709551615", "ffffffffffffffff"},
        {counter64, "4294967296", "0000000001000000"},
        {double_, "1.5", "000000000000f83f"},
        {macaddress, "00010203AABB", "00010203aabb"},
        {datetime, "2008-5-17,13:30:15.0,+8:0", "07d805110d1e0f002b0800"},
        {datetime, "2008-5-17,13:30:15.2", "07d805110d1e0f022b0000"},
        {bcdatetime, "2000/01/01 12:00:00 pm", "00000000d0d5e140"},
        {displaystr, "abc", "616263"},
        {displaystr, "", ""},
        {ipv6address, "FE800000000000000000000000000001", "fe800000000000000000000000000001"},
        {bool8, "true", "01"},
        {int8, "-1", "ff"},
        {uint8, "255", "ff"},
        {bool16, "true", "0001"},
        {uint16, "65535", "ffff"},
        {int16, "65531", "fffb"},
    };
    // Both directions are checked, so each text must be exactly the form ValueToText prints, such
    // as the datetime without a zone whose zone octets are +0:0.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.syntax) + " " + c.text);
        EXPECT_EQ(ValueConversions::TextToValue(QString::fromLatin1(c.text), c.syntax), hex(c.octets));
        EXPECT_EQ(ValueConversions::ValueToText(hex(c.octets), c.syntax), QString::fromLatin1(c.text));
    }
}

// Accepts text that ValueToText never prints: a leading blank and plus sign, trailing junk after a
// number (+12abc gives 12, -2.5e1xyz gives -25.0), blanks between hex digits, a leading dot,
// exponent form for counter64 and a bare count of ticks.
TEST(ValueConversions, ReadsTextsLeniently)
{
    struct Case {
        uint32_t syntax;
        const char *text;
        const char *octets;
    };
    // Only true counts as a true boolean; yes yields false's four zero octets.
    const Case cases[] = {
        {integer, "(NULL)", ""},
        {displaystr, "(NULL)", ""},
        {integer, "  +12abc", "0c000000"},
        {integer, "", "00000000"},        // no digits
        {integer, "(NOTDONE)", "00000000"},
        {boolean, "yes", "00000000"},
        {octetstr, "011A2", "0011a2"},    // odd count: the first digit alone
        {octetstr, "00 11 a2", "0011a2"}, // blanks ignored
        {ipaddress, "", ""},
        {ipaddress, "(NOTDONE)", ""},
        {objectid, ".1.3", "0100000003000000"},
        {timeticks, "150", "96000000"},   // a bare number of ticks
        {counter64, "1.8e19", "000008c5a1d8ccf9"},
        {double_, "-2.5e1xyz", "00000000000039c0"},
        {int16, "-1", "ffff"},
        {int16, "-32768", "8000"},
        {null, "anything", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.syntax) + " " + c.text);
        EXPECT_EQ(ValueConversions::TextToValue(QString::fromLatin1(c.text), c.syntax), hex(c.octets));
    }
}

// A value that does not fit its syntax is refused, never wrapped into another one.
TEST(ValueConversions, RefusesTextsThatDoNotFitTheirSyntax)
{
    struct Case {
        uint32_t syntax;
        const char *text;
    };
    // Each limit is passed by one, e.g. integer 2147483648 and uint16 65536. Malformed addresses
    // have three or five parts, an empty part or a part over 255. 50000 days is 432000000000
    // hundredths, above the 32-bit timeticks range.
    const Case cases[] = {
        {ipaddress, "10.90.90.290"}, {ipaddress, "10.90.90"},      {ipaddress, "10.90.90.1.5"},
        {ipaddress, "10.90.-1.1"},   {ipaddress, "10.90.x.1"},     {ipaddress, "10.90..1"},
        {nsapaddr, "256.0.0.0"},     {integer, "2147483648"},      {integer, "-2147483649"},
        {counter, "-1"},             {guage, "4294967296"},        {uinteger, "99999999999999999999"},
        {int8, "128"},               {int8, "-129"},               {uint8, "256"},
        {uint8, "-1"},               {int16, "65536"},             {uint16, "65536"},
        {uint16, "-1"},              {counter64, "-1"},            {counter64, "1e20"},
        {octetstr, "00GG"},          {macaddress, "00:01:02"},     {objectid, "1.3.x"},
        {objectid, "1.4294967296"},  {timeticks, "1:2"},           {timeticks, "50000 days, 0:00:00.00"},
        {bcdatetime, "not a date"},  {integer, "x1"},              {counter, "abc"},
        {uint16, "-x"},              {counter64, "x1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.syntax) + " " + c.text);
        EXPECT_EQ(codeOf([&] { ValueConversions::TextToValue(QString::fromLatin1(c.text), c.syntax); }), -518);
    }
}

// Surplus octets are ignored: displaystr stops at the first zero byte, objectid drops an
// incomplete trailing sub-identifier, ipaddress reads only four bytes and bool8 only its first.
TEST(ValueConversions, ShowsEmptyAndShortValues)
{
    EXPECT_EQ(ValueConversions::ValueToText({}, integer), "(NULL)");
    EXPECT_EQ(ValueConversions::ValueToText({}, displaystr), "");
    EXPECT_EQ(ValueConversions::ValueToText(hex("01"), null), "(NULL)");
    EXPECT_EQ(ValueConversions::ValueToText(hex("616200ff"), displaystr), "ab");
    EXPECT_EQ(ValueConversions::ValueToText(hex("010000000300000006"), objectid), "1.3");
    EXPECT_EQ(ValueConversions::ValueToText(hex("0a0000020304"), ipaddress), "10.0.0.2");
    EXPECT_EQ(ValueConversions::ValueToText(hex("ff"), int8), "-1");
    EXPECT_EQ(ValueConversions::ValueToText(hex("ff"), uint8), "255");
    EXPECT_EQ(ValueConversions::ValueToText(hex("0001"), bool8), "false");

    struct Case {
        uint32_t syntax;
        const char *octets;
    };
    // Each value is shorter than the width its syntax reads, e.g. three bytes for an integer or
    // five for a macaddress.
    const Case tooShort[] = {
        {integer, "000001"}, {boolean, "01"},     {ipaddress, "0a0000"}, {counter64, "01020304050607"},
        {double_, "00"},     {macaddress, "0001020304"}, {datetime, "07d8"}, {ipv6address, "fe80"},
        {int16, "ff"},       {timeticks, "01"},
    };
    for (const Case &c : tooShort) {
        SCOPED_TRACE(std::to_string(c.syntax) + " " + c.octets);
        EXPECT_EQ(codeOf([&] { ValueConversions::ValueToText(hex(c.octets), c.syntax); }), -518);
    }
}

// Fixed-width syntaxes take their width from the offset, so integer at 2 takes bytes 2 to 5 and at
// 3 runs past the six bytes. String syntaxes take the rest, so octetstr at 6 gives an empty part
// and at 7 is refused. ipv6address is refused on these six bytes even at offset 0.
TEST(ValueConversions, ExtractsPartsOfAValue)
{
    const QByteArray six = hex("000102030405");
    struct Case {
        uint32_t syntax;
        int offset;
        const char *part; // nullptr: -519
    };
    const Case cases[] = {
        {uint16, 4, "0405"}, {uint16, 5, nullptr}, {uint8, 5, "05"},     {uint8, 6, nullptr},
        {bool8, 0, "00"},    {integer, 2, "02030405"}, {integer, 3, nullptr}, {macaddress, 0, "000102030405"},
        {octetstr, 2, "02030405"}, {octetstr, 6, ""}, {octetstr, 7, nullptr}, {displaystr, 1, "0102030405"},
        {uint8, -1, nullptr}, {null, 3, ""}, {ipv6address, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.syntax) + " at " + std::to_string(c.offset));
        if (c.part)
            EXPECT_EQ(ValueConversions::ExtractPart(six, c.offset, c.syntax), hex(c.part));
        else
            EXPECT_EQ(codeOf([&] { ValueConversions::ExtractPart(six, c.offset, c.syntax); }), -519);
    }
    // An empty value yields an empty part, not -519, even with an offset past its end.
    EXPECT_EQ(ValueConversions::ExtractPart({}, 4, uint16), QByteArray());
}

TEST(ValueConversions, RefuseUnknownSyntaxCodes)
{
    // Codes that name no syntax, including 0, are refused the same way by all three conversions.
    for (uint32_t syntax : {0u, 7u, 0x4eu, 0xc0u, 0xc7u}) {
        SCOPED_TRACE(syntax);
        EXPECT_EQ(codeOf([&] { ValueConversions::TextToValue("1", syntax); }), -511);
        EXPECT_EQ(codeOf([&] { ValueConversions::ValueToText(hex("01"), syntax); }), -511);
        EXPECT_EQ(codeOf([&] { ValueConversions::ExtractPart(hex("01"), 0, syntax); }), -511);
    }
}

} // namespace
