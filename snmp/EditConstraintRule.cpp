/*
 * Parses and applies edit constraints written as a percent sign, a type letter (f, h, i, s, u, or
 * n followed by its delimiter) and an optional brace-enclosed option list. Parse fills a rule with
 * range, length flags, width and next-key settings; Filter corrects text by removing the first
 * character the type forbids, and CheckExit validates a finished value against range, length or
 * count limits, returning a CommonMessages text with its placeholders filled on rejection.
 * SplitSequence cuts a string of several specifications into one per percent sign. The marker
 * texts pass both checks unchanged.
 */
#include "snmp/EditConstraintRule.h"

#include "snmp/ErrorCatalog.h"
#include "snmp/KxNumList.h"
#include "snmp/SnmpCodes.h"
#include "snmp/ValueText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qsr {

namespace {

// Thrown as CommonError for any malformed format or unreadable option number.
constexpr int BadFormat = -2;

// CommonMessages entries of the exit check.
enum Message : int {
    // Indexes into CommonMessages; reject fills each message's bracketed placeholders.
    EmptyNotAllowed = 3,
    TextTooLong = 4,
    TextLengthNot = 5,
    HexTooLong = 6,
    HexLengthNot = 7,
    NumberOutOfRange = 8,
    TooManyNumbers = 9,
    NumberCountNot = 10,
    ListNumberOutOfRange = 11,
};

// The longest run of characters from `allowed` at position i; i moves past it.
QString takeRun(const QString &text, int &i, QLatin1String allowed)
{
    const int start = i;
    while (i < text.size() && allowed.contains(text[i]))
        ++i;
    return text.mid(start, i - start);
}

double takeReal(const QString &options, int &i)
{
    bool ok = false;
    // The run may mix digits, minus signs and dots; an empty run or one QString cannot convert,
    // such as "1-2", throws BadFormat.
    const double value = takeRun(options, i, QLatin1String("-0123456789.")).toDouble(&ok);
    if (!ok)
        throw CommonError(BadFormat);
    return value;
}

int32_t takeCount(const QString &options, int &i)
{
    bool ok = false;
    // Digits only, so an option letter with no digits after it throws BadFormat.
    const int32_t value = takeRun(options, i, QLatin1String("0123456789")).toInt(&ok);
    if (!ok)
        throw CommonError(BadFormat);
    return value;
}

uint32_t toUInt32Bound(double value)
{
    // Truncates toward zero, then clamps to the uint32 range: -3.7 gives 0, 5.9 gives 5.
    return uint32_t(std::clamp(std::trunc(value), 0.0, double(std::numeric_limits<uint32_t>::max())));
}

EditConstraintRule::ExitCheck reject(int entry, std::initializer_list<std::pair<const char *, QString>> fills)
{
    QString message = CommonMessages.At(entry);
    for (const auto &[placeholder, text] : fills)
        message.replace(QLatin1String(placeholder), text);
    return {EditConstraintRule::ExitCheck::Reject, message};
}

} // namespace

EditConstraintRule EditConstraintRule::Parse(const QString &format)
{
    if (format.size() < 2 || format[0] != QLatin1Char('%') || !QStringLiteral("fhisun").contains(format[1]))
        throw CommonError(BadFormat);
    EditConstraintRule rule;
    rule.EditType = format[1];
    int optionsAt = 2;
    // The third character is taken as the delimiter whatever it is: "%n." makes '.' the delimiter
    // and options start at index 3.
    if (rule.EditType == QLatin1Char('n')) {
        if (format.size() < 3)
            throw CommonError(BadFormat);
        rule.Delimiter = format[2];
        optionsAt = 3;
    }
    if (rule.EditType == QLatin1Char('i')) {
        rule.MinValue = std::numeric_limits<int32_t>::min();
        rule.MaxValue = std::numeric_limits<int32_t>::max();
    } else if (rule.EditType == QLatin1Char('u')) {
        rule.MinValue = 0;
        rule.MaxValue = std::numeric_limits<uint32_t>::max();
    } else {
        rule.MinValue = std::numeric_limits<double>::min();
        rule.MaxValue = std::numeric_limits<double>::max();
    }
    // No options: the type's default bounds stand and lengths stay at their defaults.
    if (format.size() <= optionsAt)
        return rule;
    if (format[optionsAt] != QLatin1Char('{') || !format.endsWith(QLatin1Char('}')))
        throw CommonError(BadFormat);

    // Strips the braces: "%i{n1x9}" gives the options "n1x9".
    const QString options = format.mid(optionsAt + 1, format.size() - optionsAt - 2);
    // Each option letter is followed directly by its argument: "n-5x10l8af" sets MinValue -5,
    // MaxValue 10, MaxLength 8 and the Advance and Exact flags; any other letter throws.
    for (int i = 0; i < options.size();) {
        switch (options[i++].unicode()) {
        case 'n':
            rule.MinValue = takeReal(options, i);
            break;
        case 'x':
            rule.MaxValue = takeReal(options, i);
            break;
        case 'l':
            rule.MaxLength = takeCount(options, i);
            // Up to three flag letters; a repeated letter adds its value again.
            for (int round = 0; round < 3 && i < options.size(); ++round) {
                const char16_t c = options[i].unicode();
                // A letter that is no flag leaves i where it is, so the remaining rounds see it
                // again and stop adding; it is then read as the next option.
                const uint16_t flag = c == 'a' ? Advance : c == 'f' ? Exact : c == 'n' ? NotEmpty : 0;
                if (flag) {
                    rule.LengthFlags = uint16_t(rule.LengthFlags + flag);
                    ++i;
                }
            }
            break;
        case 'w':
            rule.Width = takeCount(options, i);
            break;
        case 'e':
            if (i >= options.size())
                throw CommonError(BadFormat);
            // The next-key character follows 'e' directly; a trailing 'e' throws.
            rule.NextKey = options[i++];
            break;
        default:
            throw CommonError(BadFormat);
        }
    }
    return rule;
}

