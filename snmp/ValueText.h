#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace qsr {

// The text forms of values, one rule for each: hexadecimal octets, dotted
// IPv4 addresses and object identifiers, decimal numbers within a range, time
// ticks, reals, and date-times counted in days since 1899-12-30. The console,
// its bindings and the simulator all read and write values through these.
namespace ValueText {

// ASCII digits only, whatever other scripts count as digits.
inline bool IsDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }
inline bool IsHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return IsDigit(c) || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// Raises -518: a text or value that does not fit its syntax.
[[noreturn]] void RaiseBadValue();
// The converted value, or -518 when the conversion gave none.
template<typename T>
T Checked(std::optional<T> value)
{
    if (!value)
        RaiseBadValue();
    return *std::move(value);
}

// Octets as upper-case hexadecimal pairs without separators.
QString OctetsToHex(const QByteArray &octets);
// Octets from hexadecimal text; blanks are ignored and with an odd number of
// digits the first digit alone is the first octet. Nothing for any other character.
std::optional<QByteArray> HexToOctets(QStringView text);

// "a.b.c.d" of the first four octets (which must be there).
QString Ipv4ToText(const QByteArray &octets);
// Four octets from "a.b.c.d": four fields of one to three digits up to 255,
// blanks around the whole text allowed.
std::optional<QByteArray> Ipv4FromText(QStringView text);

// The sub-identifiers of a dotted object identifier ("1.3.6" or ".1.3.6");
// false for an empty text, an empty field, a character other than digits and
// dots, or a number above 32 bits.
bool ParseOid(QStringView text, std::vector<uint32_t> &ids);
std::optional<std::vector<uint32_t>> OidFromText(QStringView text);
// Dotted text of sub-identifiers.
template<typename SubId>
QString OidToText(const SubId *ids, size_t count);
inline QString OidToText(const std::vector<uint32_t> &ids) { return OidToText(ids.data(), ids.size()); }
// Compares two dotted object identifiers sub-identifier by sub-identifier.
int CompareOids(QStringView a, QStringView b);
// True when name lies inside the subtree of prefix (whole sub-identifiers).
bool OidInSubtree(QStringView name, QStringView prefix);

// The leading decimal number of a text: leading blanks, an optional sign,
// digits; 0 when there are no digits.
int64_t LeadingNumber(QStringView text);
// True when the text starts with a decimal number: leading blanks, an
// optional sign, then a digit.
bool StartsWithNumber(QStringView text);
// The leading number when it lies within min..max; nothing for a text that
// does not start with a number ("x1"), except that a blank text counts as 0.
std::optional<int64_t> NumberInRange(QStringView text, int64_t min, int64_t max);
// The leading real number of a text without its surrounding blanks: an
// optional sign, digits with an optional decimal point, an optional exponent;
// 0 without digits, nothing when it lies beyond a double's range.
std::optional<double> LeadingReal(QStringView text);

// "h:mm:ss.hh", "1 day h:mm:ss.hh" or "n days, h:mm:ss.hh".
QString TimeTicksToText(uint32_t ticks);
// The inverse of TimeTicksToText; a bare number counts as ticks.
std::optional<uint32_t> TextToTimeTicks(QStringView text);

// The IEEE double of 8 octets, least significant first (missing octets 0).
double OctetsToDouble(const QByteArray &octets);
QByteArray DoubleToOctets(double value);
// Text form of a number as the console writes reals.
QString RealToText(double value);

// Days since 1899-12-30 as a wall-clock time (UTC arithmetic, to the
// millisecond), and back.
QDateTime DaysToDateTime(double days);
double DateTimeToDays(const QDateTime &time);
// Days as "yyyy/mm/dd hh:nn:ss am/pm", and back (ISO 8601 text accepted too).
QString DaysToDateTimeText(double days);
std::optional<double> DateTimeTextToDays(QStringView text);
// Whether days fall in the years 1 to 9999, the times that text can carry.
bool DaysFitDateTimeText(double days);

QByteArray TextToOctets(const QString &text);   // display text -> octets
QString OctetsToText(const QByteArray &octets); // up to the first zero octet

template<typename SubId>
QString OidToText(const SubId *ids, size_t count)
{
    QVarLengthArray<char, 512> buffer(qsizetype(count) * 21);
    char *p = buffer.data();
    for (size_t i = 0; i < count; ++i) {
        if (i)
            *p++ = '.';
        char digits[20];
        int k = 0;
        uint64_t n = uint64_t(ids[i]);
        do {
            digits[k++] = char('0' + n % 10);
            n /= 10;
        } while (n);
        while (k)
            *p++ = digits[--k];
    }
    return QString::fromLatin1(buffer.data(), p - buffer.data());
}

} // namespace ValueText
} // namespace qsr
