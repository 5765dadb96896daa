/*
 * Converts the DateAndTime value between its 11-octet wire form, its text form and the local
 * clock. FromOctets and ToOctets lay the fields out in the same order, the year as two octets. The
 * text constructor accepts an offset after either sign, or none. ToText writes an offset only when
 * it is non-zero.
 */
#include "snmp/KxDateTime.h"

#include <QDateTime>
#include <cstdio>

namespace qsr {

KxDateTime KxDateTime::Now()
{
    const QDateTime t = QDateTime::currentDateTime();
    KxDateTime d;
    d.Year = uint16_t(t.date().year());
    d.Month = uint8_t(t.date().month());
    d.Day = uint8_t(t.date().day());
    d.Hour = uint8_t(t.time().hour());
    d.Minutes = uint8_t(t.time().minute());
    d.Seconds = uint8_t(t.time().second());
    return d;
}

KxDateTime::KxDateTime(const QString &text)
{
    const QByteArray s = text.toLatin1();
    int v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // A "+h:m" offset is tried first, then a "-h:m" one; each form counts only when all nine
    // numbers are read.
    if (std::sscanf(s.constData(), "%d-%d-%d,%d:%d:%d.%d,+%d:%d", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6], &v[7], &v[8]) == 9) {
        Direction = '+';
    } else if (std::sscanf(s.constData(), "%d-%d-%d,%d:%d:%d.%d,-%d:%d", &v[0], &v[1], &v[2], &v[3],
                           &v[4], &v[5], &v[6], &v[7], &v[8]) == 9) {
        Direction = '-';
    } else {
        // A failed attempt may have filled part of v, so it is cleared. This fallback reads up to
        // seven numbers and sets the offset to +0:0. A field the text lacks stays 0.
        std::fill(std::begin(v), std::end(v), 0);
        std::sscanf(s.constData(), "%d-%d-%d,%d:%d:%d.%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]);
        Direction = '+';
        v[7] = v[8] = 0;
    }
    // Numbers are cut to the field widths without range checks, so a month of 257 is stored as 1.
    Year = uint16_t(v[0]);
    Month = uint8_t(v[1]);
    Day = uint8_t(v[2]);
    Hour = uint8_t(v[3]);
    Minutes = uint8_t(v[4]);
    Seconds = uint8_t(v[5]);
    DeciSeconds = uint8_t(v[6]);
    UtcHours = uint8_t(v[7]);
    UtcMinutes = uint8_t(v[8]);
}

KxDateTime KxDateTime::FromOctets(const QByteArray &octets)
{
    auto at = [&](int i) { return i < octets.size() ? uint8_t(octets[i]) : uint8_t(0); };
    KxDateTime d;
    // Octet 0 is the high byte and octet 1 the low one: 0x01, 0x02 gives 258.
    d.Year = uint16_t(at(0) << 8 | at(1));
    d.Month = at(2);
    d.Day = at(3);
    d.Hour = at(4);
    d.Minutes = at(5);
    d.Seconds = at(6);
    d.DeciSeconds = at(7);
    // The raw octet is used, so a missing octet 8 leaves Direction as '\0' rather than '+'.
    d.Direction = char(at(8));
    d.UtcHours = at(9);
    d.UtcMinutes = at(10);
    return d;
}

QByteArray KxDateTime::ToOctets() const
{
    const char o[11] = {char(Year >> 8), char(Year & 0xff), char(Month), char(Day), char(Hour), char(Minutes),
                        char(Seconds), char(DeciSeconds), Direction, char(UtcHours), char(UtcMinutes)};
    return QByteArray(o, 11);
}

QString KxDateTime::ToText() const
{
    QString text = QStringLiteral("%1-%2-%3,%4:%5:%6.%7")
                       .arg(Year)
                       .arg(Month)
                       .arg(Day)
                       .arg(Hour)
                       .arg(Minutes)
                       .arg(Seconds)
                       .arg(DeciSeconds);
    // An offset of 0:0, or one without a '+' or '-' sign, is left out; parsing that text back
    // gives Direction '+' and no offset.
    if ((UtcHours != 0 || UtcMinutes != 0) && (Direction == '+' || Direction == '-'))
        text += QStringLiteral(",%1%2:%3").arg(QLatin1Char(Direction)).arg(UtcHours).arg(UtcMinutes);
    return text;
}

} // namespace qsr