bool EditConstraintRule::IsMarker(const QString &text)
{
    return text == QLatin1String(NotDoneMarker) || text == QLatin1String(NullMarker);
}

QStringList EditConstraintRule::SplitSequence(const QString &format)
{
    QStringList formats;
    QString text;
    for (int i = 0; i < format.size(); ++i) {
        // Each '%' after the first character closes the piece so far: "%i%s{l4}" gives "%i" and
        // "%s{l4}".
        if (format[i] == QLatin1Char('%') && i > 0) {
            formats << text;
            text = QStringLiteral("%");
            continue;
        }
        text += format[i];
        // The last piece is added when its final character is reached.
        if (format[i] != QLatin1Char('%') && i == format.size() - 1)
            formats << text;
    }
    return formats;
}

EditConstraintRule::Correction EditConstraintRule::Filter(const QString &text) const
{
    if (text.isEmpty() || IsMarker(text))
        return {};
    // A typed next-key character is removed and its position reported before any character check
    // runs.
    if (!NextKey.isNull()) {
        const int at = text.indexOf(NextKey);
        if (at >= 0)
            return {Correction::NextKeyTyped, QString(text).remove(at, 1), at};
    }
    bool dotSeen = false;
    // Only the first forbidden character is removed per call, and its position is returned with
    // the corrected text.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        bool allowed = true;
        switch (EditType.unicode()) {
        case 'f':
            // A single dot is allowed anywhere; a minus only at the start.
            if (c == QLatin1Char('.') && !dotSeen)
                dotSeen = true;
            else
                allowed = ValueText::IsDigit(c) || (c == QLatin1Char('-') && i == 0);
            break;
        case 'h':
            allowed = ValueText::IsHexDigit(c);
            break;
        case 'i':
            allowed = ValueText::IsDigit(c) || (c == QLatin1Char('-') && i == 0);
            break;
        case 'u':
            allowed = ValueText::IsDigit(c);
            break;
        case 'n':
            // The delimiter may neither open the text nor follow itself: with ',' the text "1,,2"
            // loses its comma at 3, giving "1,2".
            allowed = ValueText::IsDigit(c) || (c == Delimiter && i > 0 && text[i - 1] != Delimiter);
            break;
        default: // 's': every character
            break;
        }
        if (!allowed)
            return {Correction::CharacterRejected, QString(text).remove(i, 1), i};
    }
    return {};
}

bool EditConstraintRule::AdvancesAt(int length) const
{
    // Never true while MaxLength is 0 or less, and only at exactly MaxLength characters.
    return (LengthFlags & Advance) && MaxLength > 0 && length == MaxLength;
}

EditConstraintRule::ExitCheck EditConstraintRule::CheckExit(const QString &text) const
{
    if (IsMarker(text))
        return {};
    // Empty text passes unless the NotEmpty flag is set.
    if (text.isEmpty())
        return (LengthFlags & NotEmpty) ? reject(EmptyNotAllowed, {}) : ExitCheck{};

    const bool exact = LengthFlags & Exact;
    switch (EditType.unicode()) {
    case 'f':
    case 'i':
    case 'u': {
        // Text without a leading number is tested as 0, so with MinValue 1 it is rejected as out
        // of range.
        const double value = ValueText::LeadingReal(text).value_or(0);
        if (value < MinValue || value > MaxValue)
            return reject(NumberOutOfRange, {{"[MIN]", ValueText::RealToText(MinValue)}, {"[MAX]", ValueText::RealToText(MaxValue)}});
        break;
    }
    case 'h':
    case 's': {
        // Lengths are checked only with a positive MaxLength: Exact demands exactly that many
        // characters, otherwise at most that many.
        if (MaxLength <= 0)
            break;
        const bool hex = EditType == QLatin1Char('h');
        if (exact && text.size() != MaxLength)
            return reject(hex ? HexLengthNot : TextLengthNot, {{"[LEN]", QString::number(MaxLength)}});
        if (!exact && text.size() > MaxLength)
            return reject(hex ? HexTooLong : TextTooLong, {{"[MAXLEN]", QString::number(MaxLength)}});
        break;
    }
    case 'n': {
        KxUIntList numbers;
        numbers.Separator = Delimiter;
        numbers.Parse(text);
        const QString delimiter(Delimiter);
        // Counts the numbers, not the characters: MaxLength 3 with Exact rejects "1,2" as
        // NumberCountNot.
        if (MaxLength > 0 && exact && numbers.Count() != MaxLength)
            return reject(NumberCountNot, {{"[DELIMITER]", delimiter}, {"[COUNT]", QString::number(MaxLength)}});
        if (MaxLength > 0 && !exact && numbers.Count() > MaxLength)
            return reject(TooManyNumbers, {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", QString::number(MaxLength)}});
        // The bounds are truncated to whole uint32 values first, so MinValue 1.5 accepts 1.
        const uint32_t low = toUInt32Bound(MinValue);
        const uint32_t high = toUInt32Bound(MaxValue);
        for (const uint32_t n : numbers.Items())
            if (n < low || n > high)
                return reject(ListNumberOutOfRange, {{"[DELIMITER]", delimiter},
                                                     {"[MIN]", QString::number(low)},
                                                     {"[MAX]", QString::number(high)}});
        break;
    }
    }
    return {ExitCheck::Accept, QString()};
}

} // namespace qsr
