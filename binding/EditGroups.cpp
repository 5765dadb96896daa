/*
 * Converts one value to and from the texts of a group of edit boxes, with the layout chosen by
 * syntax. Split turns a value's text and octets into one text per box, and Join reads the boxes
 * back into the value's text form. Both first compare the box count with the minimum for the
 * syntax. This check also guards the fixed box positions that Join reads. The helpers below do the
 * hexadecimal and decimal box formatting and the range checks.
 */
#include "binding/EditGroups.h"

#include "snmp/ErrorCatalog.h"
#include "snmp/KxDateTime.h"
#include "snmp/SnmpCodes.h"
#include "snmp/ValueText.h"

#include <QtEndian>
#include <limits>

namespace qsr::EditGroups {

using namespace ValueText;

namespace {

// The five timeticks boxes weigh 8640000, 360000, 6000, 100 and 1 ticks, as both Split and Join
// use them.
constexpr int64_t TicksPerDay = 8640000;

// Boxes a syntax needs at least (0: any number).
int boxesNeeded(uint32_t syntax)
{
    // Join reads these syntaxes at fixed box positions (datetime boxes 0 to 9, bcdatetime 0 to 6,
    // ipv6address 0 to 15), so fewer boxes would index past the list.
    switch (syntax) {
    case ipaddress:
    case nsapaddr:
        return 4;
    case timeticks:
        return 5;
    case macaddress:
        return 6;
    case datetime:
        return 10;
    case bcdatetime:
        return 7;
    case ipv6address:
        return 16;
    default:
        return 0;
    }
}

void needBoxes(uint32_t syntax, int count)
{
    if (count < boxesNeeded(syntax))
        throw LayerError(LayerCode::TooFewControls);
}

// Each of the first count octets goes into its own box as hexadecimal text; a value shorter than
// count throws the bad-value error.
QStringList hexBytes(const QByteArray &v, int count)
{
    if (v.size() < count)
        RaiseBadValue();
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << OctetsToHex(v.mid(i, 1));
    return texts;
}

// A box of an octet string: empty gives "00", one digit gets a leading "0".
QString hexBox(const QString &text)
{
    // For example, "A" becomes "0A" and "" becomes "00", so each box always adds two digits to the
    // joined text.
    return text.isEmpty() ? QStringLiteral("00") : text.size() == 1 ? QLatin1Char('0') + text : text;
}

QString joinHex(const QStringList &boxes, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += hexBox(boxes[i]);
    return s;
}

// A box read as a decimal number (0 without digits); -518 outside min..max.
int64_t boxNumber(const QString &text, int64_t min, int64_t max)
{
    return Checked(NumberInRange(text, min, max));
}

QString joinDecimals(const QStringList &boxes, int count)
{
    QStringList parts;
    // Every sub-identifier must fit in 32 bits; boxes "1", "" and "6" join to "1.0.6".
    for (int i = 0; i < count; ++i)
        parts << QString::number(boxNumber(boxes[i], 0, std::numeric_limits<uint32_t>::max()));
    return parts.join(QLatin1Char('.'));
}

} // namespace

QStringList Split(uint32_t syntax, int count, const QString &t, const QByteArray &v)
{
    needBoxes(syntax, count);
    // The null marker means there is no value. Octet strings still split their octets and object
    // identifiers give no boxes; every other syntax leaves all boxes empty.
    const bool noValue = t == QLatin1String(NullMarker);
    switch (syntax) {
    case bitstr:
    case octetstr:
    case opaque:
        // An octet string fills only as many boxes as it has bytes. needBoxes lets any count
        // through for it, so the byte count is checked here instead.
        if (v.size() > count)
            throw LayerError(LayerCode::TooFewControls);
        // Passing the value's own size means hexBytes can never find it too short.
        return hexBytes(v, int(v.size()));
    case objectid: {
        // An empty text gives no identifiers rather than one empty box; "1.3.6" gives three boxes.
        const QStringList ids = noValue || t.isEmpty() ? QStringList() : t.split(QLatin1Char('.'));
        if (ids.size() > count)
            throw LayerError(LayerCode::TooFewControls);
        return ids;
    }
    default:
        break;
    }
    if (noValue)
        return {};
    switch (syntax) {
    case ipaddress:
    case nsapaddr: {
        if (v.size() < 4)
            RaiseBadValue();
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << QString::number(uint8_t(v[i]));
        return texts;
    }
    case timeticks: {
        if (v.size() < 4)
            RaiseBadValue();
        // The first four octets are read as an unsigned little-endian count. For example, c =
        // 9006100 gives 1 day and remainder 366100, which splits as 1, 1, 1, 1, 0.
        const int64_t c = qFromLittleEndian<uint32_t>(v.constData());
        return {QString::number(c / TicksPerDay), QString::number(c % TicksPerDay / 360000),
                QString::number(c % 360000 / 6000), QString::number(c % 6000 / 100), QString::number(c % 100)};
    }
    case macaddress:
        return hexBytes(v, 6);
    case ipv6address:
        return hexBytes(v, 16);
    case datetime: {
        const KxDateTime d(t);
        // The order of the ten fields here is the order Join reads back by index; Direction is a
        // single character.
        return {QString::number(d.Year),        QString::number(d.Month),   QString::number(d.Day),
                QString::number(d.Hour),        QString::number(d.Minutes), QString::number(d.Seconds),
                QString::number(d.DeciSeconds), QString(QLatin1Char(d.Direction)),
                QString::number(d.UtcHours),    QString::number(d.UtcMinutes)};
    }
    case bcdatetime: {
        if (v.size() < 8)
            RaiseBadValue();
        // The eight octets are a day count as a double; the last box takes milliseconds.
        const QDateTime at = DaysToDateTime(OctetsToDouble(v));
        return {QString::number(at.date().year()),   QString::number(at.date().month()),
                QString::number(at.date().day()),    QString::number(at.time().hour()),
                QString::number(at.time().minute()), QString::number(at.time().second()),
                QString::number(at.time().msec())};
    }
    default:
        // Any other syntax shows its whole text in a single box.
        return {t};
    }
}

QString Join(uint32_t syntax, const QStringList &boxes)
{
    needBoxes(syntax, int(boxes.size()));
    switch (syntax) {
    case bitstr:
    case octetstr:
    case opaque:
        // Each box is padded to two digits, so boxes "A", "" and "1F" join to "0A001F".
        return joinHex(boxes, int(boxes.size()));
    case objectid:
        return joinDecimals(boxes, int(boxes.size()));
    case ipaddress:
    case nsapaddr:
        return joinDecimals(boxes, 4);
    case timeticks: {
        // Each box may hold up to the 32-bit maximum, so the weighted sum can exceed 32 bits
        // (though not 64). The total is checked below. For example, boxes 1, 1, 1, 1, 0 give
        // 9006100.
        const int64_t field[] = {TicksPerDay, 360000, 6000, 100, 1};
        int64_t c = 0;
        for (int i = 0; i < 5; ++i)
            c += boxNumber(boxes[i], 0, std::numeric_limits<uint32_t>::max()) * field[i];
        if (c > std::numeric_limits<uint32_t>::max())
            RaiseBadValue();
        return TimeTicksToText(uint32_t(c));
    }
    case macaddress:
        return joinHex(boxes, 6);
    case ipv6address:
        return joinHex(boxes, 16);
    case datetime: {
        // The fields below, Year to UtcMinutes, are each set from boxes 0 to 9.
        KxDateTime d = KxDateTime::FromOctets({});
        d.Year = uint16_t(boxNumber(boxes[0], 0, 65535));
        uint8_t *fields[] = {&d.Month, &d.Day, &d.Hour, &d.Minutes, &d.Seconds, &d.DeciSeconds};
        for (int i = 0; i < 6; ++i)
            *fields[i] = uint8_t(boxNumber(boxes[i + 1], 0, 255));
        // An empty direction box gives '\0'; otherwise only its first character counts.
        d.Direction = boxes[7].isEmpty() ? '\0' : boxes[7][0].toLatin1();
        d.UtcHours = uint8_t(boxNumber(boxes[8], 0, 255));
        d.UtcMinutes = uint8_t(boxNumber(boxes[9], 0, 255));
        return d.ToText();
    }
    case bcdatetime: {
        int values[7];
        // The 0 to 9999 range only bounds the numbers; QDate and QTime then reject out-of-range
        // fields such as month 13 or hour 24.
        for (int i = 0; i < 7; ++i)
            values[i] = int(boxNumber(boxes[i], 0, 9999));
        const QDate date(values[0], values[1], values[2]);
        const QTime time(values[3], values[4], values[5], values[6]);
        if (!date.isValid() || !time.isValid())
            RaiseBadValue();
        // The date and time are taken as UTC and go through the day count, so the text has the
        // same form as other values of this syntax.
        return DaysToDateTimeText(DateTimeToDays(QDateTime(date, time, Qt::UTC)));
    }
    default:
        // With no boxes at all, value(0) gives an empty string.
        return boxes.value(0);
    }
}

} // namespace qsr::EditGroups
