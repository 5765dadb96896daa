/*
 * Checks dotted IPv4 text in two passes. ReservedRefusal rejects fixed addresses, text starting
 * with 127, and first numbers from 224 to 255. SyntaxRefusal then walks the characters, counting
 * dots and checking each run of digits as an octet. Refusal returns the first message found, or an
 * empty string.
 */
#include "features/TrustHostAddress.h"

#include "snmp/ValueText.h"

#include <algorithm>

namespace qsr {

namespace {

constexpr int FirstMulticastOctet = 224; // 224 to 255: multicast and reserved

bool isWholeNumber(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!ValueText::IsDigit(c))
            return false;
    return true;
}

// The value of a run of digits, held at 256 once it is beyond an octet.
int octetValue(QStringView digits)
{
    int value = 0;
    for (const QChar c : digits)
        value = std::min(value * 10 + (c.unicode() - '0'), 256);
    return value;
}

// A number between dots: 1 to 255 with or without leading zeros, or 0
// written without "00".
bool isOctet(QStringView digits)
{
    const int value = octetValue(digits);
    // For example, "010" passes as 10, "0" passes, but "00" and "000" fail.
    return (value >= 1 && value <= 255) || (value == 0 && !digits.contains(QLatin1String("00")));
}

} // namespace

QString TrustHostAddress::Refusal(const QString &text)
{
    if (text.isEmpty())
        return QLatin1String(Empty);
    const QString reserved = ReservedRefusal(text);
    return reserved.isEmpty() ? SyntaxRefusal(text) : reserved;
}

QString TrustHostAddress::ReservedRefusal(const QString &text)
{
    if (text == QLatin1String("255.255.255.255") || text == QLatin1String("0.0.0.0"))
        return QLatin1String(NotThisAddress);
    if (text.startsWith(QLatin1String("127")))
        return QLatin1String(Loopback);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QLatin1String(Invalid);
    const QStringView first = QStringView(text).left(dot);
    if (!isWholeNumber(first))
        return QLatin1String(Invalid);
    const int value = octetValue(first);
    if (value >= FirstMulticastOctet && value <= 255)
        return QLatin1String(Invalid);
    return {};
}

QString TrustHostAddress::SyntaxRefusal(const QString &text)
{
    QString digits;
    int dots = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.')) {
            // A dot at the start, at the end or before a non-digit is refused, as in "1..2".
            if (i + 1 >= text.size() || !ValueText::IsDigit(text[i + 1]) || i == 0)
                return QLatin1String(DotNotFollowed);
            ++dots;
            // Four or more digits fail even when the value fits, as "0001" does.
            if (digits.size() >= 4 || !isOctet(digits))
                return QLatin1String(Invalid);
            digits.clear();
        } else if (ValueText::IsDigit(c)) {
            digits += c;
        } else {
            return QLatin1String(Invalid);
        }
    }
    // The run after the last dot is checked only here, and "1.2.3" fails with two dots.
    if (!isOctet(digits) || dots != 3)
        return QLatin1String(Invalid);
    return {};
}

} // namespace qsr
