/*
 * Checks the ValueCodec functions that turn values into the text kept in VarEntry::value and back.
 * StoreValue renders a received varbind by the entry's syntax. LoadValue parses the text into a
 * varbind for a set. DecodeIndexValue and EncodeIndexValue convert between text and an instance
 * suffix, returning whatever part of the suffix is left over. An entry's option list maps numbers
 * to names in both directions. Mismatches raise BadSyntax, unparsable texts raise BadPartialValue,
 * and suffixes that are too short raise BadKeyCount.
 */
#include "snmp/ErrorCatalog.h"
#include "snmp/KxOptionList.h"
#include "snmp/ValueCodec.h"
#include "snmp/ValueText.h"

#include "tests/support/AgentSuites.h"

#include <gtest/gtest.h>

using namespace qsr;
using namespace qsr::ValueCodec;
using qsr::ValueText::DoubleToOctets;
using qsr::ValueText::OctetsToDouble;

namespace {

// Builds a bare entry with only syntax, text and option list set, as the codec functions read
// them.
VarEntry entryOf(uint32_t syntax, const QString &value = QString(), const KxOptionList *options = nullptr)
{
    VarEntry e;
    e.syntax = syntax;
    e.value = value;
    e.options = options;
    return e;
}

Varbind numberVb(VbType type, int64_t n)
{
    Varbind vb;
    vb.type = type;
    vb.integer = n;
    return vb;
}

Varbind octetVb(const QByteArray &octets, VbType type = VbType::OctetString)
{
    Varbind vb;
    vb.type = type;
    vb.octets = octets;
    return vb;
}

int codeOf(const std::function<void()> &f)
{
    return test::ErrorCodeOf(f);
}

// Maps 2 and 3 to names, used both for rendering received numbers and for parsing texts.
const KxOptionList States{{2, "disabled"}, {3, "enabled"}};

TEST(ValueCodec, ReceivedValuesBecomeTheirTextForms)
{
    struct Case {
        uint32_t syntax;
        Varbind vb;
        const char *text;
    };
    Varbind oidVb;
    oidVb.type = VbType::ObjectId;
    oidVb.objectId = "1.3.6.1.4.1";
    Varbind nothing; // NULL
    Varbind noSuch;
    noSuch.type = VbType::NoSuchInstance;
    // Timeticks are hundredths of a second. 5 gives 0:00:00.05. 8640000 is one day, and 366101 is
    // 1 h + 1 min + 1.01 s, which gives "1 day 1:01:01.01"; more than one day is written "N
    // days,". Any nonzero boolean is true. A display string stops at its first zero byte. A
    // missing instance shows as "(NULL)" for numbers but as empty text for strings.
    const Case cases[] = {
        {boolean, numberVb(VbType::Integer, 5), "true"},
        {boolean, numberVb(VbType::Integer, 0), "false"},
        {integer, numberVb(VbType::Integer, -42), "-42"},
        {counter, numberVb(VbType::Counter32, 4294967295LL), "4294967295"},
        {guage, numberVb(VbType::Gauge32, 7), "7"},
        {timeticks, numberVb(VbType::TimeTicks, 5), "0:00:00.05"},
        {timeticks, numberVb(VbType::TimeTicks, 8640000 + 366101), "1 day 1:01:01.01"},
        {timeticks, numberVb(VbType::TimeTicks, 3 * 8640000 + 1), "3 days, 0:00:00.01"},
        {octetstr, octetVb(QByteArray::fromHex("0011A2")), "0011A2"},
        {macaddress, octetVb(QByteArray::fromHex("00055d010203")), "00055D010203"},
        {displaystr, octetVb(QByteArray("abc\0def", 7)), "abc"},
        {ipaddress, octetVb(QByteArray::fromHex("0a5a5a5a"), VbType::IpAddress), "10.90.90.90"},
        {objectid, oidVb, "1.3.6.1.4.1"},
        {datetime, octetVb(QByteArray::fromHex("07D805110D1E0F002B0800")), "2008-5-17,13:30:15.0,+8:0"},
        {double_, octetVb(DoubleToOctets(2.5)), "2.5"},
        {bcdatetime, octetVb(DoubleToOctets(39585.5625)), "2008/05/17 01:30:00 pm"},
        {null, numberVb(VbType::Integer, 1), "(NULL)"},
        {integer, noSuch, "(NULL)"},
        {displaystr, noSuch, ""},
        {octetstr, nothing, ""},
        {counter64, nothing, "(NULL)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        VarEntry e = entryOf(c.syntax);
        StoreValue(e, c.vb);
        EXPECT_EQ(e.value, QString::fromLatin1(c.text));
    }
    VarEntry withOptions = entryOf(integer, {}, &States);
    StoreValue(withOptions, numberVb(VbType::Integer, 3));
    // With an option list, the received 3 is shown by its name.
    EXPECT_EQ(withOptions.value, "enabled");
}

TEST(ValueCodec, ValuesOfTheWrongTypeAreRejected)
{
    VarEntry number = entryOf(integer);
    // The varbind type must fit the syntax: octets for an integer, a 2-octet IpAddress, or a
    // number for an octet string are all rejected, as is an unknown syntax code.
    EXPECT_EQ(codeOf([&] { StoreValue(number, octetVb("x")); }), LayerCode::BadSyntax);
    VarEntry ip = entryOf(ipaddress);
    EXPECT_EQ(codeOf([&] { StoreValue(ip, octetVb(QByteArray::fromHex("0a00"), VbType::IpAddress)); }),
              LayerCode::BadSyntax);
    VarEntry text = entryOf(octetstr, "41");
    EXPECT_EQ(codeOf([&] { StoreValue(text, numberVb(VbType::Integer, 1)); }), LayerCode::BadSyntax);
    VarEntry unknown = entryOf(0x99);
    EXPECT_EQ(codeOf([&] { StoreValue(unknown, numberVb(VbType::Integer, 1)); }), LayerCode::BadSyntax);
    EXPECT_EQ(codeOf([&] { LoadValue(entryOf(int8, "1")); }), LayerCode::BadSyntax);
}

TEST(ValueCodec, TextsBecomeValuesForASet)
{
    // Leading spaces are skipped and parsing stops at the first non-digit, so "  -12abc" gives
    // -12. A leading non-digit is refused instead, as the bad-text cases show. For booleans, only
    // "true" gives 1.
    EXPECT_EQ(LoadValue(entryOf(integer, "  -12abc")).integer, -12);
    EXPECT_EQ(LoadValue(entryOf(boolean, "true")).integer, 1);
    EXPECT_EQ(LoadValue(entryOf(boolean, "yes")).integer, 0);
    // Spaces in hex text are ignored: "1 23" gives the octets 01 23.
    EXPECT_EQ(LoadValue(entryOf(octetstr, "1 23")).octets, QByteArray::fromHex("0123"));
    EXPECT_EQ(LoadValue(entryOf(macaddress, "00055D010203")).octets, QByteArray::fromHex("00055d010203"));
    EXPECT_EQ(LoadValue(entryOf(ipaddress, "10.90.90.90")).octets, QByteArray::fromHex("0a5a5a5a"));
    EXPECT_EQ(LoadValue(entryOf(timeticks, "1 day 1:01:01.01")).integer, 8640000 + 366101);
    EXPECT_EQ(LoadValue(entryOf(counter64, "18446744073709551615")).counter64, 18446744073709551615ULL);
    EXPECT_EQ(LoadValue(entryOf(datetime, "2008-5-17,13:30:15.0,+8:0")).octets,
              QByteArray::fromHex("07D805110D1E0F002B0800"));
    EXPECT_EQ(OctetsToDouble(LoadValue(entryOf(bcdatetime, "2008/05/17 01:30:00 pm")).octets), 39585.5625);
    EXPECT_EQ(LoadValue(entryOf(integer, "enabled", &States)).integer, 3);
    // The text "(NULL)" sends a Null varbind whatever the syntax.
    EXPECT_EQ(LoadValue(entryOf(displaystr, "(NULL)")).type, VbType::Null);
    EXPECT_EQ(LoadValue(entryOf(integer, "(NULL)")).type, VbType::Null);
}

TEST(ValueCodec, TextsThatDoNotFitTheSyntaxAreNotSent)
{
    // Rejected texts: numbers past their range (2147483648 for a signed 32-bit value, -1 for an
    // unsigned one, 4294967296 for 32 bits), non-hex digits, malformed addresses and OIDs, and a
    // leading non-digit.
    const std::pair<uint32_t, const char *> bad[] = {
        {ipaddress, "10.90.90.290"}, {ipaddress, "10.90.90"},  {ipaddress, "a.b.c.d"},
        {integer, "2147483648"},     {uinteger, "-1"},         {counter, "4294967296"},
        {octetstr, "0G"},            {objectid, "1.3.x"},      {timeticks, "1:2"},
        {integer, "x1"},             {integer, "abc"},         {guage, "x"},
        {counter64, "x1"},
    };
    for (const auto &[syntax, text] : bad)
        EXPECT_EQ(codeOf([&, syntax = syntax, text = text] { LoadValue(entryOf(syntax, QString::fromLatin1(text))); }),
                  LayerCode::BadPartialValue)
            << text;
}

TEST(ValueCodec, IndexEncodingsPerSyntax)
{
    struct Case {
        uint32_t syntax;
        bool implied;
        const char *index; // decoded from
        const char *value;
        const char *rest;
    };
    // Non-implied strings and OIDs carry a length sub-identifier first, while implied ones take
    // the whole suffix. An integer suffix of 4294967295 wraps to -1. A counter64 suffix of 1.2
    // gives 1*2^32+2 = 4294967298. Null consumes nothing.
    const Case cases[] = {
        {octetstr, false, "4.65.66.67.68.9", "41424344", "9"},
        {octetstr, true, "4.65.66.67.68.9", "044142434409", ""},
        {displaystr, false, "2.65.66", "AB", ""},
        {displaystr, true, "65.66", "AB", ""},
        {ipaddress, false, "10.0.0.1.7", "10.0.0.1", "7"},
        {integer, false, "4294967295.3", "-1", "3"},
        {uinteger, false, "4294967295", "4294967295", ""},
        {boolean, false, "1", "true", ""},
        {macaddress, false, "0.5.93.1.2.3.1", "00055D010203", "1"},
        {objectid, false, "3.1.3.6.9", "1.3.6", "9"},
        {objectid, true, "1.3.6", "1.3.6", ""},
        {datetime, false, "7.216.5.17.13.30.15.0.43.8.0.5", "2008-5-17,13:30:15.0,+8:0", "5"},
        {counter64, false, "1.2", "4294967298", ""},
        {null, false, "5", "(NULL)", "5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        VarEntry e = entryOf(c.syntax);
        EXPECT_EQ(DecodeIndexValue(e, QString::fromLatin1(c.index), c.implied), QString::fromLatin1(c.rest));
        EXPECT_EQ(e.value, QString::fromLatin1(c.value));
        // Encoding gives back what was consumed.
        QString consumed = QString::fromLatin1(c.index);
        consumed.chop(QString::fromLatin1(c.rest).size() + (QString::fromLatin1(c.rest).isEmpty() ? 0 : 1));
        EXPECT_EQ(EncodeIndexValue(e, c.implied), consumed);
    }
    // A MAC text shorter than six octets encodes to nothing, and a longer one keeps its first six.
    // An option name encodes as its number.
    EXPECT_EQ(EncodeIndexValue(entryOf(macaddress, "00055D"), false), ""); // too short: no sub-identifiers
    EXPECT_EQ(EncodeIndexValue(entryOf(macaddress, "00055D01020304"), false), "0.5.93.1.2.3");
    EXPECT_EQ(EncodeIndexValue(entryOf(integer, "enabled", &States), false), "3");
}

TEST(ValueCodec, ShortIndexesRaiseInsteadOfReadingPastTheEnd)
{
    // Each suffix ends before its value does, including an empty integer suffix and a non-numeric
    // sub-identifier, and must raise BadKeyCount rather than read on.
    const std::tuple<uint32_t, bool, const char *> shortOnes[] = {
        {octetstr, false, "5.65.66"}, {ipaddress, false, "10.0.0"}, {macaddress, false, "1.2.3"},
        {datetime, false, "7.216"},   {objectid, false, "4.1.3"},   {integer, false, ""},
        {ipv6address, false, "1.2"},  {integer, false, "1.x"},
    };
    for (const auto &[syntax, implied, index] : shortOnes) {
        VarEntry e = entryOf(syntax);
        EXPECT_EQ(codeOf([&, index = index, implied = implied] { DecodeIndexValue(e, QString::fromLatin1(index), implied); }),
                  LayerCode::BadKeyCount)
            << index;
    }
}

} // namespace
