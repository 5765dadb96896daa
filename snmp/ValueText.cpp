/*
 * Gives SNMP values text forms and parses them back: hex octets, dotted IPv4 addresses and OIDs,
 * numbers, time ticks, doubles and dates counted in days since 1899-12-30. Parsers report failure
 * with std::optional or false, and RaiseBadValue is the one function here that throws. Doubles are
 * carried as their 8 bytes in memory order, and day counts hold wall-clock time without a time
 * zone.
 */
#include "snmp/ValueText.h"

#include "snmp/ErrorCatalog.h"

#include <QLocale>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace qsr::ValueText {

namespace {

// One day in milliseconds; TicksPerDay is one day in hundredths of a second.
constexpr double MsecsPerDay = 86400000.0;
constexpr uint64_t TicksPerDay = 8640000;
// Day 0 of the day counts: 1.5 days is 1899-12-31 12:00.
const QDate DayZero(1899, 12, 30);
const QString DateTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss ap");

// A whole unsigned decimal number, without sign or blanks.
std::optional<uint64_t> digitsValue(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    uint64_t n = 0;
    for (const QChar c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
        // Stops as soon as the value exceeds the uint32 range, so "4294967296" gives no value and
        // no overflow can occur.
        if (n > std::numeric_limits<uint32_t>::max())
            return std::nullopt;
    }
    return n;
}

// Reads the sub-identifier at pos and moves pos past it and its dot.
uint64_t nextSubId(QStringView text, qsizetype &pos)
{
    uint64_t n = 0;
    // Reads up to the next dot or the end and then steps past the dot, so after the last
    // sub-identifier pos lies beyond the text, which ends the callers' loops.
    while (pos < text.size() && text[pos] != QLatin1Char('.'))
        n = n * 10 + uint64_t(text[pos++].digitValue());
    ++pos;
    return n;
}

} // namespace

void RaiseBadValue()
{
    throw LayerError(LayerCode::BadPartialValue);
}

QString OctetsToHex(const QByteArray &octets)
{
    return QString::fromLatin1(octets.toHex().toUpper());
}

std::optional<QByteArray> HexToOctets(QStringView text)
{
    QByteArray digits;
    digits.reserve(text.size() + 1);
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        if (!IsHexDigit(c))
            return std::nullopt;
        digits.append(char(c.unicode()));
    }
    // An odd number of digits gets a leading zero, so "ABC" gives octets 0A BC; blanks anywhere
    // are skipped and empty text gives an empty array, not nullopt.
    if (digits.size() % 2)
        digits.prepend('0');
    return QByteArray::fromHex(digits);
}

QString Ipv4ToText(const QByteArray &octets)
{
    // Reads the first four octets; callers ensure there are that many.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(uchar(octets[0]))
        .arg(uchar(octets[1]))
        .arg(uchar(octets[2]))
        .arg(uchar(octets[3]));
}

std::optional<QByteArray> Ipv4FromText(QStringView text)
{
    const QList<QStringView> parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    QByteArray octets;
    for (const QStringView part : parts) {
        const std::optional<uint64_t> n = part.size() <= 3 ? digitsValue(part) : std::nullopt;
        if (!n || *n > 255)
            return std::nullopt;
        octets.append(char(*n));
    }
    return octets;
}

bool ParseOid(QStringView text, std::vector<uint32_t> &ids)
{
    ids.clear();
    // One leading dot is allowed; empty text, a trailing dot, "1..2" and sub-identifiers above
    // 0xffffffff fail, because a dot needs digits before it.
    if (text.startsWith(QLatin1Char('.')))
        text = text.mid(1);
    uint64_t n = 0;
    bool digits = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            n = n * 10 + (u - '0');
            if (n > 0xffffffffu)
                return false;
            digits = true;
        } else if (u == '.' && digits) {
            ids.push_back(uint32_t(n));
            n = 0;
            digits = false;
        } else {
            return false;
        }
    }
    if (!digits)
        return false;
    ids.push_back(uint32_t(n));
    return true;
}

