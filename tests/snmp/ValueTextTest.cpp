/*
 * Checks the text conversions of ValueText by reading each sample through one helper per value
 * form and comparing the results as text. readAs parses a text in a chosen form and renders the
 * value as hexadecimal, decimal or real text. written turns that rendering back into the form the
 * console writes, so a case marked canonical must survive the parse and the write unchanged.
 * Further tests cover day counts with milliseconds, the order and subtree rules for object
 * identifiers, and Checked, which turns a refused value into an error code.
 */
#include "snmp/ErrorCatalog.h"
#include "snmp/ValueText.h"

#include "tests/support/AgentSuites.h"

#include <gtest/gtest.h>

using namespace qsr;
using namespace qsr::ValueText;

namespace {

// The value forms the table test covers; each one selects one parser in readAs and one writer in
// written.
enum class Form { Hex, Ipv4, Oid, Int32, Uint32, Real, Ticks, Days };

// What a text reads as, in one comparable form (octets as hexadecimal, numbers
// in decimal, days as a real); nothing when the text is refused.
std::optional<QString> readAs(Form form, const QString &text)
{
    // Maps an optional parse result through a writer: a refused text stays nullopt, otherwise the
    // value's text is wrapped, so a refusal stays distinct from a value of zero or empty text.
    auto shown = [](const auto &value, auto show) { return value ? std::optional(show(*value)) : std::nullopt; };
    auto decimal = [](auto n) { return QString::number(n); };
    switch (form) {
    case Form::Hex:
        return shown(HexToOctets(text), OctetsToHex);
    case Form::Ipv4:
        return shown(Ipv4FromText(text), OctetsToHex);
    case Form::Oid:
        // OidToText also has an array-and-count overload (used further down), so it is wrapped in
        // a lambda to pick the vector one.
        return shown(OidFromText(text), [](const std::vector<uint32_t> &ids) { return OidToText(ids); });
    case Form::Int32:
        return shown(NumberInRange(text, INT32_MIN, INT32_MAX), decimal);
    case Form::Uint32:
        return shown(NumberInRange(text, 0, UINT32_MAX), decimal);
    case Form::Real:
        return shown(LeadingReal(text), decimal);
    case Form::Ticks:
        return shown(TextToTimeTicks(text), decimal);
    case Form::Days:
        return shown(DateTimeTextToDays(text), RealToText);
    }
    // Reached only for a Form value outside the named ones.
    return std::nullopt;
}

// The text form the console writes for a value read in readAs's form.
QString written(Form form, const QString &value)
{
    // Ipv4 goes from hexadecimal back to octets and then to dotted text; the dereference relies on
    // the value coming from readAs as hexadecimal.
    switch (form) {
    case Form::Hex:
        return value;
    case Form::Ipv4:
        return Ipv4ToText(*HexToOctets(value));
    case Form::Oid:
        return value;
    case Form::Ticks:
        return TimeTicksToText(value.toUInt());
    case Form::Days:
        return DaysToDateTimeText(value.toDouble());
    // Int32 and Uint32 land here; Real does too, but no Real case is canonical, so fractional text
    // is never written back.
    default:
        return QString::number(value.toLongLong());
    }
}

TEST(ValueText, ReadsEveryTextFormByOneRule)
{
    struct Case {
        Form form;
        const char *text;
        const char *value;  // nullptr: refused
        bool canonical;     // writing the value gives the text back
    };
    // Worked numbers: "1 day 1:01:01.01" is 8640000 + 360000 + 6000 + 100 + 1 = 9006101 hundredths
    // of a second; "50000 days" is refused because 50000 × 8640000 exceeds 4294967295; 39585.5625
    // is 39585 days after 1899/12/30 plus 13.5/24 of a day for 1:30 pm.
    const Case cases[] = {
        {Form::Hex, "0011A2", "0011A2", true},
        {Form::Hex, "011A2", "0011A2", false}, // odd count: the first digit alone
        {Form::Hex, "00 11 a2", "0011A2", false},
        {Form::Hex, "1 23", "0123", false},
        {Form::Hex, "", "", true},
        {Form::Hex, "0G", nullptr, false},
        {Form::Hex, "00:01:02", nullptr, false},
        {Form::Ipv4, "10.90.90.90", "0A5A5A5A", true},
        {Form::Ipv4, " 192.168.0.1 ", "C0A80001", false},
        {Form::Ipv4, "10.90.90.290", nullptr, false},
        {Form::Ipv4, "256.0.0.0", nullptr, false},
        {Form::Ipv4, "10.90.90", nullptr, false},
        {Form::Ipv4, "10.90.90.1.5", nullptr, false},
        {Form::Ipv4, "10.90.-1.1", nullptr, false},
        {Form::Ipv4, "10.90..1", nullptr, false},
        {Form::Ipv4, "10.90.0001.1", nullptr, false},
        {Form::Ipv4, "a.b.c.d", nullptr, false},
        {Form::Oid, "1.3.6.4294967295", "1.3.6.4294967295", true},
        {Form::Oid, ".1.3", "1.3", false},
        {Form::Oid, "1.3.x", nullptr, false},
        {Form::Oid, "1.4294967296", nullptr, false},
        {Form::Oid, "1..3", nullptr, false},
        {Form::Oid, "1.3.", nullptr, false},
        {Form::Oid, "", nullptr, false},
        {Form::Int32, "-2147483648", "-2147483648", true},
        {Form::Int32, "  +12abc", "12", false},
        {Form::Int32, "", "0", false}, // blank: no value
        {Form::Int32, "abc", nullptr, false},
        {Form::Int32, "x1", nullptr, false},
        {Form::Int32, "-", nullptr, false},
        {Form::Int32, "2147483648", nullptr, false},
        {Form::Uint32, "4294967295", "4294967295", true},
        {Form::Uint32, "-1", nullptr, false},
        {Form::Uint32, "99999999999999999999", nullptr, false},
        {Form::Real, " +12.5e1x ", "125", false},
        {Form::Real, "-0.5", "-0.5", false},
        {Form::Real, "abc", "0", false}, // no digits: no value
        {Form::Real, "1e999", nullptr, false},
        {Form::Ticks, "0:00:00.05", "5", true},
        {Form::Ticks, "1 day 1:01:01.01", "9006101", true},
        {Form::Ticks, "3 days, 0:00:00.01", "25920001", true},
        {Form::Ticks, "150", "150", false}, // a bare number of ticks
        {Form::Ticks, "1:2", nullptr, false},
        {Form::Ticks, "50000 days, 0:00:00.00", nullptr, false},
        {Form::Days, "2008/05/17 01:30:00 pm", "39585.5625", true},
        {Form::Days, "2000/01/01 12:00:00 pm", "36526.5", true},
        {Form::Days, "1899/12/30 12:00:00 am", "0", true},
        {Form::Days, "2008-05-17T13:30:00", "39585.5625", false},
        {Form::Days, "not a date", nullptr, false},
    };
    for (const Case &c : cases) {
        // Labels any failure in this iteration with the input text, since the loop gives no other
        // way to tell cases apart.
        SCOPED_TRACE(c.text);
        const std::optional<QString> value = readAs(c.form, QString::fromLatin1(c.text));
        if (!c.value) {
            EXPECT_EQ(value, std::nullopt);
            continue;
        }
        // ASSERT ends the whole test at the first missing value, so the dereference below never
        // reads an empty optional.
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, QString::fromLatin1(c.value));
        if (c.canonical) {
            // Only canonical cases are written back; the others, such as padded or lower-case
            // input, read correctly but are written in another form.
            EXPECT_EQ(written(c.form, *value), QString::fromLatin1(c.text));
        }
    }
}

