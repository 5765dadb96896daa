/*
 * Checks EditConstraintRule, which parses a format such as "%i{n0x255l3a}" into an edit type, a
 * value range, a length limit with flags, a delimiter, a next key and a width. Filter removes the
 * first character the type forbids while typing, and AdvancesAt tells when focus moves on.
 * CheckExit judges the whole value on leaving and words its rejections from CommonMessages. Any
 * malformed format throws DiDARUException with code -2.
 */
#include "snmp/EditConstraintRule.h"
#include "snmp/ErrorCatalog.h"

#include <gtest/gtest.h>

using namespace qsr;

namespace {

using Rule = EditConstraintRule;

TEST(EditConstraintRule, ParsesTheFormatsOfTheWindows)
{
    // One expected parse: the type letter, the range, the length limit and the sum of the length
    // flag bits.
    struct Case {
        const char *format;
        char type;
        double min, max;
        int maxLength;
        int flags;
    };
    // The cases show the defaults when n and x are absent: %i spans the 32-bit signed range, %u
    // runs from 0 to the 32-bit unsigned maximum, and %s and %h run from the smallest positive
    // normal double to the largest double. Option n sets the minimum, x the maximum and l the
    // length. Up to three flag letters after the l number add their bits, so in "l5anfx9" the
    // letters a, n and f sum to 7 while x9 still sets the maximum.
    const Case cases[] = {
        {"%i{n0x65535l5a}", 'i', 0, 65535, 5, Rule::Advance},
        {"%i{n-779x839}", 'i', -779, 839, 0, 0},
        {"%i{n1x2147483647l10}", 'i', 1, 2147483647, 10, 0},
        {"%s{l16}", 's', 2.2250738585072014e-308, 1.7976931348623157e308, 16, 0},
        {"%i", 'i', -2147483648.0, 2147483647, 0, 0},
        {"%u", 'u', 0, 4294967295.0, 0, 0},
        {"%h{l12f}", 'h', 2.2250738585072014e-308, 1.7976931348623157e308, 12, Rule::Exact},
        {"%n,{n1x4094l4fn}", 'n', 1, 4094, 4, Rule::Exact | Rule::NotEmpty},
        {"%i{l5anfx9}", 'i', -2147483648.0, 9, 5, 7},
        {"%i{l5aax9}", 'i', -2147483648.0, 9, 5, 2}, // a repeated letter adds twice
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        const Rule rule = Rule::Parse(QString::fromLatin1(c.format));
        EXPECT_EQ(rule.EditType, QLatin1Char(c.type));
        EXPECT_DOUBLE_EQ(rule.MinValue, c.min);
        EXPECT_DOUBLE_EQ(rule.MaxValue, c.max);
        EXPECT_EQ(rule.MaxLength, c.maxLength);
        EXPECT_EQ(rule.LengthFlags, c.flags);
    }
    // The character right after the type letter of "%n" is the delimiter of the number list.
    const Rule list = Rule::Parse("%n,{l4}");
    EXPECT_EQ(list.Delimiter, QLatin1Char(','));
    // Option e takes the following character as the key that moves on, and w takes a width number.
    const Rule next = Rule::Parse("%i{e.w80}");
    EXPECT_EQ(next.NextKey, QLatin1Char('.'));
    EXPECT_EQ(next.Width, 80);
}

TEST(EditConstraintRule, RejectsMalformedFormatsWithCodeMinus2)
{
    // Each format breaks one parsing rule, as its comment says, and every one must fail in the
    // same way.
    const char *formats[] = {
        "%x{l5}",     // type letter x
        "%i{n}",      // n without number
        "%i{nx5}",    // n without number, followed by another option
        "%i{z5}",     // unknown option letter
        "%i{n0x5",    // no closing brace
        "i{n0x5}",    // no leading %
        "%i{e}",      // e as the last option character
        "%i{w}",      // w without number
        "%i{l}",      // l without number
        "%i{l5aaaa}", // a fourth flag letter is read as an option
        "%i(n0x5)",   // options not in braces
        "%",          // too short
        "%n",         // number list without delimiter
        "",
    };
    for (const char *format : formats) {
        SCOPED_TRACE(format);
        // Returning from Parse at all is a failure; the thrown exception must carry code -2 and
        // the fixed message.
        try {
            Rule::Parse(QString::fromLatin1(format));
            ADD_FAILURE() << "accepted";
        } catch (const DiDARUException &e) {
            EXPECT_EQ(e.Code(), -2);
            EXPECT_EQ(e.Message(), "Bad format specifier of edit's constraint!");
        }
    }
}

TEST(EditConstraintRule, SplitsSequencesAtEachPercentSign)
{
    // Each piece starts at a percent sign and runs to the next one, so formats joined without
    // separators come apart whole, options included.
    EXPECT_EQ(Rule::SplitSequence("%i{n0x255l3a}%i{n0x255l3a}%s"),
              QStringList({"%i{n0x255l3a}", "%i{n0x255l3a}", "%s"}));
    EXPECT_EQ(Rule::SplitSequence("%i"), QStringList({"%i"}));
    // A trailing "%" stays unattached.
    EXPECT_EQ(Rule::SplitSequence("%i%s%"), QStringList({"%i", "%s"}));
    // An empty sequence gives no pieces, not one empty format.
    EXPECT_EQ(Rule::SplitSequence(""), QStringList());
}

TEST(EditConstraintRule, FiltersTheFirstForbiddenCharacter)
{
    struct Case {
        const char *format;
        const char *text;
        Rule::Correction::Kind kind;
        // Checked only when the kind is not Unchanged.
        const char *corrected; // for corrections only
    };
    using C = Rule::Correction;
    // Only the first forbidden character goes: "1.5.2" loses its second point and becomes "1.52",
    // "1,,2" loses the second comma, and a leading comma is dropped. A minus passes at the front
    // for %i{n-779x839} but never for %u, and hex digits pass in either case. The markers "(NULL)"
    // and "(NOTDONE)" pass unchanged. Typing the next key reports NextKeyTyped, with the key
    // removed.
    const Case cases[] = {
        {"%i{n0x65535l5a}", "7a", C::CharacterRejected, "7"},
        {"%i{n-779x839}", "-7", C::Unchanged, ""},
        {"%i{n-779x839}", "7-", C::CharacterRejected, "7"},
        {"%u", "-7", C::CharacterRejected, "7"},
        {"%f", "-1.5", C::Unchanged, ""},
        {"%f", "1.5.2", C::CharacterRejected, "1.52"},
        {"%h{l12f}", "00aF9", C::Unchanged, ""},
        {"%h{l12f}", "00G1", C::CharacterRejected, "001"},
        {"%n,{n1x4094l4fn}", "1,2", C::Unchanged, ""},
        {"%n,{n1x4094l4fn}", "1,,2", C::CharacterRejected, "1,2"},
        {"%n,{n1x4094l4fn}", ",1", C::CharacterRejected, "1"},
        {"%s{l16}", "any text!", C::Unchanged, ""},
        {"%i{e.}", "12.", C::NextKeyTyped, "12"},
        {"%i", "(NULL)", C::Unchanged, ""},
        {"%i", "(NOTDONE)", C::Unchanged, ""},
        {"%i", "", C::Unchanged, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        // Each case parses its format afresh, so no state carries over between cases.
        const C correction = Rule::Parse(c.format).Filter(QString::fromLatin1(c.text));
        EXPECT_EQ(correction.kind, c.kind);
        if (c.kind != C::Unchanged) {
            EXPECT_EQ(correction.text, QString::fromLatin1(c.corrected));
        }
    }
}

TEST(EditConstraintRule, AdvancesOnlyWithFlagAAtTheFullLength)
{
    const Rule advancing = Rule::Parse("%i{n0x65535l5a}");
    // At 4 characters of a limit of 5 nothing happens; reaching the limit with flag a moves on.
    EXPECT_FALSE(advancing.AdvancesAt(4));
    EXPECT_TRUE(advancing.AdvancesAt(5));
    // Without flag a, reaching the length limit of 2 does not move on.
    EXPECT_FALSE(Rule::Parse("%i{n1x10l2}").AdvancesAt(2));
}

TEST(EditConstraintRule, ChecksTheWholeValueOnExitWithTheCatalogMessages)
{
    struct Case {
        const char *format;
        const char *text;
        Rule::ExitCheck::Kind kind;
        const char *message;
    };
    using X = Rule::ExitCheck;
    // The range message prints the rule's bounds, so the default %f range shows its double limits
    // in 15 significant digits, and "0" fails because that default minimum is above zero. With
    // flag f the message asks for exactly the length; without it, for a length below the limit. A
    // %n list with no options takes numbers up to the 32-bit unsigned maximum. An empty value is
    // rejected only with flag n; otherwise it and "(NULL)" are skipped, and "(NOTDONE)" is skipped
    // even with flag n.
    const Case cases[] = {
        {"%i{n0x65535l5a}", "65535", X::Accept, ""},
        {"%i{n0x65535l5a}", "65536", X::Reject, "Please enter a number between 0 and 65535!"},
        {"%i{n-779x839}", "-780", X::Reject, "Please enter a number between -779 and 839!"},
        {"%i{n-779x839}", "-779", X::Accept, ""},
        {"%f{n0.5x1.5}", "1.25", X::Accept, ""},
        {"%f", "0", X::Reject, "Please enter a number between 2.2250738585072e-308 and 1.79769313486232e+308!"},
        {"%u", "4294967296", X::Reject, "Please enter a number between 0 and 4294967295!"},
        {"%s{l16}", "0123456789abcdefg", X::Reject, "Please enter a string whose length is less than 16!"},
        {"%s{l4f}", "abc", X::Reject, "Please enter a string whose length is 4!"},
        {"%h{l12f}", "0011223344", X::Reject, "Please enter a hex string whose length is 12!"},
        {"%h{l4}", "00112", X::Reject, "Please enter a hex string whose length is less than 4!"},
        {"%h{l12f}", "001122334455", X::Accept, ""},
        {"%n,{n1x4094l4fn}", "1,2,3", X::Reject,
         "Please enter a delimited number string with delimiter ','.\nHere,the count of the number is equal to 4!"},
        {"%n,{n1x4094l2}", "1,2,3", X::Reject,
         "Please enter a delimited number string with delimiter ','.\nHere,the count of the number is less than 2!"},
        {"%n,{n1x4094l4fn}", "1,2,3,4095", X::Reject,
         "Please enter a delimited number string with delimiter ','.\nHere,each number is between 1 and 4094!"},
        {"%n,{n1x4094l4fn}", "1,2,3,4094", X::Accept, ""},
        {"%n,", "0,4294967295", X::Accept, ""},
        {"%n,{n1x4094l4fn}", "", X::Reject, "Empty value is not allowed!"},
        {"%i{n1x10}", "", X::Skip, ""},
        {"%i{n1x10}", "(NULL)", X::Skip, ""},
        {"%i{n1x10l2n}", "(NOTDONE)", X::Skip, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + c.text);
        const X check = Rule::Parse(c.format).CheckExit(QString::fromLatin1(c.text));
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(check.message, QString::fromLatin1(c.message));
    }
}

TEST(EditConstraintRule, FillsPlaceholdersOfATranslatedCatalogEverywhere)
{
    // The current texts are copied, so only entry 8, the range message, differs when the lines are
    // loaded back.
    std::vector<QString> lines;
    for (int i = 0; i < CommonMessages.Size(); ++i)
        lines.push_back(CommonMessages.At(i));
    // [MIN] and [MAX] each appear twice, to show that every occurrence is filled and not only the
    // first.
    lines[8] = QStringLiteral("[MAX] >= x >= [MIN] ([MIN]..[MAX])");
    CommonMessages.Load(lines);
    const auto check = Rule::Parse("%i{n1x9}").CheckExit("10");
    // The table is restored before the assertion, so a failing check cannot leave the altered text
    // for later tests; the message is already built.
    CommonMessages.Reset();
    EXPECT_EQ(check.message, "9 >= x >= 1 (1..9)");
}

} // namespace