std::optional<std::vector<uint32_t>> OidFromText(QStringView text)
{
    std::vector<uint32_t> ids;
    if (!ParseOid(text, ids))
        return std::nullopt;
    return ids;
}

int CompareOids(QStringView a, QStringView b)
{
    // Sub-identifiers compare as numbers, not text, so "1.10" sorts after "1.9"; when one OID runs
    // out first it is the lesser.
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const uint64_t x = nextSubId(a, i);
        const uint64_t y = nextSubId(b, j);
        if (x != y)
            return x < y ? -1 : 1;
    }
    const bool aLeft = i < a.size(), bLeft = j < b.size();
    return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

bool OidInSubtree(QStringView name, QStringView prefix)
{
    // The character after the prefix must be a dot, so "1.3.61" is not under "1.3.6" and an OID is
    // not in its own subtree.
    return name.size() > prefix.size() && name.startsWith(prefix) && name[prefix.size()] == QLatin1Char('.');
}

// Only spaces are skipped, then an optional sign and digits; the rest is ignored, so " -42abc"
// gives -42 and "" gives 0.
int64_t LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    uint64_t n = 0;
    for (; i < text.size() && text[i].isDigit(); ++i) {
        n = n * 10 + uint64_t(text[i].digitValue());
        if (n > uint64_t(std::numeric_limits<int64_t>::max()))
            n = uint64_t(std::numeric_limits<int64_t>::max()); // saturates; range checks reject it
    }
    return negative ? -int64_t(n) : int64_t(n);
}

bool StartsWithNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    return i < text.size() && text[i].isDigit();
}

std::optional<int64_t> NumberInRange(QStringView text, int64_t min, int64_t max)
{
    // Blank text is accepted and reads as 0; other text must begin with an optionally signed
    // number after spaces.
    if (!text.trimmed().isEmpty() && !StartsWithNumber(text))
        return std::nullopt;
    const int64_t n = LeadingNumber(text);
    if (n < min || n > max)
        return std::nullopt;
    return n;
}

std::optional<double> LeadingReal(QStringView text)
{
    QByteArray s = text.trimmed().toLatin1();
    if (s.startsWith('+'))
        s.remove(0, 1);
    double value = 0;
    // The leading '+' is removed because from_chars does not take one. Only an out-of-range number
    // fails; text that is not a number leaves value at 0.
    if (std::from_chars(s.constData(), s.constData() + s.size(), value).ec == std::errc::result_out_of_range)
        return std::nullopt;
    return value;
}

QString TimeTicksToText(uint32_t ticks)
{
    // 17646205 ticks gives "2 days, 1:01:02.05"; exactly one day gets the "1 day " prefix and less
    // than a day only the clock.
    const uint32_t days = ticks / TicksPerDay;
    uint32_t rest = ticks % TicksPerDay;
    const uint32_t hours = rest / 360000;
    rest %= 360000;
    const QString clock = QStringLiteral("%1:%2:%3.%4")
                              .arg(hours)
                              .arg(rest / 6000, 2, 10, QLatin1Char('0'))
                              .arg(rest % 6000 / 100, 2, 10, QLatin1Char('0'))
                              .arg(rest % 100, 2, 10, QLatin1Char('0'));
    if (days == 0)
        return clock;
    if (days == 1)
        return QStringLiteral("1 day ") + clock;
    return QStringLiteral("%1 days, ").arg(days) + clock;
}