TEST(ValueText, DaysCountWallClockTimeToTheMillisecond)
{
    // 250 ms past 13:30 UTC; 0.25 s is 0.25/86400 of a day, added to the day count for 13:30.
    const QDateTime noon(QDate(2008, 5, 17), QTime(13, 30, 0, 250), Qt::UTC);
    EXPECT_EQ(DateTimeToDays(noon), 39585.5625 + 0.25 / 86400);
    // The round trip must return the same QDateTime, milliseconds included.
    EXPECT_EQ(DaysToDateTime(DateTimeToDays(noon)), noon);
    // Negative counts lie before the base day 1899/12/30, so -1 is the day before it.
    EXPECT_EQ(DaysToDateTime(-1).date(), QDate(1899, 12, 29));
    // DoubleToOctets and OctetsToDouble must carry a double through octets without loss.
    EXPECT_EQ(OctetsToDouble(DoubleToOctets(39585.5625)), 39585.5625);
}

TEST(ValueText, ObjectIdentifiersCompareBySubIdentifiers)
{
    // Sub-identifiers compare as numbers, so 2 sorts before 10, although "10" sorts first as text.
    EXPECT_LT(CompareOids(u"1.3.6.2", u"1.3.6.10"), 0);
    // A longer identifier that has the shorter one as its prefix sorts after it.
    EXPECT_GT(CompareOids(u"1.3.6.1", u"1.3.6"), 0);
    EXPECT_EQ(CompareOids(u"1.3.6", u"1.3.6"), 0);
    // OidInSubtree holds only for a strict descendant; neither a shared text prefix ("1.3.61") nor
    // equality counts.
    EXPECT_TRUE(OidInSubtree(u"1.3.6.1", u"1.3.6"));
    EXPECT_FALSE(OidInSubtree(u"1.3.61", u"1.3.6"));
    EXPECT_FALSE(OidInSubtree(u"1.3.6", u"1.3.6"));
    // The array form writes each element in decimal as given, 4294967296 included, although
    // OidFromText refuses a sub-identifier that large.
    const unsigned long wide[] = {1, 3, 4294967296ul};
    EXPECT_EQ(OidToText(wide, 3), "1.3.4294967296");
}

TEST(ValueText, CheckedRaisesBadValueForNothing)
{
    EXPECT_EQ(Checked(Ipv4FromText(u"1.2.3.4")), QByteArray::fromHex("01020304"));
    // When Checked is given a refused parse, it raises the error that ErrorCodeOf reports as
    // LayerCode::BadPartialValue.
    EXPECT_EQ(test::ErrorCodeOf([] { Checked(Ipv4FromText(u"1.2.3")); }), LayerCode::BadPartialValue);
}

} // namespace