std::optional<uint32_t> TextToTimeTicks(QStringView text)
{
    QStringView clock = text.trimmed();
    uint64_t days = 0;
    bool valid = true;
    // Reads the form TimeTicksToText writes: "2 days, 1:01:02.05" gives days 2 and clock
    // "1:01:02.05", which is 366205 ticks, plus 2 * 8640000 for 17646205.
    const qsizetype daysAt = clock.indexOf(QLatin1String(" day"));
    if (daysAt >= 0) {
        days = clock.left(daysAt).toULongLong(&valid);
        clock = clock.mid(daysAt + 4);
        if (clock.startsWith(QLatin1String("s,")))
            clock = clock.mid(2);
        clock = clock.trimmed();
    }
    uint64_t ticks = 0;
    if (valid && !clock.contains(QLatin1Char(':'))) {
        ticks = clock.toULongLong(&valid); // a bare number of ticks
    } else if (valid) {
        const QList<QStringView> hms = clock.split(QLatin1Char(':'));
        const QList<QStringView> sec = hms.value(2).split(QLatin1Char('.'));
        bool okH, okM, okS, okC = true;
        const uint64_t h = hms.value(0).toULongLong(&okH);
        const uint64_t m = hms.value(1).toULongLong(&okM);
        const uint64_t s = sec.value(0).toULongLong(&okS);
        const uint64_t c = sec.size() > 1 ? sec[1].toULongLong(&okC) : 0;
        // The clock needs exactly three fields and at most one dot in the seconds.
        valid = hms.size() == 3 && sec.size() <= 2 && okH && okM && okS && okC;
        ticks = ((h * 60 + m) * 60 + s) * 100 + c;
    }
    ticks += days * TicksPerDay;
    // Totals above the uint32 range fail even when every part parsed.
    if (!valid || ticks > std::numeric_limits<uint32_t>::max())
        return std::nullopt;
    return uint32_t(ticks);
}

double OctetsToDouble(const QByteArray &octets)
{
    char bytes[8] = {};
    // At most 8 octets are copied; fewer leave the rest zero, so an empty array reads as 0.0.
    std::memcpy(bytes, octets.constData(), size_t(std::min<qsizetype>(8, octets.size())));
    double d;
    std::memcpy(&d, bytes, sizeof d);
    return d;
}

QByteArray DoubleToOctets(double value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof value);
}

QString RealToText(double value)
{
    // Uses 15 significant digits, in fixed or exponent form as 'g' chooses.
    return QString::number(value, 'g', 15);
}

// Rounds to the nearest millisecond: 1.5 days gives 1899-12-31 12:00 UTC.
QDateTime DaysToDateTime(double days)
{
    // Days count wall-clock time without a zone: UTC arithmetic keeps DST out.
    return DayZero.startOfDay(Qt::UTC).addMSecs(qint64(std::llround(days * MsecsPerDay)));
}

double DateTimeToDays(const QDateTime &time)
{
    QDateTime wallClock = time;
    // setTimeSpec keeps the date and clock fields and only relabels them as UTC, so the same
    // wall-clock time gives the same day count in any zone.
    wallClock.setTimeSpec(Qt::UTC);
    return double(DayZero.startOfDay(Qt::UTC).msecsTo(wallClock)) / MsecsPerDay;
}

QString DaysToDateTimeText(double days)
{
    return QLocale::c().toString(DaysToDateTime(days), DateTimeFormat);
}

bool DaysFitDateTimeText(double days)
{
    // The bounds are computed once, from the first instant of year 1 to the last of year 9999; NaN
    // and infinities fail through isfinite.
    static const double first = DateTimeToDays(QDate(1, 1, 1).startOfDay(Qt::UTC));
    static const double last = DateTimeToDays(QDate(9999, 12, 31).endOfDay(Qt::UTC));
    return std::isfinite(days) && days >= first && days <= last;
}

std::optional<double> DateTimeTextToDays(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    // The C locale fixes the AM/PM marker of the format; text in that format is tried first, then
    // ISO 8601.
    QDateTime t = QLocale::c().toDateTime(trimmed, DateTimeFormat);
    if (!t.isValid())
        t = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!t.isValid())
        return std::nullopt;
    return DateTimeToDays(t);
}

QByteArray TextToOctets(const QString &text)
{
    return text.toLatin1();
}

QString OctetsToText(const QByteArray &octets)
{
    // Text ends at the first zero byte; that byte and everything after it are dropped.
    const qsizetype end = octets.indexOf('\0');
    return QString::fromLatin1(end < 0 ? octets : octets.left(end));
}

} // namespace qsr::ValueText
